#pragma once

#include "platform/WindowHost.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tarvik {

// A request line from a later copy (without its line end): the answer to send back, or nothing to
// refuse the request.
using InstanceRequestHandler = std::function<std::optional<std::string>(const std::string& request)>;

// Makes sure one copy of the program runs per user session.
class SingleInstance {
public:
    virtual ~SingleInstance() = default;
    // Claims the instance. True for the first copy; false when another copy holds it. A claim left
    // behind by a copy that died does not count.
    [[nodiscard]] virtual bool Claim() = 0;
    // From the first copy: once its main window exists, an activation from another copy arrives
    // there as the given message (wParam 0, lParam 0), and any other request goes to onRequest on
    // the UI thread.
    virtual void Listen(WindowId window, std::uint32_t activationMessage, InstanceRequestHandler onRequest) = 0;
    // From a later copy: delivers the activation to the first copy's window and waits until it was
    // handled. False when no window is listening yet.
    virtual bool ActivateRunning() = 0;
};

} // namespace tarvik
