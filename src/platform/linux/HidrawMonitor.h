#pragma once

#include "platform/HidTransport.h"
#include "platform/linux/AccessRetrySchedule.h"

#include <mutex>
#include <string>
#include <thread>

struct udev;
struct udev_monitor;

namespace tarvik {

// Watches udev for hidraw nodes being added and removed, on a thread of its own, and reports each
// to the sink from that thread. Without a udev netlink socket (no udev daemon, a container) it
// reports nothing.
class HidrawMonitor {
public:
    explicit HidrawMonitor(HidPresenceSink& sink);
    // Stops the thread: the sink is not called any more.
    ~HidrawMonitor();
    HidrawMonitor(const HidrawMonitor&) = delete;
    HidrawMonitor& operator=(const HidrawMonitor&) = delete;

    // Opening the node failed for lack of permission. When it has just arrived, the thread reports
    // an arrival again a little later (see AccessRetrySchedule), so the open is tried again then.
    // Returns at once; any thread.
    void Refused(const std::string& path);

private:
    void Run();
    // Milliseconds until the next look is due, -1 when none is waiting (poll's timeout).
    int PollTimeout();
    void ReportDueLooks();

    HidPresenceSink& sink_;
    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;
    int stopFd_ = -1;
    int wakeFd_ = -1; // a look was scheduled: poll again with the new timeout
    std::mutex mutex_;
    AccessRetrySchedule retries_; // guarded by mutex_
    std::thread thread_;
};

} // namespace tarvik
