#pragma once

#include "UiTextTable.h"

namespace tarvik::test {

// A text table with the default profile, button and lighting-mode names filled in.
[[nodiscard]] UiTextTable NamedTexts();

} // namespace tarvik::test
