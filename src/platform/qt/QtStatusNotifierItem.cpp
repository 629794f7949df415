/*
 * Puts the program's icon into a notification area of the StatusNotifierItem kind over D-Bus. It
 * overrides QtDBusObject's Properties, InterfaceXml and Call, and takes a bus name unique to the
 * process and the item. It then registers that name with the watcher. The icon's pictures are
 * converted once, at construction, into the protocol's ARGB form, while the tooltip is rebuilt on
 * each property read from the stored title and text. A service watcher sends the registration
 * again whenever a new watcher appears, but only once the name has been taken.
 */
#include "platform/qt/QtStatusNotifierItem.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QImage>
#include <QtEndian>

#include <atomic>

namespace tarvik {

namespace {

const QString kInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString kPath = QStringLiteral("/StatusNotifierItem");
const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kUnknownMethod = QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");
// The UI thread waits for the watcher; one that takes longer is treated as absent.
constexpr int kCallTimeoutMs = 1000;

// One picture: (iiay), its pixels ARGB32 in network byte order.
struct SniPixmap {
    int width = 0;
    int height = 0;
    // Four bytes per pixel, row after row, width × height × 4 bytes in all; for example, a 16 × 16
    // picture gives 1024 bytes.
    QByteArray argb;
};

// (sa(iiay)ss): an icon by name or in pictures, a title, a text.
struct SniToolTip {
    QString iconName;
    QList<SniPixmap> pixmaps;
    QString title;
    QString text;
};

} // namespace
} // namespace tarvik

// Lets both structures travel inside a QVariant, which Properties and the pixmaps_ field need.
Q_DECLARE_METATYPE(tarvik::SniPixmap)
Q_DECLARE_METATYPE(tarvik::SniToolTip)

namespace tarvik {

namespace {

QDBusArgument& operator<<(QDBusArgument& argument, const SniPixmap& pixmap)
{
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.argb;
    argument.endStructure();
    return argument;
}

// The item only sends these.
const QDBusArgument& operator>>(const QDBusArgument& argument, SniPixmap&) { return argument; }

QDBusArgument& operator<<(QDBusArgument& argument, const SniToolTip& toolTip)
{
    argument.beginStructure();
    argument << toolTip.iconName << toolTip.pixmaps << toolTip.title << toolTip.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SniToolTip&) { return argument; }

// Registers the D-Bus signatures of both structures and of the picture list, so that QtDBus can
// marshal IconPixmap and ToolTip; the constructor calls it before the first property value is
// built.
void RegisterTypes()
{
    qDBusRegisterMetaType<SniPixmap>();
    qDBusRegisterMetaType<QList<SniPixmap>>();
    qDBusRegisterMetaType<SniToolTip>();
}

// Converts each size the icon holds to ARGB32 and stores every pixel in big-endian order, as the
// protocol's byte order requires; an icon with no sizes gives an empty list.
QList<SniPixmap> Pixmaps(const QIcon& icon)
{
    QList<SniPixmap> pixmaps;
    for (const QSize& size : icon.availableSizes()) {
        const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        // The array is sized and zero-filled up front so the conversion below writes straight into
        // it; the size is computed in qsizetype so that large pictures do not overflow int, and 32
        // × 32 gives 4096 bytes.
        SniPixmap pixmap{image.width(), image.height(), QByteArray(qsizetype(image.width()) * image.height() * 4, 0)};
        for (int y = 0; y < image.height(); ++y)
            qToBigEndian<quint32>(image.constScanLine(y), image.width(), pixmap.argb.data() + qsizetype(y) * image.width() * 4);
        pixmaps.append(pixmap);
    }
    return pixmaps;
}

QString NextServiceName()
{
    // The count is shared by all items of the process and is atomic, so items made on different
    // threads get distinct numbers; for example, process 4211 and its second item give
    // org.kde.StatusNotifierItem-4211-2.
    static std::atomic<int> items{0};
    return QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(QCoreApplication::applicationPid()).arg(++items);
}

// The introspection data returned by InterfaceXml; its property names and types must match the
// keys and value types that Properties returns.
const QString kInterfaceXml = QStringLiteral(R"xml(<interface name="org.kde.StatusNotifierItem">
    <property name="Category" type="s" access="read"/>
    <property name="Id" type="s" access="read"/>
    <property name="Title" type="s" access="read"/>
    <property name="Status" type="s" access="read"/>
    <property name="WindowId" type="i" access="read"/>
    <property name="IconThemePath" type="s" access="read"/>
    <property name="IconName" type="s" access="read"/>
    <property name="IconPixmap" type="a(iiay)" access="read"/>
    <property name="OverlayIconName" type="s" access="read"/>
    <property name="OverlayIconPixmap" type="a(iiay)" access="read"/>
    <property name="AttentionIconName" type="s" access="read"/>
    <property name="AttentionIconPixmap" type="a(iiay)" access="read"/>
    <property name="AttentionMovieName" type="s" access="read"/>
    <property name="ToolTip" type="(sa(iiay)ss)" access="read"/>
    <property name="ItemIsMenu" type="b" access="read"/>
    <property name="Menu" type="o" access="read"/>
    <method name="ContextMenu"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="Activate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="SecondaryActivate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="Scroll"><arg name="delta" type="i" direction="in"/><arg name="orientation" type="s" direction="in"/></method>
    <signal name="NewTitle"/>
    <signal name="NewIcon"/>
    <signal name="NewAttentionIcon"/>
    <signal name="NewOverlayIcon"/>
    <signal name="NewToolTip"/>
    <signal name="NewStatus"><arg name="status" type="s"/></signal>
  </interface>
)xml");

} // namespace

// watcher_ is built from Bus() after serviceName_, so the base class and these members must keep
// their order of declaration.
QtStatusNotifierItem::QtStatusNotifierItem(QDBusConnection bus, StatusNotifierItemLook look)
    : QtDBusObject(std::move(bus), kPath, kInterface)
    , look_(std::move(look))
    , serviceName_(NextServiceName())
    , watcher_(kWatcher, this->Bus(), QDBusServiceWatcher::WatchForRegistration)
{
    RegisterTypes();
    // Converted once here; Properties hands out this stored value on every read instead of
    // redrawing the icon.
    pixmaps_ = QVariant::fromValue(Pixmaps(look_.icon));
    // A panel that restarts brings a new watcher, which knows no item until told.
    QObject::connect(&watcher_, &QDBusServiceWatcher::serviceRegistered, &watcher_, [this] {
        // Before RegisterWithWatcher has taken the name there is nothing to announce, and the
        // first registration is left to that method.
        if (serviceTaken_)
            SendRegistration();
    });
}

QtStatusNotifierItem::~QtStatusNotifierItem()
{
    // The name is given up only when this item took it.
    if (serviceTaken_)
        Bus().unregisterService(serviceName_);
}

bool QtStatusNotifierItem::WatcherPresent(QDBusConnection& bus)
{
    const QDBusConnectionInterface* daemon = bus.interface();
    // A connection without a bus daemon interface counts as having no watcher.
    return daemon != nullptr && daemon->isServiceRegistered(kWatcher).value();
}

bool QtStatusNotifierItem::RegisterWithWatcher()
{
    // The object must be exported before the name is announced, because a watcher may read the
    // properties as soon as it learns the name.
    if (!IsExported())
        return false;
    // The result is kept, so that the service watcher and the destructor act only while the name
    // is held.
    serviceTaken_ = Bus().registerService(serviceName_);
    if (!serviceTaken_) {
        LogError(LogArea::Ui, "tray: the bus name of the icon is taken", serviceName_.toStdString());
        return false;
    }
    SendRegistration();
    return true;
}

bool QtStatusNotifierItem::HostPresent()
{
    QDBusMessage ask = QDBusMessage::createMethodCall(kWatcher, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    ask << kWatcher << QStringLiteral("IsStatusNotifierHostRegistered");
    // Blocks the UI thread for at most kCallTimeoutMs; an error reply, a timeout or a false
    // property all count as no host.
    const QDBusMessage answer = Bus().call(ask, QDBus::Block, kCallTimeoutMs);
    return answer.type() == QDBusMessage::ReplyMessage &&
           answer.arguments().value(0).value<QDBusVariant>().variant().toBool();
}

void QtStatusNotifierItem::SendRegistration()
{
    QDBusMessage registration = QDBusMessage::createMethodCall(kWatcher, kWatcherPath, kWatcher,
                                                               QStringLiteral("RegisterStatusNotifierItem"));
    // The item announces itself by its own bus name, not by its object path.
    registration << serviceName_;
    // Owned by the service watcher until it is done.
    auto* answer = new QDBusPendingCallWatcher(Bus().asyncCall(registration, kCallTimeoutMs), &watcher_);
    QObject::connect(answer, &QDBusPendingCallWatcher::finished, answer, [](QDBusPendingCallWatcher* done) {
        if (done->isError())
            LogError(LogArea::Ui, "tray: the notification area did not take the icon",
                     done->error().message().toStdString());
        done->deleteLater();
    });
}

void QtStatusNotifierItem::SetToolTip(const QString& title, const QString& text)
{
    // Unchanged text sends no NewToolTip signal, so hosts are not made to read the properties
    // again for nothing.
    if (title == toolTipTitle_ && text == toolTipText_)
        return;
    toolTipTitle_ = title;
    toolTipText_ = text;
    // The signal carries no arguments; hosts then fetch the ToolTip property, which Properties
    // builds from the stored title and text.
    EmitSignal(QStringLiteral("NewToolTip"), {});
}

QVariantMap QtStatusNotifierItem::Properties() const
{
    // The tooltip names the icon only and carries no pictures.
    const SniToolTip toolTip{look_.iconName, {}, toolTipTitle_, toolTipText_};
    // Every property declared in the XML appears here, with the overlay and attention ones left
    // empty; WindowId 0 names no window, and ItemIsMenu false makes a left click arrive as
    // Activate.
    return {{QStringLiteral("Category"), QStringLiteral("ApplicationStatus")},
            {QStringLiteral("Id"), look_.id},
            {QStringLiteral("Title"), look_.title},
            {QStringLiteral("Status"), QStringLiteral("Active")},
            {QStringLiteral("WindowId"), 0},
            {QStringLiteral("IconThemePath"), QString()},
            {QStringLiteral("IconName"), look_.iconName},
            {QStringLiteral("IconPixmap"), pixmaps_},
            {QStringLiteral("OverlayIconName"), QString()},
            {QStringLiteral("OverlayIconPixmap"), QVariant::fromValue(QList<SniPixmap>())},
            {QStringLiteral("AttentionIconName"), QString()},
            {QStringLiteral("AttentionIconPixmap"), QVariant::fromValue(QList<SniPixmap>())},
            {QStringLiteral("AttentionMovieName"), QString()},
            {QStringLiteral("ToolTip"), QVariant::fromValue(toolTip)},
            {QStringLiteral("ItemIsMenu"), false},
            {QStringLiteral("Menu"), QVariant::fromValue(look_.menu)}};
}

QString QtStatusNotifierItem::InterfaceXml() const { return kInterfaceXml; }

void QtStatusNotifierItem::Call(const QDBusMessage& message)
{
    const QString& method = message.member();
    const QList<QVariant> arguments = message.arguments();
    // Each call is answered before the look's callback runs, so the host never waits on a callback
    // that opens a window or a menu.
    if (method == QLatin1String("Activate")) {
        Reply(message, {});
        look_.activate();
    } else if (method == QLatin1String("ContextMenu")) {
        Reply(message, {});
        // Missing arguments read as 0, so a call without coordinates asks for the menu at (0, 0).
        look_.contextMenu(QPoint(arguments.value(0).toInt(), arguments.value(1).toInt()));
    } else if (method == QLatin1String("SecondaryActivate") || method == QLatin1String("Scroll")) {
        Reply(message, {}); // a middle click and the wheel do nothing on this icon
    } else {
        // Any other member name gets the standard UnknownMethod error, which names the method
        // asked for.
        ReplyError(message, kUnknownMethod, QStringLiteral("no method %1").arg(method));
    }
}

} // namespace tarvik
