#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace tarvik {

// Turns SIGTERM and SIGINT (a session ending, a kill, Ctrl+C) into a call on the Qt thread, so the
// program can end the normal way and keep what the user changed.
class QtTerminationSignals {
public:
    explicit QtTerminationSignals(std::function<void()> onTerminate);
    ~QtTerminationSignals();

private:
    std::function<void()> onTerminate_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace tarvik
