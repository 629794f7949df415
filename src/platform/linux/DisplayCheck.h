#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvik {

// Whether a window system can be reached: an explicit Qt platform choice, a Wayland compositor
// that accepts connections, a remote X display, or a local X server whose socket is there. Lets
// the program refuse to start cleanly instead of aborting inside Qt, without an X connection of
// its own.
bool DisplayAvailable();

// The socket of the Wayland display named by $WAYLAND_DISPLAY: the name itself when it is an
// absolute path, else the name in the runtime folder ($XDG_RUNTIME_DIR). Empty when the name is
// empty or a relative name has no runtime folder to be in.
[[nodiscard]] std::string WaylandSocketPath(const char* waylandDisplay, const char* runtimeFolder);

// Whether a compositor accepts connections on that socket.
[[nodiscard]] bool WaylandSocketAnswers(const std::string& socketPath);

// The display number of a local X display name (":0", ":1.0", "unix:2"); none for a remote one or
// a name that is not a display.
std::optional<int> LocalDisplayNumber(std::string_view display);

} // namespace tarvik
