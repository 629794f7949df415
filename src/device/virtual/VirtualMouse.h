#pragma once

#include "device/DeviceConstants.h"
#include "device/FeatureReport.h"
#include "platform/HidTransport.h"
#include "platform/UiClock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarvik {

// A frame as the mouse received it.
struct ReceivedFrame {
    std::int64_t timeMs = 0; // the clock's time when it arrived
    DeviceIdentity via = DeviceIdentity::Cable;
    FeatureReport bytes{};
    bool wellFormed = false;
};

// A model of the mouse behind the HID transport, for tests and the demo program. It can be plugged
// in by cable and through its receiver; each identity lists an input interface (33-byte input
// reports) and a feature interface (33-byte feature reports). It records every frame with the
// clock's time, keeps the settings and macros it was sent (the receiver relays them only while the
// mouse is linked), answers the status query as it is told, and sends the DPI/polling
// notification when its buttons are pressed. Plugging and unplugging are reported to the watching
// sink, on the thread that plugs. A freshly made mouse is plugged in nowhere.
//
// Everything is called on the user-interface thread, except the reads of its input interfaces,
// which any thread may do. Handles stay valid (and fail) after the mouse is gone.
class VirtualMouse final : public HidTransport {
public:
    explicit VirtualMouse(const UiClock& clock);
    ~VirtualMouse() override;
    VirtualMouse(const VirtualMouse&) = delete;
    VirtualMouse& operator=(const VirtualMouse&) = delete;

    // --- HidTransport
    std::vector<HidInterfaceInfo> Enumerate() override;
    HidOpenResult Open(const std::string& path) override;
    void Watch(HidPresenceSink& sink) override;
    void StopWatching() override;

    // --- plugging: each identity comes back under new paths, as device nodes do
    void Plug(DeviceIdentity identity);
    // Every handle of the identity fails from now on; blocked reads return.
    void Unplug(DeviceIdentity identity);
    [[nodiscard]] bool Plugged(DeviceIdentity identity) const;
    [[nodiscard]] std::string InputPath(DeviceIdentity identity) const;
    [[nodiscard]] std::string FeaturePath(DeviceIdentity identity) const;

    // --- what else the system lists
    // Interfaces of other devices, listed before the mouse's own; they open but answer nothing.
    void SetOtherInterfaces(std::vector<HidInterfaceInfo> interfaces);
    // The input interfaces also claim 33-byte feature reports.
    void SetInputInterfaceHasFeatureReport(bool both);

    // --- what the status reply says
    void SetTag(std::string tag);
    void SetSensorId(std::uint8_t id);
    void SetBattery(std::uint8_t percent);
    void SetChargeByte(std::uint8_t charge);
    void SetLinked(bool linked);

    // --- faults on demand
    // The next `count` replies to a status query carry no data (byte 6 = 0).
    void AnswerEmptyStatus(int count);
    // While silent, every reply to a status query carries no data, as from a mouse that has stopped
    // answering.
    void SetSilent(bool silent);
    void FailSends(int count);
    void FailGets(int count);
    // Opening any of the mouse's interfaces fails for lack of permission.
    void SetAccessDenied(bool denied);
    // Runs after each frame is recorded (outside the mouse's lock): a test may unplug here.
    void SetFrameHook(std::function<void(const ReceivedFrame&)> hook);

    // --- the mouse's own buttons: the notification goes out on the cable when it is plugged in,
    // else through the receiver while linked
    void PressDpiButton();
    void PressPollingButton();
    // Reads of the identity's open input interfaces fail from now on, as after an I/O error; the
    // interfaces stay listed and open afresh.
    void BreakInputReads(DeviceIdentity identity);
    // Any input report, to every open input interface of the identity.
    void SendInputReport(DeviceIdentity identity, std::span<const std::uint8_t> report);

    // --- what it holds before the program starts
    // The mouse holds what this well-formed frame sets, as if it had been sent in an earlier run:
    // it is not recorded as received and the frame hook does not see it.
    void Hold(const FeatureReport& frame);

    // --- what it received
    [[nodiscard]] std::vector<ReceivedFrame> Frames() const;
    void ClearFrames();
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> Setting(std::uint8_t code) const;
    [[nodiscard]] std::optional<std::array<std::uint8_t, 3>> Button(int deviceIndex) const;
    [[nodiscard]] std::vector<std::uint8_t> MacroSlot(int slot) const;
    [[nodiscard]] int FactoryResets() const;
    // Handles opened and not yet closed.
    [[nodiscard]] int OpenHandles() const;

private:
    struct State;
    class Handle;

    std::shared_ptr<State> state_;
};

} // namespace tarvik
