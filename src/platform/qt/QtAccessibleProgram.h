#pragma once

#include <QString>

namespace tarvik {

// Names the program to assistive technology (AT-SPI's application object). Qt would name it by the
// application name, which is the app id here: it is what X11 takes as the windows' class.
void InstallAccessibleProgramName(const QString& name);

} // namespace tarvik
