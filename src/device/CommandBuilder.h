#pragma once

#include "device/FeatureReport.h"

#include <cstdint>
#include <span>

namespace tarvik {

// Frames commands for the mouse and keeps the sequence number they carry. The number starts at 1,
// goes up by one with every frame that went out and wraps from 0xFF to 0x00; the mouse never
// reports it back.
class CommandBuilder {
public:
    // Report ID 0x0C, marker 0x01, the command code, 0x00, the sequence number, the packet field,
    // the payload length and the payload; every byte after the payload is 0x00. Payloads longer
    // than 26 bytes are a programming error and are cut to 26.
    // The frame takes the next number and uses it up.
    [[nodiscard]] FeatureReport Build(std::uint8_t code, std::span<const std::uint8_t> payload,
                                      std::uint8_t packetField = Frame::kSinglePacket);
    // The same frame without using the number up: for a frame that may not go out.
    [[nodiscard]] FeatureReport Prepare(std::uint8_t code, std::span<const std::uint8_t> payload,
                                        std::uint8_t packetField = Frame::kSinglePacket) const;
    // A prepared frame went out: the next one takes the next number.
    void UseSequence() { ++next_; }

    // The number the next frame will carry.
    [[nodiscard]] std::uint8_t NextSequence() const { return next_; }
    void Reset() { next_ = Frame::kFirstSequence; }

private:
    std::uint8_t next_ = Frame::kFirstSequence;
};

} // namespace tarvik
