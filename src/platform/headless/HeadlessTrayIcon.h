#pragma once

#include "platform/TrayIcon.h"

#include <deque>
#include <optional>

namespace tarvik {

class WindowHost;

// A tray icon that tests click; a right click shows its standing menu, from which a scripted
// answer is chosen (no answer: the menu is dismissed).
class HeadlessTrayIcon final : public TrayIcon {
public:
    explicit HeadlessTrayIcon(WindowHost& host) : host_(host) {}
    bool Add(WindowId window, int iconId, std::uint32_t callbackMessage, int iconResource,
             const std::u16string& tooltip, const TrayMenu& menu) override;
    void Remove() override { added_ = false; }
    bool IsAdded() const override { return added_; }
    void SetTooltip(const std::u16string& tooltip) override { tooltip_ = tooltip; }

    const std::u16string& Tooltip() const { return tooltip_; }
    // What a StatusNotifierItem host reports for any left click.
    void Click();
    void DoubleClick();
    // A desktop without a notification area.
    void SetAvailable(bool available) { available_ = available; }
    // Shows the menu; the next scripted answer, when the menu has a row of that command, is chosen
    // (its message is posted to the window).
    void RightClick();
    void AnswerMenu(int command) { menuAnswers_.push_back(command); }
    // The rows the last right click showed.
    const std::optional<std::vector<MenuItem>>& LastMenu() const { return lastMenu_; }

private:
    void Deliver(LParam event);
    WindowHost& host_;
    bool added_ = false;
    bool available_ = true;
    WindowId window_ = kNoWindow;
    int iconId_ = 0;
    std::uint32_t callbackMessage_ = 0;
    std::u16string tooltip_;
    TrayMenu menu_;
    std::deque<int> menuAnswers_;
    std::optional<std::vector<MenuItem>> lastMenu_;
};

} // namespace tarvik
