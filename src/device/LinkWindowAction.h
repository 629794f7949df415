#pragma once

namespace tarvik {

// What a status reply that says whether the mouse is linked does to the main window.
enum class LinkWindowAction {
    None,
    // The window was kept hidden and the link is up: show it normally, in front, and remember that
    // the link brought it up.
    ShowForLink,
    // The link brought the window up and has dropped: minimise it again.
    MinimiseForLostLink,
};

[[nodiscard]] constexpr LinkWindowAction DecideLinkWindowAction(bool shown, bool linked, bool autoShown)
{
    if (!shown && linked)
        return LinkWindowAction::ShowForLink;
    if (shown && !linked && autoShown)
        return LinkWindowAction::MinimiseForLostLink;
    return LinkWindowAction::None;
}

} // namespace tarvik
