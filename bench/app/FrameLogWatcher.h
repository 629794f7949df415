#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace tarvik::bench {

// Follows the demo's frame log ($TARVIK_DEMO_FRAME_LOG: one line per frame the virtual mouse
// received, "<ms since demo start> <33 hex byte pairs>") as the demo appends to it, and tells when
// each new line was seen on this process's steady clock. inotify wakes the reader as soon as the
// demo flushes a line, so the time seen is the arrival time within the scheduler's latency.
class FrameLogWatcher {
public:
    using Clock = std::chrono::steady_clock;

    struct Frame {
        std::int64_t demoMs = 0;   // the demo's own time stamp
        std::uint8_t command = 0;  // byte 2 of the frame
        Clock::time_point seenAt;  // when this process read the line
    };

    // Creates the file empty (the demo appends to it). Invalid when the file or the watch fails.
    explicit FrameLogWatcher(const std::string& path);
    ~FrameLogWatcher();
    FrameLogWatcher(const FrameLogWatcher&) = delete;
    FrameLogWatcher& operator=(const FrameLogWatcher&) = delete;

    bool Valid() const { return file_ >= 0 && watch_ >= 0; }
    // The next frame appended, or nothing when none came before the deadline.
    std::optional<Frame> Next(Clock::time_point deadline);
    // Forgets every frame appended so far.
    void SkipToEnd();

private:
    // The first complete line read, parsed; nothing when there is none or it is not a frame.
    std::optional<Frame> TakeLine();
    void ReadAvailable();

    int file_ = -1;
    int watch_ = -1;
    std::string pending_;
    Clock::time_point lastReadAt_;
};

} // namespace tarvik::bench
