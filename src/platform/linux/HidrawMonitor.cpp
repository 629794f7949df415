#include "platform/linux/HidrawMonitor.h"

#include <libudev.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string_view>

namespace tarvik {

namespace {

constexpr const char* kSubsystem = "hidraw";
constexpr std::string_view kAdded = "add";
constexpr std::string_view kRemoved = "remove";

} // namespace

HidrawMonitor::HidrawMonitor(HidPresenceSink& sink) : sink_(sink)
{
    udev_ = udev_new();
    if (!udev_)
        return;
    monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
    stopFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (!monitor_ || stopFd_ < 0 || udev_monitor_filter_add_match_subsystem_devtype(monitor_, kSubsystem, nullptr) < 0
        || udev_monitor_enable_receiving(monitor_) < 0)
        return;
    // From here on only the thread uses the udev objects.
    thread_ = std::thread([this] { Run(); });
}

HidrawMonitor::~HidrawMonitor()
{
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(stopFd_, &one, sizeof one);
        thread_.join();
    }
    if (stopFd_ >= 0)
        ::close(stopFd_);
    if (monitor_)
        udev_monitor_unref(monitor_);
    if (udev_)
        udev_unref(udev_);
}

void HidrawMonitor::Run()
{
    std::array<pollfd, 2> watched = {{{udev_monitor_get_fd(monitor_), POLLIN, 0}, {stopFd_, POLLIN, 0}}};
    for (;;) {
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (watched[1].revents != 0)
            return;
        if (!(watched[0].revents & POLLIN))
            continue;
        udev_device* device = udev_monitor_receive_device(monitor_);
        if (!device)
            continue;
        const char* action = udev_device_get_action(device);
        const std::string_view what = action ? action : "";
        if (what == kAdded)
            sink_.hidPresenceChanged(HidPresenceChange::Arrived);
        else if (what == kRemoved)
            sink_.hidPresenceChanged(HidPresenceChange::Removed);
        udev_device_unref(device);
    }
}

} // namespace tarvik
