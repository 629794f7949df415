#include "platform/linux/DisplayCheck.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace tarvik {

bool displayAvailable()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return true;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XCloseDisplay(display);
    return true;
}

} // namespace tarvik
