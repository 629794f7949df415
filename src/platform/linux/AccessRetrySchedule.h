#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace tarvik {

// When to look again at hidraw nodes that could not be opened for lack of permission. udev may
// grant the seat's access right just after it announced a node, so a node refused soon after its
// arrival is worth a few more tries; one refused long after it arrived (or found at start) is not.
// Nothing here waits: the owner asks when the next look is due and reports a presence change then,
// so that the program's own re-enumeration tries the open again. Not thread-safe; times are given.
class AccessRetrySchedule {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    static constexpr std::chrono::milliseconds kRetryDelay{100};
    static constexpr int kRetriesPerArrival = 3;
    // A refusal later than this after the node's arrival is taken as final.
    static constexpr std::chrono::milliseconds kArrivalWindow{1000};

    // udev announced the node at `now`.
    void Arrived(const std::string& path, TimePoint now);
    // udev reported the node gone: no look is due for it any more.
    void Removed(const std::string& path);
    // Opening the node failed for lack of permission at `now`. A node that arrived within the
    // window and has tries left is looked at again kRetryDelay later; refusals before that look
    // count once.
    void Refused(const std::string& path, TimePoint now);

    // When the earliest look is due; nothing when none is waiting.
    [[nodiscard]] std::optional<TimePoint> NextDue() const;
    // Whether a look has come due by `now`; every look due by then is taken (one presence report
    // serves them all).
    [[nodiscard]] bool TakeDue(TimePoint now);

private:
    struct Node {
        TimePoint arrived;
        int triesLeft = kRetriesPerArrival;
        std::optional<TimePoint> due;
    };
    // Nodes past their window with no look waiting are no longer of interest.
    void Forget(TimePoint now);

    std::map<std::string, Node> nodes_;
};

} // namespace tarvik
