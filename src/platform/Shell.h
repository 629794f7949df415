#pragma once

#include <string>

namespace tarvik {

// Starting other programs of the desktop. Neither call goes through a command shell.
class Shell {
public:
    virtual ~Shell() = default;
    // Opens an address with the desktop's default handler; false when nothing could be started.
    virtual bool openUrl(const std::u16string& url) = 0;
    // Starts the desktop's own mouse settings; false when none could be started.
    virtual bool openMouseSettings() = 0;
};

} // namespace tarvik
