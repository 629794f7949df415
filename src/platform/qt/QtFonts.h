#pragma once

#include "platform/Canvas.h"

#include <QFont>

namespace tarvik {

// Turns a font request into a Qt font whose cell height (ascent + descent) is the requested height
// in pixels, the way the interface's font heights are meant.
QFont toQFont(const FontSpec& request);

// Makes faces the interface names available where the desktop lacks them (a metric-compatible
// replacement for "Tahoma" when one is installed). Call once after the Qt application exists.
void registerFallbackFonts();

} // namespace tarvik
