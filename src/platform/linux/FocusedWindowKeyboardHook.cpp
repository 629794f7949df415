/*
 * Turns key events from the program's own window into the messages the global capture posts: a
 * virtual key mapped from the X keycode, with the event time and a key-up flag packed into the
 * info value.
 */
#include "platform/linux/FocusedWindowKeyboardHook.h"

#include "platform/linux/X11Keycodes.h"

namespace tarvik {

bool FocusedWindowKeyboardHook::Start(WindowId window, KeyboardHookSink& sink)
{
    window_ = window;
    sink_ = &sink;
    return true;
}

void FocusedWindowKeyboardHook::KeyEvent(int x11Keycode, int virtualKey, bool release, bool autoRepeat,
                                         std::uint64_t timestampMs)
{
    if (window_ == kNoWindow || autoRepeat)
        return;
    const int vk = x11Keycode != 0 ? VirtualKeyOfX11Keycode(x11Keycode) : virtualKey;
    if (vk == 0)
        return;
    // Only the time bits under kTimeMask are kept, so the value wraps around.
    LParam info = LParam(timestampMs & std::uint64_t(kTimeMask));
    if (release)
        info |= kKeyUpFlag;
    PostKey(host_, window_, *sink_, vk, info);
}

} // namespace tarvik
