/*
 * Runs a thread that waits in poll() on a udev monitor for hidraw add and remove events, on a stop
 * eventfd and on a wake eventfd, with a timeout taken from the retry schedule. Events update the
 * schedule and go on to the sink. Refused, called from other threads under the mutex, schedules a
 * look and wakes the thread so the timeout is worked out again. Looks that come due are reported
 * as an arrival.
 */
#include "platform/linux/HidrawMonitor.h"

#include <libudev.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <string_view>

namespace tarvik {

namespace {

constexpr const char* kSubsystem = "hidraw";
constexpr std::string_view kAdded = "add";
constexpr std::string_view kRemoved = "remove";
// poll waits with no limit when the timeout is negative.
constexpr int kNoTimeout = -1;

using SteadyClock = std::chrono::steady_clock;

void Signal(int fd)
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(fd, &one, sizeof one);
}

void Drain(int fd)
{
    std::uint64_t count = 0;
    // Reading an eventfd resets its counter, so one read clears any number of wakes.
    [[maybe_unused]] const ssize_t read = ::read(fd, &count, sizeof count);
}

} // namespace

HidrawMonitor::HidrawMonitor(HidPresenceSink& sink) : sink_(sink)
{
    udev_ = udev_new();
    if (!udev_)
        return;
    monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
    stopFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // On any failure here no thread starts and the sink hears nothing; the destructor still
    // releases what was made.
    if (!monitor_ || stopFd_ < 0 || wakeFd_ < 0
        || udev_monitor_filter_add_match_subsystem_devtype(monitor_, kSubsystem, nullptr) < 0
        || udev_monitor_enable_receiving(monitor_) < 0)
        return;
    // From here on only the thread uses the udev objects.
    thread_ = std::thread([this] { Run(); });
}

HidrawMonitor::~HidrawMonitor()
{
    if (thread_.joinable()) {
        // The stop eventfd stays signalled, so the thread returns at its next poll, even one
        // already waiting.
        Signal(stopFd_);
        thread_.join();
    }
    for (const int fd : {stopFd_, wakeFd_})
        if (fd >= 0)
            ::close(fd);
    if (monitor_)
        udev_monitor_unref(monitor_);
    if (udev_)
        udev_unref(udev_);
}

void HidrawMonitor::Refused(const std::string& path)
{
    {
        const std::lock_guard lock(mutex_);
        retries_.Refused(path, SteadyClock::now());
    }
    // The wake makes poll return, so a new, earlier due time shortens the timeout.
    if (wakeFd_ >= 0)
        Signal(wakeFd_);
}

int HidrawMonitor::PollTimeout()
{
    const std::lock_guard lock(mutex_);
    const std::optional<AccessRetrySchedule::TimePoint> due = retries_.NextDue();
    if (!due)
        return kNoTimeout;
    // Rounded up, so that the look is due when poll returns.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*due - SteadyClock::now());
    // A due time already past gives 0, so poll returns at once.
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 0));
}

void HidrawMonitor::ReportDueLooks()
{
    bool due = false;
    {
        const std::lock_guard lock(mutex_);
        due = retries_.TakeDue(SteadyClock::now());
    }
    if (due)
        sink_.HidPresenceChanged(HidPresenceChange::Arrived);
}

void HidrawMonitor::Run()
{
    std::array<pollfd, 3> watched = {
        {{udev_monitor_get_fd(monitor_), POLLIN, 0}, {stopFd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}}};
    for (;;) {
        if (::poll(watched.data(), watched.size(), PollTimeout()) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Stopping is checked first, so nothing more reaches the sink once the stop has been seen.
        if (watched[1].revents != 0)
            return;
        if (watched[2].revents & POLLIN)
            Drain(wakeFd_);
        // Runs on every return from poll, whatever woke it, so due looks are not held back by
        // other traffic.
        ReportDueLooks();
        if (!(watched[0].revents & POLLIN))
            continue;
        udev_device* device = udev_monitor_receive_device(monitor_);
        if (!device)
            continue;
        const char* action = udev_device_get_action(device);
        const char* node = udev_device_get_devnode(device);
        // Events with no action, or with actions other than add and remove, are only released.
        const std::string_view what = action ? action : "";
        if (what == kAdded) {
            if (node) {
                const std::lock_guard lock(mutex_);
                retries_.Arrived(node, SteadyClock::now());
            }
            // The sink hears of an arrival even for a device without a node path.
            sink_.HidPresenceChanged(HidPresenceChange::Arrived);
        } else if (what == kRemoved) {
            if (node) {
                const std::lock_guard lock(mutex_);
                retries_.Removed(node);
            }
            sink_.HidPresenceChanged(HidPresenceChange::Removed);
        }
        udev_device_unref(device);
    }
}

} // namespace tarvik
