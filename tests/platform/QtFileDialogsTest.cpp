// The file dialogs on a display: the desktop portal's where a stand-in portal runs on the private
// session bus, Qt's at the UI scale where none does (the test runs under dbus-run-session, on a
// display).
#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtWidgetScale.h"
#include "platform/qt/QtWindowHost.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFileDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <vector>

namespace tarvik {
namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kFileChooser = QStringLiteral("org.freedesktop.portal.FileChooser");
constexpr uint kChosen = 0;
constexpr uint kCancelled = 1;
constexpr uint kFailed = 2;

struct PortalCall {
    QString method;
    QString parentWindow;
    QString title;
    QVariantMap options;
    QString requestPath; // where the answer goes
};

// Answers as the desktop portal's file chooser does: the request object at once, the user's choice
// later (when the test says so) as its Response signal.
class StandInPortal final : public QDBusVirtualObject {
public:
    // Introspection is left empty; only the messages handled below are answered.
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // Any property Get naming the file chooser interface is answered with the fixed value 3,
        // whichever property was asked for.
        if (message.member() == QLatin1String("Get") &&
            message.arguments().value(0).toString() == kFileChooser) {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(3u))));
            return true;
        }
        // Anything else outside the file chooser interface is returned as unhandled.
        if (message.interface() != kFileChooser)
            return false;
        const QList<QVariant> arguments = message.arguments();
        // Arguments come as parent window, title and options dictionary, in that order; a missing
        // one becomes an empty value.
        PortalCall call{message.member(), arguments.value(0).toString(), arguments.value(1).toString(),
                        qdbus_cast<QVariantMap>(arguments.value(2)), {}};
        // The path is built from the caller's unique bus name, without its leading colon and with
        // dots turned to underscores, followed by the handle token from the options. For sender
        // ":1.42" and token "t1" that gives .../request/1_42/t1, which is where the later Response
        // signal is sent.
        call.requestPath = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                               .arg(message.service().mid(1).replace(u'.', u'_'),
                                    call.options.value(QStringLiteral("handle_token")).toString());
        {
            // handleMessage runs on the portal's thread while Look reads Calls on the main thread,
            // so both take the mutex.
            const std::lock_guard lock(mutex_);
            calls_.push_back(call);
        }
        // The reply carries only the request object path; the choice follows later as a signal
        // sent from Look.
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(call.requestPath))));
        return true;
    }
    // Returns a copy, so the caller reads it without holding the lock.
    std::vector<PortalCall> Calls() const
    {
        const std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<PortalCall> calls_;
};

// What Qt's dialog looked like when it was up.
struct QtDialogSeen {
    QSize size;
    double pointSize = 0;
};

class QtFileDialogsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "no session bus: run under dbus-run-session";
        ASSERT_TRUE(portalBus_.isConnected());
        portal_.moveToThread(&thread_);
        thread_.start();
        owner_ = host_.CreateWindow(handler_, {WindowKind::Dialog, kNoWindow, {100, 100, 500, 400}, u"owner"});
        host_.Show(owner_);
        // While a dialog runs: Qt's own is looked at and cancelled, the portal's is answered.
        QObject::connect(&watch_, &QTimer::timeout, &watch_, [this] { Look(); });
        // Fires every 10 ms, also inside the event loops the dialog calls run while they wait,
        // which is how a blocking dialog call gets looked at and answered.
        watch_.start(10);
    }
    void TearDown() override
    {
        watch_.stop();
        host_.DestroyWindow(owner_);
        // The name and path are released before disconnecting. Disconnecting by name lets a later
        // fixture open a fresh connection under the same name "portal".
        portalBus_.unregisterService(kPortal);
        portalBus_.unregisterObject(kPortalPath);
        QDBusConnection::disconnectFromBus(portalBus_.name());
        thread_.quit();
        thread_.wait();
    }
    // Until StartPortal is called the portal name stays unowned, so the code under test finds no
    // portal and uses Qt's dialog.
    void StartPortal(uint response, QString chosenUri)
    {
        response_ = response;
        chosenUri_ = std::move(chosenUri);
        ASSERT_TRUE(portalBus_.registerVirtualObject(kPortalPath, &portal_));
        ASSERT_TRUE(portalBus_.registerService(kPortal));
    }
    void Look()
    {
        // A Qt file dialog that is the active modal widget has its size and font recorded and is
        // then rejected, so the call under test returns nullopt.
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            qtDialogs_.push_back({dialog->size(), dialog->font().pointSizeF()});
            dialog->reject();
        }
        const std::vector<PortalCall> calls = portal_.Calls();
        if (calls.size() > answered_) {
            // Records whether the owner took input while the portal call was pending; the test
            // expects false, and the owner enabled again afterwards.
            ownerEnabledMeanwhile_ = host_.Widget(owner_)->isEnabled();
            QDBusMessage response = QDBusMessage::createSignal(calls.back().requestPath,
                                                               QStringLiteral("org.freedesktop.portal.Request"),
                                                               QStringLiteral("Response"));
            QVariantMap results;
            // Only a chosen answer carries a uris list; cancelled and failed answers send an empty
            // results map.
            if (response_ == kChosen)
                results.insert(QStringLiteral("uris"), QStringList{chosenUri_});
            // The signal body is the response code followed by the results dictionary.
            response << response_ << results;
            portalBus_.send(response);
            answered_ = calls.size();
        }
    }

    QThread thread_;
    StandInPortal portal_;
    QDBusConnection portalBus_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal"));
    uint response_ = kChosen;
    QString chosenUri_;
    std::size_t answered_ = 0;
    std::optional<bool> ownerEnabledMeanwhile_;
    QtWindowHost host_;
    WindowHandler handler_;
    WindowId owner_ = kNoWindow;
    QTimer watch_;
    std::vector<QtDialogSeen> qtDialogs_;
    // A load request for psf files that starts in /tmp/profiles; tests that need another request
    // change a copy of it.
    const FileDialogRequest profileRequest_{u"Load profile", u"psf file(*.psf)", u"psf", {}, "/tmp/profiles"};
};

TEST_F(QtFileDialogsTest, WithoutAPortalQtsDialogGrowsWithTheUiScale)
{
    // One dialog at the desktop's scale and one at twice that, each rejected by Look.
    const float scales[] = {1.0f, 2.0f};
    for (const float scale : scales) {
        QtFileDialogs dialogs(host_);
        dialogs.SetUiScale(scale);
        EXPECT_EQ(dialogs.OpenFile(owner_, profileRequest_), std::nullopt);
    }
    ASSERT_EQ(qtDialogs_.size(), 2u) << "Qt's dialog came up each time";
    const QtDialogSeen& desktopSize = qtDialogs_[0];
    const QtDialogSeen& doubled = qtDialogs_[1];
    // The expected growth comes from WidgetScaleFactor and the owner's logical DPI, so the
    // expectation follows the display's density.
    const double factor = WidgetScaleFactor(2.0f, host_.Widget(owner_)->logicalDpiX());
    EXPECT_DOUBLE_EQ(desktopSize.pointSize, QApplication::font().pointSizeF());
    EXPECT_DOUBLE_EQ(doubled.pointSize, desktopSize.pointSize * factor);
    // The font and the whole dialog size both grow by the factor, compared with the run at scale
    // 1.
    EXPECT_EQ(doubled.size, desktopSize.size * factor);
}

TEST_F(QtFileDialogsTest, ThePortalsChoiceIsTakenWithoutQtsDialog)
{
    StartPortal(kChosen, QStringLiteral("file:///tmp/profiles/fast.psf"));
    QtFileDialogs dialogs(host_);
    dialogs.SetUiScale(2.0f);
    // The file URI from the portal comes back as a plain filesystem path.
    EXPECT_EQ(dialogs.OpenFile(owner_, profileRequest_), std::filesystem::path("/tmp/profiles/fast.psf"));
    EXPECT_TRUE(qtDialogs_.empty());
    // Holds what Look saw while the portal's dialog was pending.
    EXPECT_EQ(ownerEnabledMeanwhile_, false) << "the owner takes no input while the portal's dialog is up";
    EXPECT_TRUE(host_.Widget(owner_)->isEnabled());

    const std::vector<PortalCall> calls = portal_.Calls();
    ASSERT_EQ(calls.size(), 1u);
    const PortalCall& call = calls[0];
    EXPECT_EQ(call.method, QStringLiteral("OpenFile"));
    EXPECT_EQ(call.title, QStringLiteral("Load profile"));
    // The parent window handle is sent in its X11 form, starting "x11:".
    EXPECT_TRUE(call.parentWindow.startsWith(QStringLiteral("x11:"))) << call.parentWindow.toStdString();
    // current_folder is sent as bytes ending in a NUL, so the expected array holds 14 bytes: 13
    // for "/tmp/profiles" and one zero.
    EXPECT_EQ(call.options.value(QStringLiteral("current_folder")).toByteArray(), QByteArray("/tmp/profiles\0", 14));
    EXPECT_TRUE(call.options.value(QStringLiteral("modal")).toBool());

    // a(sa(us)): the filter by its name, its pattern a glob (kind 0).
    const QDBusArgument filters = call.options.value(QStringLiteral("filters")).value<QDBusArgument>();
    // The filters arrive as a raw QDBusArgument of nested arrays and structures, so they are read
    // by hand; each begin must be matched by its end in this order.
    std::vector<std::pair<QString, std::vector<std::pair<uint, QString>>>> read;
    filters.beginArray();
    while (!filters.atEnd()) {
        QString name;
        std::vector<std::pair<uint, QString>> patterns;
        filters.beginStructure();
        filters >> name;
        filters.beginArray();
        while (!filters.atEnd()) {
            uint kind = 0;
            QString pattern;
            filters.beginStructure();
            filters >> kind >> pattern;
            filters.endStructure();
            patterns.emplace_back(kind, pattern);
        }
        filters.endArray();
        filters.endStructure();
        read.emplace_back(name, patterns);
    }
    filters.endArray();
    // "psf file(*.psf)" becomes one filter named "psf file" with the single glob "*.psf".
    const decltype(read) expected{{QStringLiteral("psf file"), {{0u, QStringLiteral("*.psf")}}}};
    EXPECT_EQ(read, expected);

    // The next dialog without a folder starts where this choice was made.
    FileDialogRequest again = profileRequest_;
    // With the folder cleared, the second call still sends /tmp/profiles, the parent of the file
    // chosen before.
    again.initialFolder.clear();
    // Look answers again with the same URI, so a value comes back.
    EXPECT_TRUE(dialogs.OpenFile(owner_, again).has_value());
    ASSERT_EQ(portal_.Calls().size(), 2u);
    EXPECT_EQ(portal_.Calls()[1].options.value(QStringLiteral("current_folder")).toByteArray(),
              QByteArray("/tmp/profiles\0", 14));
}

TEST_F(QtFileDialogsTest, ASaveThroughThePortalProposesTheNameAndAddsTheExtension)
{
    // The portal hands back a name without extension; SaveFile is expected to add ".psf" and give
    // slow.psf.
    StartPortal(kChosen, QStringLiteral("file:///tmp/profiles/slow"));
    QtFileDialogs dialogs(host_);
    FileDialogRequest request = profileRequest_;
    request.initialName = u"slow.psf";
    EXPECT_EQ(dialogs.SaveFile(owner_, request), std::filesystem::path("/tmp/profiles/slow.psf"));
    ASSERT_EQ(portal_.Calls().size(), 1u);
    EXPECT_EQ(portal_.Calls()[0].method, QStringLiteral("SaveFile"));
    EXPECT_EQ(portal_.Calls()[0].options.value(QStringLiteral("current_name")).toString(), QStringLiteral("slow.psf"));
    EXPECT_TRUE(qtDialogs_.empty());
}

TEST_F(QtFileDialogsTest, ThePortalsAnswerDecidesWhetherQtsDialogFollows)
{
    const struct {
        const char* name;
        uint response;
        std::size_t qtDialogs;
    } cases[] = {
        {"cancelled: nothing chosen, no other dialog", kCancelled, 0},
        {"failed: Qt's dialog instead", kFailed, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qtDialogs_.clear();
        // Each case starts over with a fresh count, and the name and path are released so
        // StartPortal can register them again with the new response.
        answered_ = 0;
        portalBus_.unregisterService(kPortal);
        portalBus_.unregisterObject(kPortalPath);
        StartPortal(c.response, {});
        QtFileDialogs dialogs(host_);
        // Both answers leave OpenFile with nothing; only the failed one is followed by Qt's
        // dialog, which Look rejects.
        EXPECT_EQ(dialogs.OpenFile(owner_, profileRequest_), std::nullopt);
        EXPECT_EQ(qtDialogs_.size(), c.qtDialogs);
    }
}

TEST_F(QtFileDialogsTest, ProgramsAreChosenInQtsDialogEvenWithAPortal)
{
    StartPortal(kChosen, QStringLiteral("file:///usr/bin/true"));
    QtFileDialogs dialogs(host_);
    FileDialogRequest request;
    request.filter = u"Programs (*);;All files (*)";
    // With the first filter marked as programs, the portal is never called and Qt's dialog opens,
    // even though the portal would have answered with a file.
    request.firstFilterPrograms = true;
    EXPECT_EQ(dialogs.OpenFile(owner_, request), std::nullopt);
    EXPECT_EQ(qtDialogs_.size(), 1u);
    EXPECT_TRUE(portal_.Calls().empty());
}

} // namespace
} // namespace tarvik
