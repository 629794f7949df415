#pragma once

#include "settings/ProfileSettings.h"
#include "settings/UiTextTable.h"

#include <cstddef>

namespace tarvik {

// What the main window does with the macro chooser's MacroChosen for the button it remembered
// (0..7): the item at SelectedMacroLocation() becomes the button's function. A macro gives the label
// "<UI text 190><item name>", the assignment 90 00 00, a private copy of the macro and its
// MacroKeyIndex; anything else gives the label of a button without a function (UI text 34),
// 00 00 00 and no macro. False, changing nothing, for a button index outside 0..7. The caller then
// marks the profile changed and runs the common assignment step.
[[nodiscard]] bool AssignSelectedMacro(ProfileSettings& profile, std::size_t button, const UiTextTable& texts);

} // namespace tarvik
