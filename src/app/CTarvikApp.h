#pragma once

namespace tarvik {

class Platform;

// The application: one copy per user; a second start activates the first and ends.
class CTarvikApp {
public:
    explicit CTarvikApp(Platform& platform) : platform_(platform) {}

    // Runs the program to its end. Always false: nothing runs after the main window has closed.
    bool InitInstance();

private:
    Platform& platform_;
};

} // namespace tarvik
