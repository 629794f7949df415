/*
 * Decides whether a feature report is a frame the virtual mouse accepts. IsWellFormedFrame checks
 * the fixed header bytes first, then looks up the command code in kCommandShapes to check the
 * payload length. It then requires every byte after the payload to be zero and finishes with the
 * per-command packet-field and argument checks. A frame whose command code is not in the table is
 * rejected.
 */
#include "device/virtual/FrameCheck.h"

#include "device/DeviceConstants.h"

#include <algorithm>
#include <array>

namespace tarvik {

namespace {

struct CommandShape {
    std::uint8_t code;
    std::uint8_t minPayload;
    std::uint8_t maxPayload;
};

// The inclusive payload lengths allowed for each command; a frame may carry any length between
// minPayload and maxPayload.
constexpr std::array<CommandShape, 12> kCommandShapes = {{
    {Command::kKeyAssignment, 4, 4},
    {Command::kDpiLevels, 18, 18},
    {Command::kDpiColors, 24, 24},
    {Command::kPollingRate, 1, 1},
    {Command::kLighting, 2, 24},
    {Command::kLiftOff, 2, 2},
    {Command::kDebounce, 1, 1},
    {Command::kPowerSaving, 2, 2},
    {Command::kMotionWakeup, 1, 1},
    {Command::kMacroData, 1, 26},
    {Command::kFactoryReset, 1, 1},
    {Command::kStatusQuery, 0, 0},
}};

// Key assignments name buttons 0 to 7, and macro data names slots 1 to 8.
constexpr std::uint8_t kButtonCount = 8;
constexpr std::uint8_t kFirstMacroSlot = 1;
constexpr std::uint8_t kLastMacroSlot = 8;

bool PacketFieldFits(const FeatureReport& frame)
{
    const std::uint8_t packet = frame[Frame::kPacketAt];
    switch (frame[Frame::kCommandAt]) {
    case Command::kStatusQuery:
        return packet == Frame::kStatusQueryPacket;
    case Command::kMacroData:
        // Both nibbles count modulo 16, so only a zero count is impossible.
        return (packet & 0x0F) != 0;
    default:
        return packet == Frame::kSinglePacket;
    }
}

bool ArgumentsFit(const FeatureReport& frame)
{
    const std::uint8_t first = frame[Frame::kPayloadAt];
    switch (frame[Frame::kCommandAt]) {
    case Command::kKeyAssignment:
        return first < kButtonCount;
    case Command::kMacroData:
        return first >= kFirstMacroSlot && first <= kLastMacroSlot;
    case Command::kFactoryReset:
        return first == Command::kFactoryResetArgument;
    default:
        return true;
    }
}

} // namespace

bool IsWellFormedFrame(const FeatureReport& frame)
{
    // Any header mismatch rejects the frame before the command code is looked at.
    if (frame[Frame::kReportIdAt] != Frame::kReportId || frame[Frame::kMarkerAt] != Frame::kMarker
        || frame[Frame::kReservedAt] != 0)
        return false;
    const auto shape = std::find_if(kCommandShapes.begin(), kCommandShapes.end(),
                                    [&](const CommandShape& s) { return s.code == frame[Frame::kCommandAt]; });
    if (shape == kCommandShapes.end())
        return false;
    const std::uint8_t length = frame[Frame::kPayloadLengthAt];
    // For example, a lighting frame with L = 1 fails because lighting needs at least 2 bytes.
    if (length < shape->minPayload || length > shape->maxPayload)
        return false;
    // Padding begins right after the payload the length byte declares, so any stray byte past that
    // length rejects the frame.
    const auto padding = frame.begin() + static_cast<std::ptrdiff_t>(Frame::kPayloadAt + length);
    return std::all_of(padding, frame.end(), [](std::uint8_t b) { return b == 0; }) && PacketFieldFits(frame)
           && ArgumentsFit(frame);
}

} // namespace tarvik
