/*
 * Copies that share one registry act as one single-instance lock. Claim takes the registry's flag,
 * and Listen stores the listener's host, window, message and handler there. A later copy's
 * ActivateRunning or SendRequest then reaches that listener while its window still exists.
 */
#include "platform/headless/HeadlessSingleInstance.h"

#include "platform/WindowHost.h"

namespace tarvik {

HeadlessSingleInstance::~HeadlessSingleInstance()
{
    // The destruction of the claiming copy resets the whole registry, freeing the claim and
    // forgetting any listener.
    if (owner_)
        registry_ = {};
}

bool HeadlessSingleInstance::Claim()
{
    if (registry_.claimed)
        return false;
    registry_.claimed = owner_ = true;
    return true;
}

void HeadlessSingleInstance::Listen(WindowId window, std::uint32_t activationMessage, InstanceRequestHandler onRequest)
{
    registry_.listenerHost = &host_;
    registry_.listenerWindow = window;
    registry_.activationMessage = activationMessage;
    registry_.onRequest = std::move(onRequest);
}

bool HeadlessSingleInstance::ActivateRunning()
{
    if (!registry_.listenerHost || !registry_.listenerHost->IsWindow(registry_.listenerWindow))
        return false;
    // Sent synchronously, so the listener's handler has run by the time this returns true.
    registry_.listenerHost->Send(registry_.listenerWindow, registry_.activationMessage, 0, 0);
    return true;
}

std::optional<std::string> HeadlessSingleInstance::SendRequest(const std::string& request)
{
    if (!registry_.listenerHost || !registry_.listenerHost->IsWindow(registry_.listenerWindow) || !registry_.onRequest)
        return std::nullopt;
    return registry_.onRequest(request);
}

} // namespace tarvik
