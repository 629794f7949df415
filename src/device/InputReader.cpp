#include "device/InputReader.h"

#include "device/DeviceConstants.h"
#include "device/DpiPollingNotification.h"

#include <algorithm>
#include <array>
#include <span>

namespace tarvik {

InputReader::InputReader(WindowHost& host) : host_(host) {}

InputReader::~InputReader() { Stop(); }

void InputReader::Start(std::unique_ptr<HidDevice> device, WindowId window, std::uint32_t message)
{
    if (running_.load() || !device)
        return;
    Stop();
    device_ = std::move(device);
    window_ = window;
    message_ = message;
    running_ = true;
    thread_ = std::thread([this] { Run(); });
}

void InputReader::Stop()
{
    if (device_)
        device_->cancelRead();
    if (thread_.joinable())
        thread_.join();
    device_.reset();
    running_ = false;
}

void InputReader::Run()
{
    std::array<std::uint8_t, kDeviceReportLength> buffer;
    buffer.fill(0xFF);
    buffer[0] = Notification::kInputReportId;
    for (;;) {
        const int length = device_->readInputReport(buffer);
        if (length < 0)
            break;
        const std::span<const std::uint8_t> report(buffer.data(),
                                                   std::min(buffer.size(), static_cast<std::size_t>(length)));
        if (IsDpiPollingNotification(report))
            host_.post(window_, message_, report[Notification::kIntervalAt],
                       static_cast<LParam>(report[Notification::kLevelAt]));
    }
    running_ = false;
}

} // namespace tarvik
