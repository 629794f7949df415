#pragma once

#include "platform/HidTransport.h"

#include <atomic>
#include <memory>
#include <thread>

namespace tarvik {

class DpiPollingNotificationSink;

// One thread that blocks in reads of an identity's input interface and hands every DPI/polling
// notification to a sink. It touches nothing else. It runs until a read fails or Stop().
class InputReader {
public:
    InputReader() = default;
    ~InputReader();
    InputReader(const InputReader&) = delete;
    InputReader& operator=(const InputReader&) = delete;

    // Starts reading the opened input interface; notifications go to the sink, which must outlive
    // the thread (until Stop()). Does nothing while a thread is still in its loop.
    void Start(std::unique_ptr<HidDevice> device, DpiPollingNotificationSink& sink);
    // Set from Start() until the thread leaves its read loop.
    [[nodiscard]] bool Running() const { return running_.load(); }
    // The thread has left its loop on its own and is waiting to be collected.
    [[nodiscard]] bool Ended() const { return thread_.joinable() && !running_.load(); }
    // Interrupts a blocked read, waits for the thread and closes the interface.
    void Stop();

private:
    void Run();

    DpiPollingNotificationSink* sink_ = nullptr;
    std::unique_ptr<HidDevice> device_;
    std::atomic<bool> running_ = false;
    std::thread thread_;
};

} // namespace tarvik
