#pragma once

#include "platform/TrayIcon.h"
#include "platform/qt/DesktopIdentity.h"

#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace tarvik {

class QtDBusMenu;
class QtStatusNotifierItem;
class QtWindowHost;

// The tray icon as the desktop takes it: a StatusNotifierItem with its menu exported over D-Bus
// where a watcher runs on the session bus (KDE, GNOME's AppIndicator extension, Wayland panels),
// else Qt's icon in an XEmbed notification area with a menu Qt draws. Its name and tooltip title
// are the program's name, its icon the theme's icon of the app id (with the program's own picture
// for hosts whose theme lacks it).
class QtTrayIcon final : public TrayIcon {
public:
    QtTrayIcon(QtWindowHost& host, DesktopIdentity identity);
    ~QtTrayIcon() override;
    bool Add(WindowId window, int iconId, std::uint32_t callbackMessage, int iconResource,
             const std::u16string& tooltip, const TrayMenu& menu) override;
    void Remove() override;
    bool IsAdded() const override;
    void SetTooltip(const std::u16string& tooltip) override;
    // The menu Qt draws follows the program's UI scale.
    void SetUiScale(float scale) { uiScale_ = scale; }

private:
    bool AddStatusNotifierItem(int iconResource, const TrayMenu& menu);
    bool AddSystemTrayIcon(int iconResource);
    void BuildMenu(const TrayMenu& menu);
    void Deliver(LParam event);

    QtWindowHost& host_;
    DesktopIdentity identity_;
    float uiScale_ = 1.0f;
    WindowId window_ = kNoWindow;
    int iconId_ = 0;
    std::uint32_t callbackMessage_ = 0;
    std::uint32_t commandMessage_ = 0;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QtDBusMenu> dbusMenu_;
    std::unique_ptr<QtStatusNotifierItem> item_;
    std::unique_ptr<QSystemTrayIcon> icon_;
};

} // namespace tarvik
