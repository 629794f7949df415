#pragma once

#include "platform/TrayIcon.h"

#include <deque>
#include <optional>

namespace tarvik {

class WindowHost;

// A tray icon that tests click; its menu answers from a script (no answer: dismissed).
class HeadlessTrayIcon final : public TrayIcon {
public:
    explicit HeadlessTrayIcon(WindowHost& host) : host_(host) {}
    bool add(WindowId window, int iconId, std::uint32_t callbackMessage, int iconResource,
             const std::u16string& tooltip) override;
    void remove() override { added_ = false; }
    bool isAdded() const override { return added_; }
    void setTooltip(const std::u16string& tooltip) override { tooltip_ = tooltip; }
    int popupMenu(WindowId window, const std::vector<MenuItem>& items) override;

    const std::u16string& tooltip() const { return tooltip_; }
    // What a StatusNotifierItem host reports for any left click.
    void click();
    void doubleClick();
    // A desktop without a notification area.
    void setAvailable(bool available) { available_ = available; }
    void rightClick();
    void answerMenu(int command) { menuAnswers_.push_back(command); }
    const std::optional<std::vector<MenuItem>>& lastMenu() const { return lastMenu_; }

private:
    void deliver(LParam event);
    WindowHost& host_;
    bool added_ = false;
    bool available_ = true;
    WindowId window_ = kNoWindow;
    int iconId_ = 0;
    std::uint32_t callbackMessage_ = 0;
    std::u16string tooltip_;
    std::deque<int> menuAnswers_;
    std::optional<std::vector<MenuItem>> lastMenu_;
};

} // namespace tarvik
