#pragma once

#include "device/download/CommandChannel.h"
#include "device/download/FramePlan.h"
#include "device/download/LastSentCaches.h"
#include "device/download/MacroDownloader.h"
#include "device/download/SettingsDownloader.h"

#include <span>
#include <string>

namespace tarvik {

class MacroLibrary;

// What the pass needs besides the profile: the library the macro buttons refer to, the sensor's
// DPI codes and the name a button gets when its macro is gone.
struct ApplyContext {
    const MacroLibrary& library;
    std::span<const std::uint16_t> dpiCodes;
    const std::u16string& noFunctionName;
};

// Writes the current profile to the mouse: macro slot numbering, the requested setting groups in
// their fixed order, then the changed macros. Only what differs from the last-sent caches goes out,
// and a cache changes only when its frame went out, so whatever did not reach the mouse is still
// different next time.
//
// A pass is planned at once (Begin) and sent a frame at a time (SendNext), so the caller can keep
// the window responsive and pause between frames as it likes; Run does both in one go.
class ApplyPass {
public:
    struct Outcome {
        bool ran = false;            // false: the window may not write yet; the requests stay
        bool profileChanged = false; // button macro copies were refreshed: the profile needs saving
    };

    ApplyPass(CommandChannel& channel, LastSentCaches& caches);

    // Numbers the macro buttons and plans every frame in which the profile differs from the caches:
    // the requested groups, then the macros. mayWrite: the main window's shown flag. refreshCopies:
    // the macro-copy refresh flag, cleared by the numbering. The requests are taken.
    Outcome Begin(ProfileSettings& profile, const ApplyContext& context, ApplyRequests& requests, bool mayWrite,
                  bool& refreshCopies);
    // Sends the planned frames until one goes out (true: the mouse wants its pause now) or the
    // plan is done (false).
    [[nodiscard]] bool SendNext();
    [[nodiscard]] bool Running() const { return !plan_.Done(); }
    // The plan of the pass begun last: how far it got and what did not go out.
    [[nodiscard]] const FramePlan& Plan() const { return plan_; }

    // Begin, then every frame with the mouse's pause after each one that went out.
    Outcome Run(ProfileSettings& profile, const ApplyContext& context, ApplyRequests& requests, bool mayWrite,
                bool& refreshCopies);
    // Sends what is left of the pass begun last, pausing after each frame.
    void Finish();
    // Records the profile as what the mouse holds, its macros included; sends nothing.
    void Synchronise(ProfileSettings& profile, const ApplyContext& context, bool& refreshCopies);

    // The frames in which the profile differs from the caches: the requested groups in their
    // fixed order, then the macros. The profile's macro buttons must be numbered already.
    static void PlanFrames(const ProfileSettings& profile, std::span<const std::uint16_t> dpiCodes,
                           const ApplyRequests& requests, const LastSentCaches& caches, FramePlan& plan);

private:
    bool Number(ProfileSettings& profile, const ApplyContext& context, bool& refreshCopies);

    CommandChannel& channel_;
    LastSentCaches& caches_;
    FramePlan plan_;
};

} // namespace tarvik
