#pragma once

#include "platform/HidTransport.h"

#include <memory>

namespace tarvik {

class HidrawMonitor;

// HID on Linux: the hidraw nodes udev knows, one interface per top-level collection of a node's
// report descriptor (as Windows lists them), vendor and product from the HID device above the
// node. Opening retries a node whose access rights have not arrived yet, and reports
// PermissionDenied when they never do.
class HidrawTransport final : public HidTransport {
public:
    HidrawTransport();
    ~HidrawTransport() override;

    std::vector<HidInterfaceInfo> enumerate() override;
    HidOpenResult open(const std::string& path) override;
    void watch(HidPresenceSink& sink) override;
    void stopWatching() override;

private:
    std::unique_ptr<HidrawMonitor> monitor_;
};

} // namespace tarvik
