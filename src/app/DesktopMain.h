#pragma once

#include <functional>

namespace tarvik {

class QtPlatform;

// Runs the program on the desktop: checks for a display, sets up Qt and the platform, lets
// `attach` add to the platform (the demo's virtual mouse), runs until the program ends. Returns
// the process exit code.
int RunOnDesktop(int argc, char* argv[], const std::function<void(QtPlatform&)>& attach);

} // namespace tarvik
