#pragma once

#include "platform/HidTransport.h"

namespace tarvik {

// An open hidraw node. Feature reports go through the hidraw feature ioctls; input reports come
// from read(), waiting in poll() beside an eventfd that CancelRead() signals, so a reader blocked
// here can always be released.
class HidrawDevice final : public HidDevice {
public:
    // Takes ownership of both descriptors.
    HidrawDevice(int fd, int cancelFd);
    ~HidrawDevice() override;
    HidrawDevice(const HidrawDevice&) = delete;
    HidrawDevice& operator=(const HidrawDevice&) = delete;

    HidAttributes Attributes() override;
    // A transfer of fewer bytes than the report is a failure.
    bool SendFeatureReport(std::span<const std::uint8_t> report) override;
    bool GetFeatureReport(std::span<std::uint8_t> report) override;
    int ReadInputReport(std::span<std::uint8_t> buffer) override;
    void CancelRead() override;

private:
    int fd_;
    int cancelFd_;
};

} // namespace tarvik
