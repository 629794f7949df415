#pragma once

#include "platform/TrayIcon.h"

#include <memory>

class QSystemTrayIcon;

namespace tarvik {

class QtWindowHost;

class QtTrayIcon final : public TrayIcon {
public:
    explicit QtTrayIcon(QtWindowHost& host);
    ~QtTrayIcon() override;
    bool add(WindowId window, int iconId, std::uint32_t callbackMessage, int iconResource,
             const std::u16string& tooltip) override;
    void remove() override;
    bool isAdded() const override;
    void setTooltip(const std::u16string& tooltip) override;
    int popupMenu(WindowId window, const std::vector<MenuItem>& items) override;

private:
    QtWindowHost& host_;
    std::unique_ptr<QSystemTrayIcon> icon_;
};

} // namespace tarvik
