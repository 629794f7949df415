#include "platform/qt/QtDesktopNotifications.h"

#include "platform/Log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace tarvik {

namespace {

constexpr char kService[] = "org.freedesktop.Notifications";
constexpr char kPath[] = "/org/freedesktop/Notifications";
constexpr char kInterface[] = "org.freedesktop.Notifications";
constexpr char kNotify[] = "Notify";
// The UI thread waits for the id; a service that takes longer is treated as absent.
constexpr int kCallTimeoutMs = 1000;

} // namespace

QtDesktopNotifications::QtDesktopNotifications(QString appName, QString appId)
    : appName_(std::move(appName)), appId_(std::move(appId))
{
}

bool QtDesktopNotifications::Show(const QString& summary, const QString& body, int timeoutMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                                       QString::fromLatin1(kInterface), QString::fromLatin1(kNotify));
    // Transient: a passing state, not kept in the desktop's notification history. The desktop
    // entry lets the desktop group the notifications under the program and apply its settings.
    const QVariantMap hints{{QStringLiteral("transient"), true},
                            {QStringLiteral("category"), QStringLiteral("device")},
                            {QStringLiteral("desktop-entry"), appId_}};
    call << appName_ << lastId_ << appId_ << summary << body << QStringList() << hints << qint32(timeoutMs);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        LogError(LogArea::Ui, "desktop notification: " + reply.errorMessage().toStdString());
        return false;
    }
    lastId_ = reply.arguments().constFirst().toUInt();
    return true;
}

} // namespace tarvik
