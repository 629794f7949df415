#pragma once

#include "platform/SingleInstance.h"

namespace tarvik {

class WindowHost;

// What the copies of one headless "session" share: who holds the instance and who listens.
struct HeadlessInstanceRegistry {
    bool claimed = false;
    WindowHost* listenerHost = nullptr;
    WindowId listenerWindow = kNoWindow;
    std::uint32_t activationMessage = 0;
    InstanceRequestHandler onRequest;
};

class HeadlessSingleInstance final : public SingleInstance {
public:
    HeadlessSingleInstance(HeadlessInstanceRegistry& registry, WindowHost& host) : registry_(registry), host_(host) {}
    ~HeadlessSingleInstance() override;
    bool Claim() override;
    void Listen(WindowId window, std::uint32_t activationMessage, InstanceRequestHandler onRequest) override;
    bool ActivateRunning() override;
    // What a later copy's request gets from the listening copy; nothing when none listens or it
    // refused the request.
    std::optional<std::string> SendRequest(const std::string& request);

private:
    HeadlessInstanceRegistry& registry_;
    WindowHost& host_;
    bool owner_ = false;
};

} // namespace tarvik
