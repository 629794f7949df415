/*
 * Frames command bytes into a zeroed feature report; Build is Prepare followed by UseSequence, so
 * only Build advances the sequence number.
 */
#include "device/CommandBuilder.h"

#include <algorithm>
#include <cassert>

namespace tarvik {

FeatureReport CommandBuilder::Build(std::uint8_t code, std::span<const std::uint8_t> payload,
                                    std::uint8_t packetField)
{
    const FeatureReport frame = Prepare(code, payload, packetField);
    UseSequence();
    return frame;
}

FeatureReport CommandBuilder::Prepare(std::uint8_t code, std::span<const std::uint8_t> payload,
                                      std::uint8_t packetField) const
{
    // Debug builds stop here; otherwise a 30-byte payload is cut to 26, and byte 6 says 26.
    assert(payload.size() <= Frame::kMaxPayload);
    const std::size_t length = std::min(payload.size(), Frame::kMaxPayload);

    // Value-initialised, so the reserved byte 3 and every byte after the payload stay 0x00.
    FeatureReport frame{};
    frame[Frame::kReportIdAt] = Frame::kReportId;
    frame[Frame::kMarkerAt] = Frame::kMarker;
    frame[Frame::kCommandAt] = code;
    frame[Frame::kSequenceAt] = next_;
    frame[Frame::kPacketAt] = packetField;
    frame[Frame::kPayloadLengthAt] = static_cast<std::uint8_t>(length);
    std::copy_n(payload.begin(), length, frame.begin() + Frame::kPayloadAt);
    return frame;
}

} // namespace tarvik
