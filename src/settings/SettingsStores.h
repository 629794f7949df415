#pragma once

#include "Settings.h"
#include "UiTextTable.h"

#include <string>

namespace tarvik {

// The process-wide stores: the UI text table and the settings, each reached through its one
// accessor. The settings take their default names from TheUiTexts().
[[nodiscard]] UiTextTable& TheUiTexts();
[[nodiscard]] Settings& TheSettings();

// UI text `number` of the process-wide table; empty for a number outside 0..499.
[[nodiscard]] const std::u16string& UiText(int number);

// Both stores back to their start-up state (for tests that run the start-up more than once).
void ResetSettingsStores();

} // namespace tarvik
