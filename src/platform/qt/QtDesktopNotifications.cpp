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

QtDesktopNotifications::QtDesktopNotifications(QString appName, QString iconName)
    : appName_(std::move(appName)), iconName_(std::move(iconName))
{
}

bool QtDesktopNotifications::show(const QString& summary, const QString& body, int timeoutMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                                       QString::fromLatin1(kInterface), QString::fromLatin1(kNotify));
    // Transient: a passing state, not kept in the desktop's notification history.
    const QVariantMap hints{{QStringLiteral("transient"), true}, {QStringLiteral("category"), QStringLiteral("device")}};
    call << appName_ << lastId_ << iconName_ << summary << body << QStringList() << hints << qint32(timeoutMs);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        logError(LogArea::Ui, "desktop notification: " + reply.errorMessage().toStdString());
        return false;
    }
    lastId_ = reply.arguments().constFirst().toUInt();
    return true;
}

} // namespace tarvik
