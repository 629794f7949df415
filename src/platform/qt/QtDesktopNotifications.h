#pragma once

#include <QString>

#include <cstdint>

namespace tarvik {

// Desktop notifications through the session bus's notification service
// (org.freedesktop.Notifications): each one takes the place of the one shown before it.
class QtDesktopNotifications {
public:
    // Every notification names the program (appName) and its desktop entry (appId), whose icon of
    // that name in the icon theme it shows.
    QtDesktopNotifications(QString appName, QString appId);

    // False when there is no session bus or no service answered in time.
    [[nodiscard]] bool Show(const QString& summary, const QString& body, int timeoutMs);

private:
    QString appName_;
    QString appId_;
    std::uint32_t lastId_ = 0; // the service's id of the last notification; 0: none
};

} // namespace tarvik
