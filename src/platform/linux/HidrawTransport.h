#pragma once

#include "platform/HidTransport.h"

#include <memory>

namespace tarvik {

class HidrawMonitor;

// HID on Linux: the hidraw nodes udev knows, one interface per top-level collection of a node's
// report descriptor (as Windows lists them), vendor and product from the HID device above the
// node. An open refused for lack of permission fails at once (PermissionDenied); when the node has
// just arrived, the watching sink hears of an arrival again a little later, so that the open is
// tried again once udev may have granted the access right.
class HidrawTransport final : public HidTransport {
public:
    HidrawTransport();
    ~HidrawTransport() override;

    std::vector<HidInterfaceInfo> Enumerate() override;
    HidOpenResult Open(const std::string& path) override;
    void Watch(HidPresenceSink& sink) override;
    void StopWatching() override;

private:
    std::unique_ptr<HidrawMonitor> monitor_;
};

} // namespace tarvik
