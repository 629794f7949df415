#pragma once

#include "platform/Geometry.h"

#include <optional>

namespace tarvik {

// Where a dialog's close button (in its title strip) and its OK and Cancel buttons stand, in
// design pixels. A row without a cancel rectangle has no Cancel button.
struct DialogButtonRow {
    Rect close;
    Rect ok;
    std::optional<Rect> cancel;
};

// The wide notice dialogs (430 design pixels across): a question's OK stands left of Cancel, which
// takes the bottom-right corner; a lone OK takes the corner itself.
inline constexpr Rect kWideDialogClose{405, 4, 420, 19};
inline constexpr Rect kWideDialogCorner{350, 110, 419, 130};
inline constexpr DialogButtonRow kWideQuestionButtons{kWideDialogClose, {260, 110, 329, 130}, kWideDialogCorner};
inline constexpr DialogButtonRow kWideNoticeButtons{kWideDialogClose, kWideDialogCorner, std::nullopt};

} // namespace tarvik
