#pragma once

#include "device/download/CommandChannel.h"
#include "device/download/LastSentCaches.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace tarvik {

// Which setting groups an edit asked to write to the mouse; after a pass, which of them did not
// reach it.
struct ApplyRequests {
    bool keyAssignments = false;
    bool dpiAndLighting = false;
    bool powerSaving = false;
    bool motionWakeup = false;

    [[nodiscard]] bool Any() const { return keyAssignments || dpiAndLighting || powerSaving || motionWakeup; }
    void Add(const ApplyRequests& other)
    {
        keyAssignments = keyAssignments || other.keyAssignments;
        dpiAndLighting = dpiAndLighting || other.dpiAndLighting;
        powerSaving = powerSaving || other.powerSaving;
        motionWakeup = motionWakeup || other.motionWakeup;
    }
};

// Every group: a whole profile that takes the place of the one the mouse holds.
inline constexpr ApplyRequests kAllGroups{true, true, true, true};

// The group a frame belongs to: what must be asked for again when it did not go out.
enum class FrameGroup { KeyAssignments, DpiAndLighting, PowerSaving, MotionWakeup, Macro };

// One frame of a pass, and what its cache holds once the frame reached the mouse.
struct PlannedFrame {
    std::uint8_t code = 0;
    std::uint8_t packetField = 0;
    std::uint8_t lengthByte = 0;
    std::vector<std::uint8_t> body;
    FrameGroup group = FrameGroup::DpiAndLighting;
    // The chunks of one macro share its slot: after a chunk that failed, the rest of that macro is
    // not sent (the mouse would hold a torn macro either way) and the whole macro goes again.
    std::uint8_t macroSlot = 0;
    // Records the frame's payload as what the mouse holds; empty for the chunks before a macro's
    // last, since only a complete macro is held.
    std::function<void(LastSentCaches&)> record;
};

// The frames of one pass, sent one at a time. A cache is updated only by a frame that went out, so
// whatever did not reach the mouse still differs from the cache and is planned again next time.
class FramePlan {
public:
    void Add(PlannedFrame frame) { frames_.push_back(std::move(frame)); }
    [[nodiscard]] std::size_t Size() const { return frames_.size(); }
    // The frames that may still go out.
    [[nodiscard]] bool Done() const { return next_ >= frames_.size(); }
    [[nodiscard]] std::size_t Attempted() const { return next_; }

    // Sends frames until one goes out (true) or none is left (false). A frame that fails is noted
    // as unsent and costs no pause.
    [[nodiscard]] bool SendNext(CommandChannel& channel, LastSentCaches& caches);
    // Every frame, with the mouse's pause after each one that went out.
    void SendAll(CommandChannel& channel, LastSentCaches& caches);

    [[nodiscard]] bool AnySent() const { return anySent_; }
    // The setting groups with a frame that did not go out.
    [[nodiscard]] const ApplyRequests& Unsent() const { return unsent_; }
    [[nodiscard]] bool MacroUnsent() const { return macroUnsent_; }
    [[nodiscard]] bool AllSent() const { return !unsent_.Any() && !macroUnsent_; }

private:
    void NoteUnsent(const PlannedFrame& frame);

    std::vector<PlannedFrame> frames_;
    std::size_t next_ = 0;
    bool anySent_ = false;
    ApplyRequests unsent_;
    bool macroUnsent_ = false;
    std::uint16_t failedMacroSlots_ = 0; // bit per slot
};

} // namespace tarvik
