/*
 * Walks the planned frames in order, sending each one through the channel and, when it goes out,
 * running its record step so the caches follow only what reached the mouse. A failed frame is
 * tallied under its group. A failed macro chunk also marks its slot, so the rest of that macro's
 * chunks are passed over. SendAll pairs each frame that went out with the pacing pause.
 */
#include "device/download/FramePlan.h"

namespace tarvik {

namespace {

// The slot is masked to 0..15 so its bit fits the 16-bit failed-slot mask; for example, slot 3
// gives 0x0008.
std::uint16_t SlotBit(std::uint8_t slot) { return std::uint16_t(1u << (slot & 0x0F)); }

} // namespace

void FramePlan::NoteUnsent(const PlannedFrame& frame)
{
    switch (frame.group) {
    case FrameGroup::KeyAssignments:
        unsent_.keyAssignments = true;
        break;
    case FrameGroup::DpiAndLighting:
        unsent_.dpiAndLighting = true;
        break;
    case FrameGroup::PowerSaving:
        unsent_.powerSaving = true;
        break;
    case FrameGroup::MotionWakeup:
        unsent_.motionWakeup = true;
        break;
    case FrameGroup::Macro:
        macroUnsent_ = true;
        // Marking the slot makes SendNext skip this macro's later chunks instead of sending a torn
        // macro.
        failedMacroSlots_ |= SlotBit(frame.macroSlot);
        break;
    }
}

bool FramePlan::SendNext(CommandChannel& channel, LastSentCaches& caches)
{
    while (next_ < frames_.size()) {
        const PlannedFrame& frame = frames_[next_++];
        // A skipped chunk still counts as attempted, and it is not noted again because its group
        // is already unsent.
        if (frame.group == FrameGroup::Macro && (failedMacroSlots_ & SlotBit(frame.macroSlot)) != 0)
            continue;
        if (!channel.SendCommand(frame.code, frame.packetField, frame.lengthByte, frame.body)) {
            NoteUnsent(frame);
            continue;
        }
        anySent_ = true;
        if (frame.record)
            frame.record(caches);
        return true;
    }
    return false;
}

void FramePlan::SendAll(CommandChannel& channel, LastSentCaches& caches)
{
    while (SendNext(channel, caches))
        channel.Pause(Pacing::kAfterCommandMs);
}

} // namespace tarvik
