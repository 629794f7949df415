#pragma once

namespace tarvik {

// What a status reply that says whether the mouse is linked does to the main window.
enum class LinkWindowAction {
    None,
    // The window was kept hidden, the link is up and may bring it up: show it normally, in front,
    // and remember that the link brought it up.
    ShowForLink,
    // The link brought the window up and has dropped: minimise it again.
    MinimiseForLostLink,
};

// `linkShowsWindow`: a live link may bring up the hidden window by itself.
[[nodiscard]] constexpr LinkWindowAction DecideLinkWindowAction(bool shown, bool linked, bool autoShown,
                                                                bool linkShowsWindow)
{
    if (!shown && linked && linkShowsWindow)
        return LinkWindowAction::ShowForLink;
    if (shown && !linked && autoShown)
        return LinkWindowAction::MinimiseForLostLink;
    return LinkWindowAction::None;
}

} // namespace tarvik
