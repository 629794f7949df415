#pragma once

#include <string_view>
#include <vector>

namespace tarvik {

// A desktop's own mouse settings: a program started directly with a fixed argument list.
struct MouseSettingsProgram {
    std::string_view program;
    std::string_view argument; // empty: none
    friend bool operator==(const MouseSettingsProgram&, const MouseSettingsProgram&) = default;
};

// The programs to try, in order: those of the desktops that $XDG_CURRENT_DESKTOP names (a
// colon-separated list such as "ubuntu:GNOME", compared without regard to case), in its order,
// then every other known one.
[[nodiscard]] std::vector<MouseSettingsProgram> MouseSettingsOrder(std::string_view currentDesktop);

} // namespace tarvik
