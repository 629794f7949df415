/*
 * Carries planned frames onto the device link. It refuses to send without a command handle, or
 * when the only way out is a receiver whose mouse is reported unlinked. It stamps each frame's own
 * length byte over the one the builder wrote. The sequence number is consumed only after the
 * report was written.
 */
#include "device/download/LinkCommandChannel.h"

#include "device/CommandBuilder.h"
#include "device/DeviceLink.h"
#include "platform/Log.h"
#include "platform/UiClock.h"

#include <string>

namespace tarvik {

bool LinkCommandChannel::HasHandle() const { return link_.HasCommandHandle(); }

bool LinkCommandChannel::OnlyUnlinkedReceiver() const
{
    // An open cable handle makes the wireless link state irrelevant; only without one does a lost
    // link block sending.
    return !mouseLinked_ && !link_.HasFeatureHandle(DeviceIdentity::Cable);
}

bool LinkCommandChannel::SendCommand(std::uint8_t code, std::uint8_t packetField, std::uint8_t lengthByte,
                                     std::span<const std::uint8_t> body)
{
    if (!link_.HasCommandHandle() || OnlyUnlinkedReceiver())
        return false;
    FeatureReport report = commands_.Prepare(code, body, packetField);
    // The lighting and macro frames carry more bytes than their length byte counts.
    report[Frame::kPayloadLengthAt] = lengthByte;
    if (!link_.SendFeatureReport(report)) {
        LogError(LogArea::Device, "apply pass: a command frame was not sent", "command " + std::to_string(code));
        return false;
    }
    // Using the sequence only here means a failed write reuses the same number for the next frame.
    commands_.UseSequence();
    return true;
}

void LinkCommandChannel::Pause(int milliseconds)
{
    clock_.Sleep(milliseconds);
}

} // namespace tarvik
