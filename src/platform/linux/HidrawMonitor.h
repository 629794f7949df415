#pragma once

#include "platform/WindowHost.h"

#include <cstdint>
#include <thread>

struct udev;
struct udev_monitor;

namespace tarvik {

// Watches udev for hidraw nodes being added and removed, on a thread of its own, and posts each as
// the device-change message to a window (wParam DeviceChange::Arrival or RemoveComplete). Without
// a udev netlink socket (no udev daemon, a container) it posts nothing.
class HidrawMonitor {
public:
    HidrawMonitor(WindowHost& host, WindowId window, std::uint32_t message);
    ~HidrawMonitor();
    HidrawMonitor(const HidrawMonitor&) = delete;
    HidrawMonitor& operator=(const HidrawMonitor&) = delete;

private:
    void Run();

    WindowHost& host_;
    WindowId window_;
    std::uint32_t message_;
    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;
    int stopFd_ = -1;
    std::thread thread_;
};

} // namespace tarvik
