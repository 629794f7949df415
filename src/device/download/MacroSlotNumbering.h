#pragma once

#include "settings/ProfileSettings.h"

#include <string>

namespace tarvik {

class MacroLibrary;

// Numbers the macro buttons of the profile into the mouse's macro slots, from 1 upwards in button
// order; a macro on several buttons gets one slot. Each macro button's KeyAssignment then carries
// its slot, loop type and repeat count, taken from the library's macro. A button whose macro is no
// longer in the library loses its function and takes `noFunctionName`. With refreshCopies, each
// button's private copy is refreshed from the library first. Returns whether the profile must be
// saved because copies were refreshed.
bool AssignMacroSlots(ProfileSettings& profile, const MacroLibrary& library, bool refreshCopies,
                      const std::u16string& noFunctionName);

} // namespace tarvik
