#pragma once

#include <cstdint>

namespace tarvik {

// The time of the user-interface thread: what code that only paces itself and reads the time needs
// of the window host. Called on the user-interface thread only.
class UiClock {
public:
    virtual ~UiClock() = default;

    // Blocks the user-interface thread: no timer fires and no queued message is handled meanwhile;
    // timers that came due fire once afterwards, in due order.
    virtual void Sleep(int milliseconds) = 0;
    // Milliseconds on the host's clock (monotonic).
    virtual std::int64_t Now() const = 0;
};

} // namespace tarvik
