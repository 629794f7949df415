/*
 * Add stores the window, icon id, callback message, tooltip and menu, and marks the icon added
 * even when availability makes it return false. Clicks are sent synchronously as the callback
 * message, with the icon id as wParam.
 */
#include "platform/headless/HeadlessTrayIcon.h"

#include <algorithm>

namespace tarvik {

bool HeadlessTrayIcon::Add(WindowId window, int iconId, std::uint32_t callbackMessage, int,
                           const std::u16string& tooltip, const TrayMenu& menu)
{
    added_ = true;
    window_ = window;
    iconId_ = iconId;
    callbackMessage_ = callbackMessage;
    tooltip_ = tooltip;
    menu_ = menu;
    return available_;
}

void HeadlessTrayIcon::Deliver(LParam event)
{
    if (added_)
        host_.Send(window_, callbackMessage_, WParam(iconId_), event);
}

void HeadlessTrayIcon::Click()
{
    Deliver(TrayEvent::LeftClick);
}

void HeadlessTrayIcon::DoubleClick()
{
    Deliver(TrayEvent::LeftDoubleClick);
}

void HeadlessTrayIcon::RightClick()
{
    if (!added_)
        return;
    // The menu counts as shown before any answer is looked at, so LastMenu is set even when the
    // menu is dismissed.
    lastMenu_ = menu_.items;
    if (menuAnswers_.empty())
        return;
    const int command = menuAnswers_.front();
    menuAnswers_.pop_front();
    // A command of 0, or one with no matching row, is dropped. A listed one is posted, so it runs
    // only when the queue is drained.
    const bool listed = command != 0 && std::any_of(menu_.items.begin(), menu_.items.end(),
                                                    [command](const MenuItem& row) { return row.command == command; });
    if (listed)
        host_.Post(window_, menu_.commandMessage, WParam(command), 0);
}

} // namespace tarvik
