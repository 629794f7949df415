#pragma once

#include "device/download/CommandChannel.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tarvik::test {

// A channel that keeps every frame with the time it went out on its own clock.
class RecordingChannel : public CommandChannel {
public:
    struct Frame {
        std::uint8_t code;
        std::uint8_t packetField;
        std::uint8_t lengthByte;
        std::vector<std::uint8_t> body;
        int at;
    };

    bool handleOpen = true;
    int clock = 0;
    std::vector<Frame> frames;

    bool HasHandle() const override { return handleOpen; }
    void SendCommand(std::uint8_t code, std::uint8_t packetField, std::uint8_t lengthByte,
                     std::span<const std::uint8_t> body) override
    {
        if (handleOpen)
            frames.push_back({code, packetField, lengthByte, {body.begin(), body.end()}, clock});
    }
    void Pause(int milliseconds) override { clock += milliseconds; }
};

} // namespace tarvik::test
