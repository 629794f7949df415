/*
 * Writes each received frame to an append-only text log as its time offset followed by the frame
 * bytes in hexadecimal, flushing after every line.
 */
#include "device/virtual/FrameLog.h"

#include "device/virtual/VirtualMouse.h"

namespace tarvik {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

} // namespace

std::string FrameLogLine(std::int64_t milliseconds, const FeatureReport& bytes)
{
    std::string line = std::to_string(milliseconds);
    for (const std::uint8_t byte : bytes) {
        line += ' ';
        // High nibble first, so byte 0x0C is written as "0C".
        line += kHexDigits[byte >> 4];
        line += kHexDigits[byte & 0x0F];
    }
    return line;
}

std::optional<FrameLog> FrameLog::Open(const std::filesystem::path& file, std::int64_t startMs)
{
    // Binary mode keeps '\n' as a single byte on every platform, and app mode keeps whatever lines
    // the file already holds.
    std::ofstream stream(file, std::ios::app | std::ios::binary);
    if (!stream)
        return std::nullopt;
    return FrameLog(std::move(stream), startMs);
}

void FrameLog::Write(const ReceivedFrame& frame)
{
    // The time is counted from startMs, so a frame received at startMs + 12 is logged as 12.
    stream_ << FrameLogLine(frame.timeMs - startMs_, frame.bytes) << '\n';
    stream_.flush();
}

} // namespace tarvik
