#pragma once

#include "device/virtual/DemoCommandParser.h"

#include <functional>
#include <string>
#include <string_view>

namespace tarvik {

class VirtualMouse;

// Plays the virtual mouse from text commands (the demo's standard input, see DemoCommandParser):
// each complete line is carried out at once, a line that is not a command is reported and
// changes nothing. Runs on the user-interface thread, like everything else that drives the mouse.
class DemoConsole {
public:
    // report receives one line (without line end) for each line that is not understood.
    DemoConsole(VirtualMouse& mouse, std::function<void(const std::string&)> report);

    void Feed(std::string_view input);
    void Run(const DemoCommand& command);

private:
    VirtualMouse& mouse_;
    std::function<void(const std::string&)> report_;
    DemoCommandParser parser_;
};

} // namespace tarvik
