#pragma once

#include "device/download/CommandChannel.h"
#include "device/download/LastSentCaches.h"
#include "device/download/MacroDownloader.h"
#include "device/download/SettingsDownloader.h"

#include <span>
#include <string>

namespace tarvik {

class MacroLibrary;

// Which setting groups an edit asked to write to the mouse.
struct ApplyRequests {
    bool keyAssignments = false;
    bool dpiAndLighting = false;
    bool powerSaving = false;
    bool motionWakeup = false;
};

// What the pass needs besides the profile: the library the macro buttons refer to, the sensor's
// DPI codes and the name a button gets when its macro is gone.
struct ApplyContext {
    const MacroLibrary& library;
    std::span<const std::uint16_t> dpiCodes;
    const std::u16string& noFunctionName;
};

// Writes the current profile to the mouse: macro slot numbering, the requested setting groups in
// their fixed order, then the changed macros. Only what differs from the last-sent caches goes out.
class ApplyPass {
public:
    struct Outcome {
        bool ran = false;            // false: the window may not write yet; the requests stay
        bool frameSent = false;      // a frame was handed to a handle (worth a progress display)
        bool profileChanged = false; // button macro copies were refreshed: the profile needs saving
    };

    ApplyPass(CommandChannel& channel, LastSentCaches& caches);

    // mayWrite: the main window's shown flag. refreshCopies: the macro-copy refresh flag, cleared
    // by the numbering.
    Outcome Run(ProfileSettings& profile, const ApplyContext& context, ApplyRequests& requests, bool mayWrite,
                bool& refreshCopies);
    // Records the profile as what the mouse holds, its macros included; sends nothing.
    void Synchronise(ProfileSettings& profile, const ApplyContext& context, bool& refreshCopies);

private:
    // Forwards to the real channel and notes whether a frame reached a handle.
    class NotingChannel final : public CommandChannel {
    public:
        explicit NotingChannel(CommandChannel& target) : target_(target) {}
        bool HasHandle() const override { return target_.HasHandle(); }
        void SendCommand(std::uint8_t code, std::uint8_t packetField, std::uint8_t lengthByte,
                         std::span<const std::uint8_t> body) override;
        void Pause(int milliseconds) override { target_.Pause(milliseconds); }
        bool sent = false;

    private:
        CommandChannel& target_;
    };

    bool Number(ProfileSettings& profile, const ApplyContext& context, bool& refreshCopies);

    NotingChannel channel_;
    SettingsDownloader settings_;
    MacroDownloader macros_;
};

} // namespace tarvik
