#pragma once

#include "ui/popups/CMenuPopup.h"

namespace tarvik {

// What is selected in the macro tree when its context menu opens.
namespace MacroListSelection {
inline constexpr int Nothing = 0;
inline constexpr int Macro = 1;
inline constexpr int Folder = 2;
} // namespace MacroListSelection

// The macro tree's context menu: new macro, new folder, export macro, import macro, rename, delete,
// import all, export all (codes 0..7), offered by what is selected. The first code byte is the
// command code.
class CMacroListPopup final : public CMenuPopup {
public:
    // selection: one of MacroListSelection.
    CMacroListPopup(CDlgBase& owner, const RowImages& images, int selection);
};

} // namespace tarvik
