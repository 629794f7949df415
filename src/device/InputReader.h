#pragma once

#include "platform/HidTransport.h"
#include "platform/WindowHost.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

namespace tarvik {

// One thread that blocks in reads of an identity's input interface and posts every DPI/polling
// notification to the user-interface thread. It touches nothing else. It runs until a read fails or
// Stop().
class InputReader {
public:
    explicit InputReader(WindowHost& host);
    ~InputReader();
    InputReader(const InputReader&) = delete;
    InputReader& operator=(const InputReader&) = delete;

    // Starts reading the opened input interface; notifications go to `window` as `message` with
    // wParam = the report interval byte and lParam = the DPI level byte. Does nothing while a
    // thread is still in its loop.
    void Start(std::unique_ptr<HidDevice> device, WindowId window, std::uint32_t message);
    // Set from Start() until the thread leaves its read loop.
    [[nodiscard]] bool Running() const { return running_.load(); }
    // The thread has left its loop on its own and is waiting to be collected.
    [[nodiscard]] bool Ended() const { return thread_.joinable() && !running_.load(); }
    // Interrupts a blocked read, waits for the thread and closes the interface.
    void Stop();

private:
    void Run();

    WindowHost& host_;
    WindowId window_ = kNoWindow;
    std::uint32_t message_ = 0;
    std::unique_ptr<HidDevice> device_;
    std::atomic<bool> running_ = false;
    std::thread thread_;
};

} // namespace tarvik
