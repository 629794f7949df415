#pragma once

#include "TextPair.h"

#include <optional>
#include <string_view>

namespace tarvik {

// Splits a line at its first '=' with the rule of the configuration and language readers: the key
// before it and the value after it must both be non-empty.
[[nodiscard]] std::optional<TextPair> SplitKeyValue(std::u16string_view line);

} // namespace tarvik
