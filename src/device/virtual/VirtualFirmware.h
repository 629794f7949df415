#pragma once

#include "device/FeatureReport.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarvik {

using InputReport = std::array<std::uint8_t, kDeviceReportLength>;

// The mouse's side of the protocol without any transport: what it holds, what it answers and what
// its own buttons report. Not thread-safe; VirtualMouse guards it.
class VirtualFirmware {
public:
    // What the status reply says.
    struct Status {
        std::string tag = "M021"; // the first four characters go into bytes 8..11
        std::uint8_t sensorId = 0x25;
        std::uint8_t batteryPercent = 76;
        std::uint8_t chargeByte = 0; // 1 charging, 2 charged
        bool linked = true;
    };
    Status status;

    // A well-formed frame the mouse received: a settings command stores its payload, a key
    // assignment its button, macro data goes into its slot, a factory reset forgets all of these,
    // and a status query prepares its reply.
    void Apply(const FeatureReport& frame);
    [[nodiscard]] bool StatusQueryPending() const { return pendingQuerySequence_.has_value(); }
    // The reply to the last status query, once. A reply with no data (byte 6 = 0) when no query is
    // pending or when `empty`.
    [[nodiscard]] FeatureReport TakeStatusReply(bool empty);

    // The payload of the last settings command with this code (0x05..0x0C), if one came.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> Setting(std::uint8_t code) const;
    // The 3-byte assignment of device button 0..7, if one came.
    [[nodiscard]] std::optional<std::array<std::uint8_t, 3>> Button(int index) const;
    // The macro data bytes of slot 1..8 as they arrived (without the chunk headers).
    [[nodiscard]] std::vector<std::uint8_t> MacroSlot(int slot) const;
    [[nodiscard]] int FactoryResets() const { return factoryResets_; }

    // The DPI button moves to the next enabled level, the polling button to the next rate; each
    // returns the notification the mouse sends about it.
    [[nodiscard]] InputReport PressDpiButton();
    [[nodiscard]] InputReport PressPollingButton();
    [[nodiscard]] InputReport CurrentNotification() const;

private:
    struct MacroDownload {
        std::vector<std::uint8_t> data;
        int chunks = 0;
        std::uint8_t countNibble = 0;
        bool open = false;
    };
    static constexpr std::size_t kSlotCount = 9; // slot 0 is never used

    void CollectMacroChunk(const FeatureReport& frame);
    void ForgetEverything();

    std::map<std::uint8_t, std::vector<std::uint8_t>> settings_;
    std::array<std::optional<std::array<std::uint8_t, 3>>, 8> buttons_{};
    std::array<MacroDownload, kSlotCount> downloads_{};
    std::array<std::vector<std::uint8_t>, kSlotCount> slots_{};
    int factoryResets_ = 0;
    std::optional<std::uint8_t> pendingQuerySequence_;
    int dpiLevelCount_ = 6;
    int dpiOrdinal_ = 1;
    std::uint8_t pollingIntervalMs_ = 1;
};

} // namespace tarvik
