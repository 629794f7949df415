// The tray icon against a stand-in StatusNotifierWatcher on a private session bus, asked what a
// panel asks (the test runs under dbus-run-session, on a display).
#include "platform/qt/QtResourceIcon.h"
#include "platform/qt/QtTrayIcon.h"
#include "platform/qt/QtWidgetScale.h"
#include "platform/qt/QtWindowHost.h"
#include "ui/UiResources.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QEventLoop>
#include <QImage>
#include <QMenu>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <vector>

namespace tarvik {
namespace {

// Names and paths the panel's side speaks. Item properties are read through the Properties
// interface at the item path, and the menu through the dbusmenu interface at the path the item's
// Menu property gives.
const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString kItemPath = QStringLiteral("/StatusNotifierItem");
const QString kMenuInterface = QStringLiteral("com.canonical.dbusmenu");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
// The name is expected back as the item's Id and Title. The app id is expected back as its
// IconName and as the tooltip's icon name.
const DesktopIdentity kIdentity{QStringLiteral("Tarvik"), QStringLiteral("io.example.tarvik")};
// The icon id and the callback message come back in the message an activation sends to the window:
// the callback as the message and the icon id as its wParam.
constexpr int kIconId = 128;
constexpr std::uint32_t kCallback = 1056;
// A chosen menu row reaches the window as this message, with the row's command id as wParam.
constexpr std::uint32_t kCommandMessage = 0x0111;
constexpr int kShow = 2075;
constexpr int kExit = 2076;
// Three rows: Open, a separator given as command 0 with empty text, and a label whose underscore
// the export must double.
const TrayMenu kMenu{kCommandMessage, {{kShow, u"Open"}, {0, u""}, {kExit, u"Exit_now"}}};

// Keeps the items that register, and says whether a host shows them, as a panel's watcher does.
class StandInWatcher final : public QDBusVirtualObject {
public:
    // hostRegistered is the answer given for IsStatusNotifierHostRegistered for the watcher's
    // whole life.
    explicit StandInWatcher(bool hostRegistered) : hostRegistered_(hostRegistered) {}
    QString introspect(const QString&) const override { return {}; }
    // Runs on the watcher's thread, while Items() is read from the test thread, so items_ is only
    // touched under the mutex. A registration stores its first argument, the item's service name,
    // and replies so the caller's call completes. A Properties.Get for the host flag answers with
    // the value wrapped in a QDBusVariant. Any other message is reported as not handled.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() == QLatin1String("RegisterStatusNotifierItem")) {
            const std::lock_guard lock(mutex_);
            items_.push_back(message.arguments().value(0).toString());
            connection.send(message.createReply());
            return true;
        }
        if (message.interface() == kProperties && message.member() == QLatin1String("Get") &&
            message.arguments().value(1).toString() == QLatin1String("IsStatusNotifierHostRegistered")) {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(hostRegistered_))));
            return true;
        }
        return false;
    }
    // Returns a copy taken under the lock, so the caller can look at it while the bus thread keeps
    // appending.
    std::vector<QString> Items() const
    {
        const std::lock_guard lock(mutex_);
        return items_;
    }

private:
    const bool hostRegistered_;
    mutable std::mutex mutex_;
    std::vector<QString> items_;
};

// The messages the window received, in order.
class MessageLog final : public WindowHandler {
public:
    struct Message {
        std::uint32_t message;
        WParam wParam;
        LParam lParam;
        // Defaulted equality lets a whole message be checked in one expectation.
        bool operator==(const Message&) const = default;
    };
    std::vector<Message> messages;
    MessageResult OnMessage(std::uint32_t message, WParam wParam, LParam lParam) override
    {
        messages.push_back({message, wParam, lParam});
        return 0;
    }
};

// The bus names this process's items take.
QString ItemNamePrefix()
{
    // The prefix carries this process's id: pid 4321 gives "org.kde.StatusNotifierItem-4321-".
    // Only names that start with it belong to items of this process.
    return QStringLiteral("org.kde.StatusNotifierItem-%1-").arg(QCoreApplication::applicationPid());
}

// Lets the event loop run until the condition holds (what the bus brings comes within moments);
// false when it does not come to hold at all.
bool Settle(const std::function<bool()>& done)
{
    // Each step runs a nested event loop for 5 ms, so replies and queued events are delivered
    // while waiting. With 5000 ms allowed, that is up to about a thousand checks.
    constexpr int kPatienceMs = 5000;
    constexpr int kStepMs = 5;
    const QDeadlineTimer deadline(kPatienceMs);
    while (!done() && !deadline.hasExpired()) {
        QEventLoop step;
        QTimer::singleShot(kStepMs, &step, &QEventLoop::quit);
        step.exec();
    }
    return done();
}

// A layout node as GetLayout gives it: (ia{sv}av).
struct LayoutNode {
    int id = 0;
    QVariantMap properties;
    std::vector<LayoutNode> children;
};

// Each child arrives as a variant that wraps another (ia{sv}av) structure, so the reader calls
// itself on it. The children array must be read to its end before the array and the structure can
// be closed.
LayoutNode ReadLayout(const QDBusArgument& argument)
{
    LayoutNode node;
    argument.beginStructure();
    argument >> node.id >> node.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        node.children.push_back(ReadLayout(child.variant().value<QDBusArgument>()));
    }
    argument.endArray();
    argument.endStructure();
    return node;
}

struct ToolTip {
    QString iconName;
    QString title;
    QString text;
};

// The signature is (sa(iiay)ss). A marshalled argument can only be read in order, so the pixmap
// array is read and thrown away to reach the title and text that follow it.
ToolTip ReadToolTip(const QVariant& value)
{
    const QDBusArgument argument = value.value<QDBusArgument>();
    ToolTip toolTip;
    argument.beginStructure();
    argument >> toolTip.iconName;
    argument.beginArray();
    while (!argument.atEnd()) {
        int width = 0;
        int height = 0;
        QByteArray pixels;
        argument.beginStructure();
        argument >> width >> height >> pixels;
        argument.endStructure();
    }
    argument.endArray();
    argument >> toolTip.title >> toolTip.text;
    argument.endStructure();
    return toolTip;
}

class QtTrayIconTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "no session bus: run under dbus-run-session";
        // The panel is a second connection to the same session bus. Its calls to the tray
        // therefore travel over the bus like a real panel's.
        ASSERT_TRUE(panel_.isConnected());
        // The watcher answers from this thread, so its replies do not depend on the test thread
        // running its event loop.
        thread_.start();
        // The window that the tray icon's messages and menu commands are sent to.
        window_ = host_.CreateWindow(log_, {});
    }
    void TearDown() override
    {
        // The icon is removed before its window is destroyed. The panel's connection goes only
        // after the watcher is stopped, and the thread stops last, after the watcher's deletion
        // has been queued to it.
        tray_.Remove();
        host_.DestroyWindow(window_);
        StopWatcher();
        QDBusConnection::disconnectFromBus(panel_.name());
        thread_.quit();
        thread_.wait();
    }
    void StartWatcher(bool hostRegistered)
    {
        watcher_ = std::make_unique<StandInWatcher>(hostRegistered);
        // Moved before it is registered, so every message addressed to it is dispatched on the
        // watcher thread.
        watcher_->moveToThread(&thread_);
        // The object is registered before the name, so it can answer as soon as the name appears
        // on the bus.
        ASSERT_TRUE(panel_.registerVirtualObject(kWatcherPath, watcher_.get()));
        ASSERT_TRUE(panel_.registerService(kWatcher));
    }
    void StopWatcher()
    {
        if (!watcher_)
            return;
        // The reverse order: the name goes first, so no client can reach an object that is already
        // gone.
        panel_.unregisterService(kWatcher);
        panel_.unregisterObject(kWatcherPath);
        // The object lives on the panel's thread: it goes there.
        QMetaObject::invokeMethod(watcher_.release(), &QObject::deleteLater);
    }
    // Adds the icon with the fixture's window, ids, app icon resource, the tooltip "Tarvik" and
    // the menu, and passes on Add's result.
    bool Add() { return tray_.Add(window_, kIconId, kCallback, kAppIconResource, u"Tarvik", kMenu); }
    // The item's bus name once the watcher was told it.
    QString RegisteredItem()
    {
        // The newest registration is the one returned, so after a watcher comes anew its own
        // registration counts. If none arrives, the expectation fails and an empty name comes
        // back.
        EXPECT_TRUE(Settle([this] { return !watcher_->Items().empty(); })) << "the item did not register";
        return watcher_->Items().empty() ? QString() : watcher_->Items().back();
    }
    // A call from the panel, answered while this thread's event loop runs.
    QDBusMessage Ask(const QString& service, const QString& path, const QString& interface, const QString& method,
                     const QVariantList& arguments)
    {
        // The tray's objects answer on this thread, so a blocking call would wait for a reply that
        // only this thread could give. Hence an asynchronous call with a local event loop.
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
        call.setArguments(arguments);
        QDBusPendingCallWatcher pending(panel_.asyncCall(call));
        QEventLoop loop;
        QObject::connect(&pending, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        // A call that has already finished will not emit finished again, so the loop runs only
        // while the reply is outstanding.
        if (!pending.isFinished())
            loop.exec();
        return pending.reply();
    }
    QVariantMap ItemProperties(const QString& item)
    {
        // GetAll with the item interface as its argument. The a{sv} reply arrives as a
        // QDBusArgument and is cast into a map.
        const QDBusMessage reply = Ask(item, kItemPath, kProperties, QStringLiteral("GetAll"), {kItemInterface});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        return qdbus_cast<QVariantMap>(reply.arguments().value(0));
    }
    QString MenuPath(const QString& item)
    {
        // The Menu property is an object path, the root of the exported dbusmenu.
        return ItemProperties(item).value(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
    }
    LayoutNode Layout(const QString& item)
    {
        // GetLayout(0, -1, []) asks for the whole tree: parent 0 is the root, depth -1 means every
        // level, and an empty name list means every property.
        const QDBusMessage reply =
            Ask(item, MenuPath(item), kMenuInterface, QStringLiteral("GetLayout"), {0, -1, QStringList()});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        // The reply is (revision, layout), so the layout is the second argument. After an error,
        // an empty node with id 0 and no children comes back.
        return reply.type() == QDBusMessage::ReplyMessage ? ReadLayout(reply.arguments().value(1).value<QDBusArgument>())
                                                          : LayoutNode{};
    }
    // The wParam of each command message, in the order the window received them.
    std::vector<int> CommandsReceived() const
    {
        std::vector<int> commands;
        for (const MessageLog::Message& m : log_.messages) {
            if (m.message == kCommandMessage)
                commands.push_back(int(m.wParam));
        }
        return commands;
    }

    // Members are destroyed in reverse order. The thread therefore outlives the panel connection
    // and the watcher, and tray_, declared last, goes before the host and window it uses.
    QThread thread_;
    QDBusConnection panel_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("panel"));
    std::unique_ptr<StandInWatcher> watcher_;
    QtWindowHost host_;
    MessageLog log_;
    WindowId window_ = kNoWindow;
    // Built with host_, so it must be declared after it.
    QtTrayIcon tray_{host_, kIdentity};
};

TEST_F(QtTrayIconTest, WithAWatcherTheIconIsAnItemNamedAfterTheProgram)
{
    StartWatcher(true);
    ASSERT_TRUE(Add());
    const QString item = RegisteredItem();
    // The item's bus name must carry this process's prefix.
    EXPECT_TRUE(item.startsWith(ItemNamePrefix())) << item.toStdString();

    const QVariantMap properties = ItemProperties(item);
    EXPECT_EQ(properties.value(QStringLiteral("Id")).toString(), kIdentity.name);
    EXPECT_EQ(properties.value(QStringLiteral("Title")).toString(), kIdentity.name);
    EXPECT_EQ(properties.value(QStringLiteral("IconName")).toString(), kIdentity.appId);
    EXPECT_EQ(properties.value(QStringLiteral("Status")).toString(), QStringLiteral("Active"));
    // ItemIsMenu false means a host activates the item on a click instead of opening its menu.
    EXPECT_FALSE(properties.value(QStringLiteral("ItemIsMenu")).toBool());
    // "/NO_DBUSMENU" is the path for an item without a menu, so any other path means the menu is
    // exported.
    EXPECT_NE(MenuPath(item), QStringLiteral("/NO_DBUSMENU"));

    // The picture goes along for hosts whose icon theme lacks the app id: in each size, its pixels
    // as ARGB in network byte order, row after row.
    const QDBusArgument pixmaps = properties.value(QStringLiteral("IconPixmap")).value<QDBusArgument>();
    // The icon that every sent size is compared against.
    const QIcon icon = ResourceIcon(kAppIconResource);
    std::vector<int> widths;
    pixmaps.beginArray();
    // Each entry is (iiay): width, height and the pixel bytes.
    while (!pixmaps.atEnd()) {
        int width = 0;
        int height = 0;
        QByteArray argb;
        pixmaps.beginStructure();
        pixmaps >> width >> height >> argb;
        pixmaps.endStructure();
        // Four bytes per pixel: a 16 by 16 entry must hold 1024 bytes, a 32 by 32 one 4096.
        ASSERT_EQ(argb.size(), qsizetype(width) * height * 4);
        QImage sent(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            qFromBigEndian<quint32>(argb.constData() + qsizetype(y) * width * 4, width, sent.scanLine(y));
        EXPECT_EQ(sent, icon.pixmap(width, height).toImage().convertToFormat(QImage::Format_ARGB32)) << width;
        widths.push_back(width);
    }
    pixmaps.endArray();
    // The sizes sent must include both 16 and 32.
    EXPECT_NE(std::find(widths.begin(), widths.end(), 16), widths.end());
    EXPECT_NE(std::find(widths.begin(), widths.end(), 32), widths.end());
}

TEST_F(QtTrayIconTest, TheTooltipsFirstLineIsItsTitleAndTheOthersItsText)
{
    StartWatcher(true);
    ASSERT_TRUE(Add());
    const QString item = RegisteredItem();
    const struct {
        std::u16string tooltip;
        QString title;
        QString text;
    } cases[] = {
        {u"Tarvik", QStringLiteral("Tarvik"), QString()},
        {u"Tarvik\nBattery: 76%", QStringLiteral("Tarvik"), QStringLiteral("Battery: 76%")},
        {u"Tarvik\nBattery: 5%, Charging\nChanges are waiting", QStringLiteral("Tarvik"),
         QStringLiteral("Battery: 5%, Charging\nChanges are waiting")},
    };
    for (const auto& c : cases) {
        tray_.SetTooltip(c.tooltip);
        // The property is fetched over the bus again after each SetTooltip, so each case reads
        // what a panel would see then.
        const ToolTip toolTip = ReadToolTip(ItemProperties(item).value(QStringLiteral("ToolTip")));
        EXPECT_EQ(toolTip.title, c.title);
        EXPECT_EQ(toolTip.text, c.text);
        EXPECT_EQ(toolTip.iconName, kIdentity.appId);
    }
}

TEST_F(QtTrayIconTest, WithoutAHostTheNotificationAreaIsMissing)
{
    StartWatcher(false);
    // The watcher reports no host, so Add reports the notification area missing, yet the icon
    // still counts as added.
    EXPECT_FALSE(Add());
    EXPECT_TRUE(tray_.IsAdded());
}

TEST_F(QtTrayIconTest, TheMenuIsExportedWithItsRows)
{
    StartWatcher(true);
    ASSERT_TRUE(Add());
    const QString item = RegisteredItem();
    const LayoutNode root = Layout(item);
    // The root is id 0, and its three children include the separator.
    EXPECT_EQ(root.id, 0);
    ASSERT_EQ(root.children.size(), 3u);
    EXPECT_EQ(root.children[0].properties.value(QStringLiteral("label")).toString(), QStringLiteral("Open"));
    EXPECT_EQ(root.children[1].properties.value(QStringLiteral("type")).toString(), QStringLiteral("separator"));
    // An underscore would mark an access key: a real one is written twice.
    EXPECT_EQ(root.children[2].properties.value(QStringLiteral("label")).toString(), QStringLiteral("Exit__now"));

    const QString menu = MenuPath(item);
    const QDBusMessage version =
        Ask(item, menu, kProperties, QStringLiteral("Get"), {kMenuInterface, QStringLiteral("Version")});
    // The menu's Version property must be 3.
    EXPECT_EQ(version.arguments().value(0).value<QDBusVariant>().variant().toUInt(), 3u);
    const QDBusMessage label =
        Ask(item, menu, kMenuInterface, QStringLiteral("GetProperty"), {root.children[0].id, QStringLiteral("label")});
    EXPECT_EQ(label.arguments().value(0).value<QDBusVariant>().variant().toString(), QStringLiteral("Open"));
    // AboutToShow on the root must be answered with a reply, not an error.
    const QDBusMessage show = Ask(item, menu, kMenuInterface, QStringLiteral("AboutToShow"), {0});
    EXPECT_EQ(show.type(), QDBusMessage::ReplyMessage);
    // No row has id 99, so asking for its layout is an error.
    const QDBusMessage missing = Ask(item, menu, kMenuInterface, QStringLiteral("GetLayout"), {99, -1, QStringList()});
    EXPECT_EQ(missing.type(), QDBusMessage::ErrorMessage);
}

TEST_F(QtTrayIconTest, AClickedRowReachesTheWindowAsItsCommand)
{
    StartWatcher(true);
    ASSERT_TRUE(Add());
    const QString item = RegisteredItem();
    const LayoutNode root = Layout(item);
    ASSERT_EQ(root.children.size(), 3u);
    const QString menu = MenuPath(item);
    // Event data is a variant; a variant holding 0 stands for no data.
    const QVariant noData = QVariant::fromValue(QDBusVariant(0));
    const struct {
        const char* name;
        int row;
        QString event;
        std::vector<int> commands;
    } cases[] = {
        {"a hover does nothing", 0, QStringLiteral("hovered"), {}},
        {"the separator does nothing", 1, QStringLiteral("clicked"), {}},
        {"Open", 0, QStringLiteral("clicked"), {kShow}},
        {"Exit", 2, QStringLiteral("clicked"), {kExit}},
    };
    for (const auto& c : cases) {
        log_.messages.clear();
        const QDBusMessage reply = Ask(item, menu, kMenuInterface, QStringLiteral("Event"),
                                       {root.children[std::size_t(c.row)].id, c.event, noData, 0u});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << c.name;
        // The choice was posted while the call was handled, before its answer was read.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(CommandsReceived(), c.commands) << c.name;
    }
}

TEST_F(QtTrayIconTest, ActivatingTheItemIsALeftClick)
{
    StartWatcher(true);
    ASSERT_TRUE(Add());
    const QString item = RegisteredItem();
    log_.messages.clear();
    // Activate(x, y) at 10, 20.
    const QDBusMessage reply = Ask(item, kItemPath, kItemInterface, QStringLiteral("Activate"), {10, 20});
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage);
    ASSERT_FALSE(log_.messages.empty());
    // The first message must be the callback, with the icon id as wParam and LeftClick as lParam.
    EXPECT_EQ(log_.messages.front(), (MessageLog::Message{kCallback, WParam(kIconId), TrayEvent::LeftClick}));
}

TEST_F(QtTrayIconTest, AHostThatAsksForTheMenuGetsItDrawnByQtAtTheUiScale)
{
    StartWatcher(true);
    const float scale = 2.0f;
    tray_.SetUiScale(scale);
    // The desktop's point size, read before Add, is what the menu's font is scaled from.
    const int desktopPointSize = QApplication::font().pointSize();
    ASSERT_TRUE(Add());
    const QString item = RegisteredItem();
    // ContextMenu(x, y) at 40, 50 asks the item to show its menu itself.
    const QDBusMessage reply = Ask(item, kItemPath, kItemInterface, QStringLiteral("ContextMenu"), {40, 50});
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << "the call does not wait for the menu to close";
    QMenu* menu = nullptr;
    // Waits until the active popup is a QMenu, which is the menu Qt drew.
    ASSERT_TRUE(Settle([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }));
    const QList<QAction*> rows = menu->actions();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0]->text(), QStringLiteral("Open"));
    EXPECT_TRUE(rows[1]->isSeparator());
    // For example, a 9 point desktop font becomes 9 * WidgetScaleFactor(2, the menu's logical dpi)
    // points.
    EXPECT_DOUBLE_EQ(menu->font().pointSizeF(), desktopPointSize * WidgetScaleFactor(scale, menu->logicalDpiX()));

    // Choosing Exit and closing the menu, then delivering posted events, must give exactly the
    // Exit command.
    rows[2]->trigger();
    menu->close();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(CommandsReceived(), std::vector<int>{kExit});
}

TEST_F(QtTrayIconTest, AWatcherThatComesAnewIsToldOfTheItemAgain)
{
    StartWatcher(true);
    ASSERT_TRUE(Add());
    const QString item = RegisteredItem();
    StopWatcher();
    // The new watcher must get the same item name again without another Add.
    StartWatcher(true);
    EXPECT_EQ(RegisteredItem(), item);
}

TEST_F(QtTrayIconTest, WithoutAWatcherQtsIconGoesToAnXEmbedNotificationArea)
{
    // The test's display has none: the program is told so.
    EXPECT_FALSE(Add());
    EXPECT_TRUE(tray_.IsAdded());
    // All names on the bus, asked for through the panel's connection. None of them may carry this
    // process's item prefix.
    const QStringList names = panel_.interface()->registeredServiceNames().value();
    EXPECT_TRUE(names.filter(ItemNamePrefix()).isEmpty()) << "no StatusNotifierItem on the bus";
}

} // namespace
} // namespace tarvik
