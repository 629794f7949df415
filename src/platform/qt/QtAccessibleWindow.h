#pragma once

#include "platform/Accessible.h"

class QAccessibleInterface;
class QWidget;

namespace tarvik {

// Describes the program's windows to Qt's accessibility layer (AT-SPI on Linux): a window is a
// dialog, a popup menu or a notice, and its children are the elements its handler lists in
// AccessibleElements(), each with a role, a name, a value, states and the actions of a click.
void InstallAccessibleWindows();

// Announces a change of element `index` of the window behind `widget`; nothing while no
// assistive technology listens.
void AnnounceAccessibleChange(QWidget& widget, int index, AccessibleChange change);

} // namespace tarvik
