#pragma once

#include <optional>
#include <string_view>

namespace tarvik {

// Whether a window system can be reached: an explicit Qt platform choice, a remote X display, or a
// local X server whose socket is there. Lets the program refuse to start cleanly instead of
// aborting inside Qt, without a connection of its own to the server.
bool displayAvailable();

// The display number of a local X display name (":0", ":1.0", "unix:2"); none for a remote one or
// a name that is not a display.
std::optional<int> localDisplayNumber(std::string_view display);

} // namespace tarvik
