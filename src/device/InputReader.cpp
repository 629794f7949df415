/*
 * Owns a background thread that blocks in reads of one input interface and forwards each
 * DPI/polling notification to a sink. Start hands over the device and launches the thread. Stop
 * cancels the read, joins the thread and closes the device, and the destructor calls Stop.
 */
#include "device/InputReader.h"

#include "device/DeviceConstants.h"
#include "device/DpiPollingNotification.h"
#include "device/DpiPollingNotificationSink.h"

#include <algorithm>
#include <array>
#include <span>

namespace tarvik {

InputReader::~InputReader() { Stop(); }

void InputReader::Start(std::unique_ptr<HidDevice> device, DpiPollingNotificationSink& sink)
{
    if (running_.load() || !device)
        return;
    // Collects a thread that ended on its own and closes its device before the new one is taken
    // over.
    Stop();
    device_ = std::move(device);
    sink_ = &sink;
    running_ = true;
    thread_ = std::thread([this] { Run(); });
}

void InputReader::Stop()
{
    // Cancelling comes first so that a blocked read returns and the join can complete.
    if (device_)
        device_->CancelRead();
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
        const int length = device_->ReadInputReport(buffer);
        if (length < 0)
            break;
        // Clamped to the buffer size in case the read reports more bytes than it holds.
        const std::span<const std::uint8_t> report(buffer.data(),
                                                   std::min(buffer.size(), static_cast<std::size_t>(length)));
        if (IsDpiPollingNotification(report))
            sink_->OnDpiPollingNotification(report[Notification::kIntervalAt], report[Notification::kLevelAt]);
    }
    // The loop is left only through a failed read. Ended() then holds until Stop() joins the
    // thread.
    running_ = false;
}

} // namespace tarvik
