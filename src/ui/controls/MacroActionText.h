#pragma once

#include "MacroAction.h"

#include <string>

namespace tarvik {

// What the action list shows for a macro step: a delay as "<ms>ms"; a movement or wheel step as
// its direction and amount ("Move Right 5", "Move Up 3", "Wheel Down 1"); any other step as the
// name of its key or mouse button.
[[nodiscard]] std::u16string MacroActionText(const MacroAction& action);

// Whether the step is a delay (any code below the first key code) and whether it releases a key.
[[nodiscard]] bool IsDelayAction(const MacroAction& action);
[[nodiscard]] bool IsReleaseAction(const MacroAction& action);

} // namespace tarvik
