/*
 * Turns the chooser's current library selection into a button assignment. No item, or an item
 * without a macro, yields the no-function label with an empty assignment and no macro.
 * SetButtonAssignment's result is returned as it is.
 */
#include "dialogs/macros/MacroButtonAssignment.h"

#include "buttons/ButtonConstants.h"
#include "dialogs/macros/MacroDialogIds.h"
#include "macros/MacroStores.h"

namespace tarvik {

bool AssignSelectedMacro(ProfileSettings& profile, std::size_t button, const UiTextTable& texts)
{
    const MacroItem* item = TheMacroLibrary().ItemAt(SelectedMacroLocation());
    const MacroKey* macro = item != nullptr ? item->macro.get() : nullptr;
    if (macro == nullptr)
        return SetButtonAssignment(profile, button, texts.Text(MacroText::NoFunction), KeyAssignment{}, nullptr);
    return SetButtonAssignment(profile, button, texts.Text(MacroText::MacroLabelPrefix) + item->name,
                               KeyAssignment{FunctionType::kMacro, 0, 0}, macro);
}

} // namespace tarvik
