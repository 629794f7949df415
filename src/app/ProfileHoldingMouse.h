#pragma once

#include "device/virtual/VirtualMouse.h"
#include "platform/HidTransport.h"

namespace tarvik {

// The demo's virtual mouse as the program reaches it. A real mouse last configured by the program
// holds the current profile, so the virtual one does too: when the program first looks for HID
// devices (after it has read its settings), the mouse is given the frames of the current profile
// as if an earlier run had sent them; they are not recorded as received. The mouse must outlive
// this transport.
class ProfileHoldingMouse final : public HidTransport {
public:
    explicit ProfileHoldingMouse(VirtualMouse& mouse) : mouse_(mouse) {}

    std::vector<HidInterfaceInfo> Enumerate() override;
    HidOpenResult Open(const std::string& path) override { return mouse_.Open(path); }
    void Watch(HidPresenceSink& sink) override { mouse_.Watch(sink); }
    void StopWatching() override { mouse_.StopWatching(); }

private:
    VirtualMouse& mouse_;
    bool holdsProfile_ = false;
};

} // namespace tarvik
