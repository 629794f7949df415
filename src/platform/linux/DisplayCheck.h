#pragma once

namespace tarvik {

// Whether a window system can be reached: an explicit Qt platform choice, or an X server that
// answers. Lets the program refuse to start cleanly instead of aborting inside Qt.
bool displayAvailable();

} // namespace tarvik
