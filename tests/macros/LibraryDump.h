#pragma once

#include "MacroLibrary.h"

#include <ostream>
#include <string>
#include <vector>

namespace tarvik {

// "<stage>:<i0>.<i1>.<i2> <name>", then " folder"/" open" for folders and " #<MacroKeyIndex>" for
// macros, in ASCII.
std::string Describe(const MacroItemLocation& location, const MacroItem& item);

// Every used slot of the library, stage 0 first, as Describe lines.
std::vector<std::string> Dump(const MacroLibrary& library);

// Every macro of the library with all its fields and all 336 actions, for exact comparisons.
std::vector<MacroKey> Macros(const MacroLibrary& library);

// Lets GoogleTest print locations readably.
void PrintTo(const MacroItemLocation& location, std::ostream* out);

std::u16string U16(const std::string& ascii);

} // namespace tarvik
