// The desktop notifications against a stand-in notification service on a private session bus
// (the test runs under dbus-run-session).
#include "platform/qt/QtDesktopNotifications.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QThread>

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace tarvik {
namespace {

// Well-known bus name and object path of the freedesktop notification service; handleMessage also
// matches the interface against kService, which uses the same string.
constexpr char kService[] = "org.freedesktop.Notifications";
constexpr char kPath[] = "/org/freedesktop/Notifications";

// Answers Notify as a notification server does: a new id, or the id of the notification replaced.
class StandInService final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    // Returning false for anything but Notify leaves that message unhandled. Argument 1 is the
    // replaces id in the Notify signature. Each call's arguments are recorded before the reply
    // goes out, so once Show has its answer the test can read the call through Calls().
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() != QLatin1String(kService) || message.member() != QLatin1String("Notify"))
            return false;
        const QList<QVariant> arguments = message.arguments();
        const quint32 replaces = arguments.value(1).toUInt();
        // A nonzero replaces id is answered unchanged; zero takes the next fresh id. Example: the
        // first call passes 0, so ++lastId_ gives 41, and a second call that passes 41 gets 41
        // back.
        const quint32 id = replaces != 0 ? replaces : ++lastId_;
        {
            // The lock guards calls_, because the test thread reads it through Calls() while the
            // service answers on its own thread.
            const std::lock_guard lock(mutex_);
            calls_.push_back(arguments);
        }
        // The reply carries the id as a D-Bus uint32, which the client must pass back as the
        // replaces id on its next Notify.
        connection.send(message.createReply(QVariant::fromValue(id)));
        return true;
    }
    // Returns a copy taken under the lock, so the test can inspect it while further calls arrive.
    std::vector<QList<QVariant>> Calls() const
    {
        const std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    // Fresh ids count up from here, so the first new notification is given 41, which the first
    // test expects.
    quint32 lastId_ = 40;
    mutable std::mutex mutex_;
    std::vector<QList<QVariant>> calls_;
};

// The service on its own connection, answering on its own thread while the caller blocks.
class DesktopNotificationsTest : public testing::Test {
protected:
    // Needs the session bus that dbus-run-session provides. The service is moved to thread_ before
    // the thread starts, so it can answer while Show blocks the test thread. It is registered on
    // the separate named connection bus_, so the client reaches it over the bus. The object is
    // registered before the name, so the name never becomes visible without the object.
    void SetUp() override
    {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "no session bus: run under dbus-run-session";
        service_.moveToThread(&thread_);
        thread_.start();
        ASSERT_TRUE(bus_.isConnected());
        ASSERT_TRUE(bus_.registerVirtualObject(QString::fromLatin1(kPath), &service_));
        ASSERT_TRUE(bus_.registerService(QString::fromLatin1(kService)));
    }
    // Undoes SetUp in reverse. The name goes first, then the object, then the named connection,
    // and only then is the service thread stopped and joined.
    void TearDown() override
    {
        bus_.unregisterService(QString::fromLatin1(kService));
        bus_.unregisterObject(QString::fromLatin1(kPath));
        QDBusConnection::disconnectFromBus(bus_.name());
        thread_.quit();
        thread_.wait();
    }

    // Declared before service_, so it is destroyed after the service it runs.
    QThread thread_;
    StandInService service_;
    QDBusConnection bus_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stand-in"));
};

// The second Show must pass the id the service returned for the first as its replaces argument, so
// the desktop keeps a single notification.
TEST_F(DesktopNotificationsTest, EachNotificationReplacesTheOneBefore)
{
    QtDesktopNotifications notifications(QStringLiteral("Tarvik"), QStringLiteral("io.example.tarvik"));
    ASSERT_TRUE(notifications.Show(QStringLiteral("DPI-3"), QStringLiteral("1600 DPI"), 1500));
    ASSERT_TRUE(notifications.Show(QStringLiteral("DPI-4"), QStringLiteral("3200 DPI"), 1500));

    const std::vector<QList<QVariant>> calls = service_.Calls();
    ASSERT_EQ(calls.size(), 2u);
    const QList<QVariant>& first = calls[0];
    // Notify takes eight arguments: application name, replaces id, icon, summary, body, actions,
    // hints and timeout. The actions at index 5 are not checked.
    ASSERT_EQ(first.size(), 8);
    EXPECT_EQ(first[0].toString(), QStringLiteral("Tarvik"));
    EXPECT_EQ(first[1].toUInt(), 0u); // replaces nothing
    EXPECT_EQ(first[2].toString(), QStringLiteral("io.example.tarvik")); // the icon of the desktop entry
    EXPECT_EQ(first[3].toString(), QStringLiteral("DPI-3"));
    EXPECT_EQ(first[4].toString(), QStringLiteral("1600 DPI"));
    EXPECT_EQ(first[7].toInt(), 1500);
    // The hints dictionary (a{sv}) arrives wrapped in a QDBusArgument, so it has to be
    // demarshalled with qdbus_cast before it can be read as a map.
    const QVariantMap hints = qdbus_cast<QVariantMap>(first[6]);
    EXPECT_EQ(hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("io.example.tarvik"));
    EXPECT_TRUE(hints.value(QStringLiteral("transient")).toBool());
    EXPECT_EQ(calls[1][1].toUInt(), 41u); // the id the service gave the first one
    EXPECT_EQ(calls[1][3].toString(), QStringLiteral("DPI-4"));
}

// Only the bus name is dropped; the object stays registered. Show then finds no service, must
// return false, and the service must record no call.
TEST_F(DesktopNotificationsTest, WithoutTheServiceNothingIsShown)
{
    bus_.unregisterService(QString::fromLatin1(kService));
    QtDesktopNotifications notifications(QStringLiteral("Tarvik"), QStringLiteral("io.example.tarvik"));
    EXPECT_FALSE(notifications.Show(QStringLiteral("DPI-3"), QStringLiteral("1600 DPI"), 1500));
    EXPECT_TRUE(service_.Calls().empty());
}

} // namespace
} // namespace tarvik
