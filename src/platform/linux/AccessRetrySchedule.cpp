/*
 * Keeps, per hidraw node path, its arrival time, its tries left and at most one pending look.
 * Refused sets a look, NextDue and TakeDue read and clear looks, and Forget drops entries that
 * have no look pending once their tries or their window have run out.
 */
#include "platform/linux/AccessRetrySchedule.h"

namespace tarvik {

void AccessRetrySchedule::Arrived(const std::string& path, TimePoint now)
{
    // Pruning on each arrival stops the map from keeping nodes that arrived long ago.
    Forget(now);
    nodes_[path] = Node{now, kRetriesPerArrival, std::nullopt};
}

void AccessRetrySchedule::Removed(const std::string& path) { nodes_.erase(path); }

void AccessRetrySchedule::Refused(const std::string& path, TimePoint now)
{
    const auto found = nodes_.find(path);
    if (found == nodes_.end())
        return;
    Node& node = found->second;
    // While a look is pending, further refusals are ignored, so each look costs exactly one try.
    if (node.due || node.triesLeft == 0 || now - node.arrived > kArrivalWindow)
        return;
    --node.triesLeft;
    node.due = now + kRetryDelay;
}

std::optional<AccessRetrySchedule::TimePoint> AccessRetrySchedule::NextDue() const
{
    std::optional<TimePoint> next;
    for (const auto& [path, node] : nodes_)
        if (node.due && (!next || *node.due < *next))
            next = node.due;
    return next;
}

bool AccessRetrySchedule::TakeDue(TimePoint now)
{
    bool any = false;
    for (auto& [path, node] : nodes_) {
        if (node.due && *node.due <= now) {
            node.due.reset();
            any = true;
        }
    }
    Forget(now);
    return any;
}

void AccessRetrySchedule::Forget(TimePoint now)
{
    std::erase_if(nodes_, [now](const auto& entry) {
        const Node& node = entry.second;
        return !node.due && (node.triesLeft == 0 || now - node.arrived > kArrivalWindow);
    });
}

} // namespace tarvik
