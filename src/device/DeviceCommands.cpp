/*
 * Sends the status query and the factory reset as framed feature reports on the link's command
 * handle.
 */
#include "device/DeviceCommands.h"

#include "device/CommandBuilder.h"
#include "device/DeviceLink.h"
#include "platform/UiClock.h"

namespace tarvik {

std::optional<FeatureReport> QueryStatus(DeviceLink& link, CommandBuilder& commands, UiClock& clock)
{
    HidDevice* handle = link.CommandHandle();
    if (!handle)
        return std::nullopt;
    for (int attempt = 0; attempt < Pacing::kStatusQueryAttempts; ++attempt) {
        // Each attempt builds a new frame, which uses up a sequence number even if the send then
        // fails.
        const FeatureReport query = commands.Build(Command::kStatusQuery, {}, Frame::kStatusQueryPacket);
        if (!handle->SendFeatureReport(query))
            return std::nullopt;
        clock.Sleep(Pacing::kBeforeStatusReplyMs);
        FeatureReport reply;
        // The whole buffer starts as 0xFF, and byte 0 is then set so the read asks for report
        // 0x0C.
        reply.fill(Frame::kReplyFill);
        reply[Frame::kReportIdAt] = Frame::kReportId;
        if (!handle->GetFeatureReport(reply))
            return std::nullopt;
        if (reply[StatusReply::kPayloadLengthAt] != 0)
            return reply;
    }
    return std::nullopt;
}

bool SendFactoryReset(DeviceLink& link, CommandBuilder& commands)
{
    if (!link.HasCommandHandle())
        return false;
    const std::uint8_t argument[] = {Command::kFactoryResetArgument};
    // The link's own send picks the same command handle that the check just found.
    return link.SendFeatureReport(commands.Build(Command::kFactoryReset, argument));
}

} // namespace tarvik
