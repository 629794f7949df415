/*
 * Follows a file another process appends to. The constructor empties the file and watches it for
 * changes. ReadAvailable moves newly appended bytes into pending_, and TakeLine cuts one
 * newline-ended line off the front and parses it. Next repeats these steps, polling the watch in
 * between, until a frame comes or the deadline passes.
 */
#include "FrameLogWatcher.h"

#include <array>
#include <cinttypes>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace tarvik::bench {

namespace {

constexpr std::size_t kReadChunk = 4096;

} // namespace

FrameLogWatcher::FrameLogWatcher(const std::string& path)
{
    // Opened before the watch is added, since O_CREAT makes sure the path exists to be watched.
    file_ = open(path.c_str(), O_RDONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int notifier = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (notifier >= 0 && inotify_add_watch(notifier, path.c_str(), IN_MODIFY) >= 0)
        watch_ = notifier;
    else if (notifier >= 0)
        close(notifier);
}

FrameLogWatcher::~FrameLogWatcher()
{
    if (file_ >= 0)
        close(file_);
    if (watch_ >= 0)
        close(watch_);
}

void FrameLogWatcher::ReadAvailable()
{
    std::array<char, kReadChunk> chunk;
    ssize_t got;
    while ((got = read(file_, chunk.data(), chunk.size())) > 0) {
        pending_.append(chunk.data(), std::size_t(got));
        lastReadAt_ = Clock::now();
    }
}

std::optional<FrameLogWatcher::Frame> FrameLogWatcher::TakeLine()
{
    const std::size_t end = pending_.find('\n');
    if (end == std::string::npos)
        return std::nullopt;
    const std::string line = pending_.substr(0, end);
    // The line is consumed even if it then fails to parse, so a malformed line is skipped rather
    // than met again.
    pending_.erase(0, end + 1);
    Frame frame;
    frame.seenAt = lastReadAt_;
    unsigned reportId = 0, marker = 0, command = 0;
    if (std::sscanf(line.c_str(), "%" SCNd64 " %x %x %x", &frame.demoMs, &reportId, &marker, &command) != 4)
        return std::nullopt;
    frame.command = std::uint8_t(command);
    return frame;
}

std::optional<FrameLogWatcher::Frame> FrameLogWatcher::Next(Clock::time_point deadline)
{
    for (;;) {
        while (pending_.find('\n') != std::string::npos)
            if (auto frame = TakeLine())
                return frame;
        ReadAvailable();
        if (pending_.find('\n') != std::string::npos)
            continue;
        // Rounded up, so 300 µs left becomes a 1 ms poll rather than 0.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd wake{watch_, POLLIN, 0};
        if (poll(&wake, 1, int(left.count())) > 0) {
            std::array<char, kReadChunk> events;
            // Drains the non-blocking watch so the next poll waits for a new change; the event
            // contents are not used.
            while (read(watch_, events.data(), events.size()) > 0) {
            }
        }
    }
}

void FrameLogWatcher::SkipToEnd()
{
    // Everything up to the last newline is then dropped; with no newline, rfind gives npos, which
    // plus one wraps to 0 and erases nothing.
    ReadAvailable();
    // A line the demo is still writing stays, to be read whole.
    pending_.erase(0, pending_.rfind('\n') + 1);
}

} // namespace tarvik::bench
