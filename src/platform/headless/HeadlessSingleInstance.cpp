#include "platform/headless/HeadlessSingleInstance.h"

#include "platform/WindowHost.h"

namespace tarvik {

HeadlessSingleInstance::~HeadlessSingleInstance()
{
    if (owner_)
        registry_ = {};
}

bool HeadlessSingleInstance::claim()
{
    if (registry_.claimed)
        return false;
    registry_.claimed = owner_ = true;
    return true;
}

void HeadlessSingleInstance::listen(WindowId window, std::uint32_t activationMessage)
{
    registry_.listenerHost = &host_;
    registry_.listenerWindow = window;
    registry_.activationMessage = activationMessage;
}

bool HeadlessSingleInstance::activateRunning()
{
    if (!registry_.listenerHost || !registry_.listenerHost->isWindow(registry_.listenerWindow))
        return false;
    registry_.listenerHost->send(registry_.listenerWindow, registry_.activationMessage, 0, 0);
    return true;
}

} // namespace tarvik
