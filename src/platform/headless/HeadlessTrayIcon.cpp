#include "platform/headless/HeadlessTrayIcon.h"

namespace tarvik {

bool HeadlessTrayIcon::add(WindowId window, int iconId, std::uint32_t callbackMessage, int,
                           const std::u16string& tooltip)
{
    added_ = true;
    window_ = window;
    iconId_ = iconId;
    callbackMessage_ = callbackMessage;
    tooltip_ = tooltip;
    return available_;
}

void HeadlessTrayIcon::deliver(LParam event)
{
    if (added_)
        host_.send(window_, callbackMessage_, WParam(iconId_), event);
}

void HeadlessTrayIcon::click() { deliver(TrayEvent::LeftClick); }

void HeadlessTrayIcon::doubleClick() { deliver(TrayEvent::LeftDoubleClick); }

void HeadlessTrayIcon::rightClick() { deliver(TrayEvent::RightButtonUp); }

int HeadlessTrayIcon::popupMenu(WindowId, const std::vector<MenuItem>& items)
{
    lastMenu_ = items;
    if (menuAnswers_.empty())
        return 0;
    const int command = menuAnswers_.front();
    menuAnswers_.pop_front();
    return command;
}

} // namespace tarvik
