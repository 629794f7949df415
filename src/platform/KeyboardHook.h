#pragma once

#include "platform/KeyboardHookSink.h"
#include "platform/WindowHost.h"

namespace tarvik {

// Sees every key press and release on the desktop while started and hands each to the sink, on
// the user-interface thread: through the queue of the window given at start, in order with the
// messages posted to it, and no more once that window is gone.
class KeyboardHook {
public:
    static constexpr LParam kKeyUpFlag = LParam(1) << 31;
    static constexpr LParam kTimeMask = 0x7FFFFFFF;

    virtual ~KeyboardHook() = default;
    // Both the window and the sink must outlive the capture (until stop, or a start for another).
    [[nodiscard]] virtual bool Start(WindowId window, KeyboardHookSink& sink) = 0;
    virtual void Stop() = 0;

protected:
    // Hands the key to the sink from the window's queue.
    static void PostKey(WindowHost& host, WindowId window, KeyboardHookSink& sink, int virtualKey, LParam event)
    {
        host.PostTask(window, [&sink, virtualKey, event] { sink.OnHookKey(virtualKey, event); });
    }
};

} // namespace tarvik
