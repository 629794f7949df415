#pragma once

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
    [[nodiscard]] virtual HidAttributes Attributes() = 0;
    [[nodiscard]] virtual bool SendFeatureReport(std::span<const std::uint8_t> report) = 0;
    // Fills the buffer with the feature report whose ID is in byte 0.
    [[nodiscard]] virtual bool GetFeatureReport(std::span<std::uint8_t> report) = 0;
    // Blocks until an input report arrives; returns its length, or -1 when reading failed, the
    // device went away or CancelRead() was called.
    [[nodiscard]] virtual int ReadInputReport(std::span<std::uint8_t> buffer) = 0;
    // Makes a blocked ReadInputReport() return -1; safe from any thread.
    virtual void CancelRead() = 0;
};

struct HidOpenResult {
    std::unique_ptr<HidDevice> device; // null on failure
    HidOpenError error = HidOpenError::None;
};

// An interface of some HID device arrived or was removed.
enum class HidPresenceChange { Arrived, Removed };

// Where a transport reports HID interfaces arriving and leaving. Called on any thread (a real
// transport calls from a thread of its own): an implementation hands the change to the
// user-interface thread.
class HidPresenceSink {
public:
    virtual ~HidPresenceSink() = default;
    virtual void HidPresenceChanged(HidPresenceChange change) = 0;
};

class HidTransport {
public:
    virtual ~HidTransport() = default;
    // The HID interfaces present now; an interface's position is its member index.
    virtual std::vector<HidInterfaceInfo> Enumerate() = 0;
    virtual HidOpenResult Open(const std::string& path) = 0;
    // From now on, until StopWatching() or the next Watch(), HID interfaces arriving and leaving are
    // reported to the sink, which must stay alive until then.
    virtual void Watch(HidPresenceSink& sink) = 0;
    // Reports nothing more; when this returns, the last sink is no longer called.
    virtual void StopWatching() = 0;
};

} // namespace tarvik
