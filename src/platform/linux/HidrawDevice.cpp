#include "platform/linux/HidrawDevice.h"

#include "platform/Log.h"

#include <linux/hidraw.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvik {

namespace {

// A transfer is whole or a failure; a failure is logged with what the system said.
bool CheckTransfer(std::string_view operation, int transferred, std::size_t expected)
{
    if (transferred == static_cast<int>(expected))
        return true;
    const std::string detail = transferred < 0
        ? ErrnoText(errno)
        : std::to_string(transferred) + " of " + std::to_string(expected) + " bytes";
    LogError(LogArea::Device, std::string(operation).append(": ").append(detail));
    return false;
}

} // namespace

HidrawDevice::HidrawDevice(int fd, int cancelFd) : fd_(fd), cancelFd_(cancelFd) {}

HidrawDevice::~HidrawDevice()
{
    ::close(cancelFd_);
    ::close(fd_);
}

HidAttributes HidrawDevice::Attributes()
{
    hidraw_devinfo info{};
    if (::ioctl(fd_, HIDIOCGRAWINFO, &info) < 0)
        return {};
    return {static_cast<std::uint16_t>(info.vendor), static_cast<std::uint16_t>(info.product)};
}

bool HidrawDevice::SendFeatureReport(std::span<const std::uint8_t> report)
{
    const int sent = ::ioctl(fd_, HIDIOCSFEATURE(report.size()), report.data());
    return CheckTransfer("HID set feature report", sent, report.size());
}

bool HidrawDevice::GetFeatureReport(std::span<std::uint8_t> report)
{
    // The kernel reads the report ID from byte 0 and returns the report with it.
    const int received = ::ioctl(fd_, HIDIOCGFEATURE(report.size()), report.data());
    return CheckTransfer("HID get feature report", received, report.size());
}

int HidrawDevice::ReadInputReport(std::span<std::uint8_t> buffer)
{
    std::array<pollfd, 2> watched = {{{fd_, POLLIN, 0}, {cancelFd_, POLLIN, 0}}};
    for (;;) {
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            LogError(LogArea::Device, "HID read (poll): " + ErrnoText(errno));
            return -1;
        }
        // The eventfd is left signalled, so every later read fails as well.
        if (watched[1].revents != 0)
            return -1;
        // A node that went away (unplugged) hangs up: an expected end, noted only.
        if (watched[0].revents & (POLLERR | POLLHUP | POLLNVAL)) {
            LogNote(LogArea::Device, "HID read: the device node hung up");
            return -1;
        }
        const ssize_t length = ::read(fd_, buffer.data(), buffer.size());
        if (length > 0)
            return static_cast<int>(length);
        if (length < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        LogError(LogArea::Device, "HID read: " + (length < 0 ? ErrnoText(errno) : std::string("end of file")));
        return -1;
    }
}

void HidrawDevice::CancelRead()
{
    const std::uint64_t one = 1;
    // An eventfd write of 8 bytes fails only when its counter would overflow, which leaves it
    // signalled anyway.
    [[maybe_unused]] const ssize_t written = ::write(cancelFd_, &one, sizeof one);
}

} // namespace tarvik
