#pragma once

#include <QString>

#include <cstdint>

namespace tarvik {

// Desktop notifications through the session bus's notification service
// (org.freedesktop.Notifications): each one takes the place of the one shown before it.
class QtDesktopNotifications {
public:
    // appName and iconName go with every notification (the icon by its theme name).
    QtDesktopNotifications(QString appName, QString iconName);

    // False when there is no session bus or no service answered in time.
    [[nodiscard]] bool show(const QString& summary, const QString& body, int timeoutMs);

private:
    QString appName_;
    QString iconName_;
    std::uint32_t lastId_ = 0; // the service's id of the last notification; 0: none
};

} // namespace tarvik
