#pragma once

#include <cstdint>

namespace tarvik {

// The process-wide selection words. Controls write them before they report a click and read them
// when they draw; dialogs write them to show a setting and read them to learn the choice.

// One bit per radio button of the groups in RadioGroups.h.
[[nodiscard]] std::uint32_t& RadioSelectionMask();
// Low byte: bit k set when DPI level k is in use; written and read only by CDPIRadioButton.
[[nodiscard]] std::uint32_t& DpiLevelMask();
// The selected profile tab, 0..4: the main window's current profile slot.
[[nodiscard]] int& SelectedProfileTab();

} // namespace tarvik
