#pragma once

#include "platform/WindowHost.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tarvik {

// One HID interface as the system lists it: one top-level collection of a device, as Windows
// counts them. Report lengths are those of the largest report of each kind plus the report-ID byte
// that every report buffer starts with, so 32-byte reports behind a report ID give length 33; 0
// when the interface has no report of that kind.
struct HidInterfaceInfo {
    std::string path;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    int inputReportLength = 0;
    int featureReportLength = 0;
};

enum class HidOpenError { None, NotFound, PermissionDenied, Failed };

struct HidAttributes {
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
};

// An open HID interface. Byte 0 of every report buffer is the report ID.
class HidDevice {
public:
    virtual ~HidDevice() = default;
    // Vendor and product of the device behind the handle now; zeros when it cannot be asked.
    [[nodiscard]] virtual HidAttributes attributes() = 0;
    [[nodiscard]] virtual bool sendFeatureReport(std::span<const std::uint8_t> report) = 0;
    // Fills the buffer with the feature report whose ID is in byte 0.
    [[nodiscard]] virtual bool getFeatureReport(std::span<std::uint8_t> report) = 0;
    // Blocks until an input report arrives; returns its length, or -1 when reading failed, the
    // device went away or cancelRead() was called.
    [[nodiscard]] virtual int readInputReport(std::span<std::uint8_t> buffer) = 0;
    // Makes a blocked readInputReport() return -1; safe from any thread.
    virtual void cancelRead() = 0;
};

struct HidOpenResult {
    std::unique_ptr<HidDevice> device; // null on failure
    HidOpenError error = HidOpenError::None;
};

// Device-change events delivered to the watching window (wParam of its device-change message).
namespace DeviceChange {
inline constexpr WParam Arrival = 0x8000;
inline constexpr WParam RemoveComplete = 0x8004;
} // namespace DeviceChange

class HidTransport {
public:
    virtual ~HidTransport() = default;
    // The HID interfaces present now; an interface's position is its member index.
    virtual std::vector<HidInterfaceInfo> enumerate() = 0;
    virtual HidOpenResult open(const std::string& path) = 0;
    // From now on, HID interfaces arriving and leaving are posted to the window as the message with
    // wParam a DeviceChange event.
    virtual void watch(WindowHost& host, WindowId window, std::uint32_t message) = 0;
};

} // namespace tarvik
