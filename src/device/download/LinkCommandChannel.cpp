#include "device/download/LinkCommandChannel.h"

#include "device/CommandBuilder.h"
#include "device/DeviceLink.h"
#include "platform/Log.h"
#include "platform/UiClock.h"

#include <string>

namespace tarvik {

bool LinkCommandChannel::HasHandle() const { return link_.HasCommandHandle(); }

void LinkCommandChannel::SendCommand(std::uint8_t code, std::uint8_t packetField, std::uint8_t lengthByte,
                                     std::span<const std::uint8_t> body)
{
    // Every frame takes a sequence number, sent or not.
    FeatureReport report = commands_.Build(code, body, packetField);
    // The lighting and macro frames carry more bytes than their length byte counts.
    report[Frame::kPayloadLengthAt] = lengthByte;
    // Settings frames are not confirmed by the mouse; a lost one is sent again with the next change.
    if (!link_.SendFeatureReport(report) && link_.HasCommandHandle())
        logError(LogArea::Device, "apply pass: a command frame was not sent", "command " + std::to_string(code));
}

void LinkCommandChannel::Pause(int milliseconds) { clock_.sleep(milliseconds); }

} // namespace tarvik
