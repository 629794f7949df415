#pragma once

#include <functional>
#include <memory>
#include <string_view>

class QSocketNotifier;

namespace tarvik {

// Hands what arrives on the process's standard input to a callback on the user-interface thread,
// piece by piece as it comes, without ever blocking that thread. Reading stops for good at the end
// of the input or on a read error (such as a terminal the process may not read from while in the
// background); the program goes on either way.
class QtStandardInput {
public:
    // Construct after the Qt application exists.
    explicit QtStandardInput(std::function<void(std::string_view)> receive);
    ~QtStandardInput();
    QtStandardInput(const QtStandardInput&) = delete;
    QtStandardInput& operator=(const QtStandardInput&) = delete;

    // Whether input may still come.
    [[nodiscard]] bool Reading() const;

    // When the process was started with its standard input closed, puts /dev/null in its place,
    // so that no file the program opens later is taken for its input. Call first thing in main().
    static void KeepDescriptorTaken();

private:
    void ReadAvailable();

    std::function<void(std::string_view)> receive_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace tarvik
