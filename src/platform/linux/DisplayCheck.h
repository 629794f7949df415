#pragma once

#include <string>

namespace tarvik {

// Whether a window system can be reached: an explicit Qt platform choice, a Wayland compositor
// that accepts connections, or an X server that answers. Lets the program refuse to start cleanly
// instead of aborting inside Qt.
bool displayAvailable();

// The socket of the Wayland display named by $WAYLAND_DISPLAY: the name itself when it is an
// absolute path, else the name in the runtime folder ($XDG_RUNTIME_DIR). Empty when the name is
// empty or a relative name has no runtime folder to be in.
[[nodiscard]] std::string waylandSocketPath(const char* waylandDisplay, const char* runtimeFolder);

// Whether a compositor accepts connections on that socket.
[[nodiscard]] bool waylandSocketAnswers(const std::string& socketPath);

} // namespace tarvik
