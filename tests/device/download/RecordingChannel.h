#pragma once

#include "device/download/CommandChannel.h"

#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace tarvik::test {

// A channel that keeps every frame that went out with the time on its own clock, and fails the
// sends it is told to, counted from 0 over every attempt.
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
    int attempts = 0;
    std::set<int> failingAttempts;
    std::vector<Frame> frames;

    bool HasHandle() const override { return handleOpen; }
    bool SendCommand(std::uint8_t code, std::uint8_t packetField, std::uint8_t lengthByte,
                     std::span<const std::uint8_t> body) override
    {
        const bool fails = failingAttempts.count(attempts++) != 0;
        if (!handleOpen || fails)
            return false;
        frames.push_back({code, packetField, lengthByte, {body.begin(), body.end()}, clock});
        return true;
    }
    void Pause(int milliseconds) override { clock += milliseconds; }

    std::vector<std::uint8_t> Codes() const
    {
        std::vector<std::uint8_t> sent;
        for (const Frame& f : frames)
            sent.push_back(f.code);
        return sent;
    }
};

} // namespace tarvik::test
