#pragma once

#include "device/FeatureReport.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace tarvik {

struct ReceivedFrame;

// One line of the frame log: the milliseconds, a blank, and the frame's bytes as two upper-case
// hexadecimal digits each, separated by blanks.
[[nodiscard]] std::string FrameLogLine(std::int64_t milliseconds, const FeatureReport& bytes);

// A text file to which every frame the virtual mouse receives is appended as it arrives, one
// FrameLogLine each, with the time counted from the log's start. Each line is flushed at once, so
// another program may read the file while the demo runs.
class FrameLog {
public:
    // Opens the file for appending (creating it); nothing when it cannot be opened.
    [[nodiscard]] static std::optional<FrameLog> Open(const std::filesystem::path& file, std::int64_t startMs);

    void Write(const ReceivedFrame& frame);

private:
    FrameLog(std::ofstream stream, std::int64_t startMs) : stream_(std::move(stream)), startMs_(startMs) {}

    std::ofstream stream_;
    std::int64_t startMs_;
};

} // namespace tarvik
