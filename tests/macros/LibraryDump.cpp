/*
 * Turns a MacroLibrary into plain strings and copies for test comparisons. Describe writes one
 * line per item, Dump walks every stage in turn through ForEachItem, and Macros copies out the
 * MacroKey of each macro item.
 */
#include "LibraryDump.h"

namespace tarvik {

// Widens each byte to one char16_t, so it suits ASCII only.
std::u16string U16(const std::string& ascii)
{
    return {ascii.begin(), ascii.end()};
}

void PrintTo(const MacroItemLocation& location, std::ostream* out)
{
    *out << location.stage << ":" << location.stage0Index << "." << location.stage1Index << "."
         << location.stage2Index;
}

std::string Describe(const MacroItemLocation& location, const MacroItem& item)
{
    std::string line = std::to_string(location.stage) + ":" + std::to_string(location.stage0Index)
        + "." + std::to_string(location.stage1Index) + "." + std::to_string(location.stage2Index)
        + " ";
    for (char16_t unit : item.name)
        line += unit < 0x80 ? static_cast<char>(unit) : '?';
    if (item.isFolder)
        line += " folder";
    if (item.isOpen)
        line += " open";
    if (item.macro)
        line += " #" + std::to_string(item.macro->MacroKeyIndex);
    return line;
}

std::vector<std::string> Dump(const MacroLibrary& library)
{
    std::vector<std::string> lines;
    // Stages are walked from 0 upward, so stage 0 lines come before those of deeper stages.
    for (int stage = 0; stage < kMacroStageCount; ++stage) {
        library.ForEachItem(stage, [&](const MacroItemLocation& location, const MacroItem& item) {
            lines.push_back(Describe(location, item));
        });
    }
    return lines;
}

std::vector<MacroKey> Macros(const MacroLibrary& library)
{
    std::vector<MacroKey> macros;
    for (int stage = 0; stage < kMacroStageCount; ++stage) {
        library.ForEachItem(stage, [&](const MacroItemLocation&, const MacroItem& item) {
            if (item.macro)
                macros.push_back(*item.macro);
        });
    }
    return macros;
}

} // namespace tarvik
