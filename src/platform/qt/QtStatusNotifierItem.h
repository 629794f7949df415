#pragma once

#include "platform/qt/QtDBusObject.h"

#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QIcon>
#include <QPoint>

#include <functional>

namespace tarvik {

// What a StatusNotifierItem shows and how it answers its host.
struct StatusNotifierItemLook {
    QString id;       // the item's name to the host, the same in every session
    QString title;    // what the host names it by
    QString iconName; // the icon's name in the desktop's icon theme
    QIcon icon;       // the same picture, for hosts whose theme does not have it
    QDBusObjectPath menu;
    std::function<void()> activate;                // a (left) click
    std::function<void(QPoint)> contextMenu;       // a host that asks the item to show its menu itself
};

// The program's icon in a notification area of the StatusNotifierItem kind (KDE, GNOME with the
// AppIndicator extension, Wayland panels): an object at /StatusNotifierItem under a bus name of
// its own, made known to the org.kde.StatusNotifierWatcher; again whenever a watcher comes up
// anew (a panel restarted). Clicks are handed on after their calls were answered.
class QtStatusNotifierItem final : public QtDBusObject {
public:
    QtStatusNotifierItem(QDBusConnection bus, StatusNotifierItemLook look);
    ~QtStatusNotifierItem() override;
    // Whether a watcher runs on the bus, which is what decides that items are shown this way.
    [[nodiscard]] static bool WatcherPresent(QDBusConnection& bus);
    // Takes the bus name and asks the watcher to show the item; false when the object or the name
    // could not be had. The watcher's answer is not waited for: a watcher may ask the item for
    // its properties before it answers.
    [[nodiscard]] bool RegisterWithWatcher();
    // Whether a host shows the items the watcher keeps.
    [[nodiscard]] bool HostPresent();
    const QString& ServiceName() const { return serviceName_; }
    void SetToolTip(const QString& title, const QString& text);

private:
    QVariantMap Properties() const override;
    QString InterfaceXml() const override;
    void Call(const QDBusMessage& message) override;
    void SendRegistration();

    StatusNotifierItemLook look_;
    QVariant pixmaps_; // the icon as IconPixmap gives it
    QString serviceName_;
    QString toolTipTitle_;
    QString toolTipText_;
    QDBusServiceWatcher watcher_;
    bool serviceTaken_ = false;
};

} // namespace tarvik
