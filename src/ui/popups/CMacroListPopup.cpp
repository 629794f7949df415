#include "ui/popups/CMacroListPopup.h"

#include <vector>

namespace tarvik {

namespace {

// Command k is named by UI text kFirstText + k.
constexpr int kFirstText = 245;

// Which selections offer a command, one bit per MacroListSelection value.
constexpr unsigned kWithNothing = 1u << MacroListSelection::Nothing;
constexpr unsigned kWithMacro = 1u << MacroListSelection::Macro;
constexpr unsigned kWithFolder = 1u << MacroListSelection::Folder;
constexpr unsigned kAlways = kWithNothing | kWithMacro | kWithFolder;

constexpr std::array<unsigned, 8> kOfferedWith{
    kAlways,                   // 0 new macro
    kAlways,                   // 1 new folder
    kWithMacro,                // 2 export macro
    kAlways,                   // 3 import macro
    kWithMacro | kWithFolder,  // 4 rename
    kWithMacro | kWithFolder,  // 5 delete
    kAlways,                   // 6 import all
    kAlways,                   // 7 export all
};

std::vector<MenuRow> RowsFor(int selection)
{
    std::vector<MenuRow> rows;
    for (std::size_t code = 0; code < kOfferedWith.size(); ++code) {
        if (kOfferedWith[code] & (1u << unsigned(selection)))
            rows.push_back({int(code), kFirstText + int(code), {}, {std::uint8_t(code), 0x00, 0x00}});
    }
    return rows;
}

} // namespace

CMacroListPopup::CMacroListPopup(CDlgBase& owner, const RowImages& images, int selection)
    : CMenuPopup(owner, PopupKind::MacroList, images, RowsFor(selection))
{
}

} // namespace tarvik
