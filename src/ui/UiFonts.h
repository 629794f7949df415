#pragma once

#include "platform/Canvas.h"
#include "settings/UiTextTable.h"

#include <string>

namespace tarvik {

// The fonts take the UI font of the language the program runs in.

// The font every control and popup starts with: the UI font's face, height and character set,
// with the face's own weight.
FontSpec ControlFont(const UiFont& ui);

// A control font of another height and face, still in the UI character set.
FontSpec ControlFont(const UiFont& ui, int height, const std::u16string& face);

// The font of the native edit fields: "Tahoma" at a point size of 10 × the UI scale over the text
// scale, so it comes out at the same pixel size on screens with more pixels per inch. Its height is
// a character height (negative), as a point size is.
FontSpec EditFieldFont(const UiFont& ui);

} // namespace tarvik
