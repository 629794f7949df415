#pragma once

#include "platform/WindowHost.h"

#include <cstdint>

namespace tarvik {

// Makes sure one copy of the program runs per user session.
class SingleInstance {
public:
    virtual ~SingleInstance() = default;
    // Claims the instance. True for the first copy; false when another copy holds it. A claim left
    // behind by a copy that died does not count.
    [[nodiscard]] virtual bool claim() = 0;
    // From the first copy: once its main window exists, an activation from another copy arrives
    // there as the given message (wParam 0, lParam 0).
    virtual void listen(WindowId window, std::uint32_t activationMessage) = 0;
    // From a later copy: delivers the activation to the first copy's window and waits until it was
    // handled. False when no window is listening yet.
    virtual bool activateRunning() = 0;
};

} // namespace tarvik
