#pragma once

namespace tarvik::skingen {

// The looks a control cycles through: resting, under the pointer, and pressed, checked or selected.
enum class Look { Normal, Hover, Active };

} // namespace tarvik::skingen
