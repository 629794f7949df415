#pragma once

#include "platform/HidTransport.h"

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

private:
    void Run();

    HidPresenceSink& sink_;
    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;
    int stopFd_ = -1;
    std::thread thread_;
};

} // namespace tarvik
