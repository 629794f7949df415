#pragma once

#include <string>

namespace tarvik {

// Starting other programs of the desktop. Neither call goes through a command shell.
class Shell {
public:
    virtual ~Shell() = default;
    // Opens an address with the desktop's default handler; false when nothing could be started.
    virtual bool OpenUrl(const std::u16string& url) = 0;
    // Starts the desktop's own mouse settings; false when none could be started.
    virtual bool OpenMouseSettings() = 0;
    // Shows a desktop notification that takes the place of the one this program showed last (if it
    // is still there) and goes away by itself after timeoutMs. False when the desktop has no
    // notification service.
    virtual bool ShowNotification(const std::u16string& summary, const std::u16string& body, int timeoutMs) = 0;
    // Puts the text on the desktop's clipboard, for the user to paste elsewhere.
    virtual void CopyToClipboard(const std::u16string& text) = 0;
};

} // namespace tarvik
