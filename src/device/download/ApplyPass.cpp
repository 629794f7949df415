#include "device/download/ApplyPass.h"

#include "device/download/MacroSlotNumbering.h"

namespace tarvik {

void ApplyPass::NotingChannel::SendCommand(std::uint8_t code, std::uint8_t packetField, std::uint8_t lengthByte,
                                           std::span<const std::uint8_t> body)
{
    sent = sent || target_.HasHandle();
    target_.SendCommand(code, packetField, lengthByte, body);
}

ApplyPass::ApplyPass(CommandChannel& channel, LastSentCaches& caches)
    : channel_(channel), settings_(channel_, caches), macros_(channel_, caches)
{
}

bool ApplyPass::Number(ProfileSettings& profile, const ApplyContext& context, bool& refreshCopies)
{
    const bool changed = AssignMacroSlots(profile, context.library, refreshCopies, context.noFunctionName);
    refreshCopies = false;
    return changed;
}

ApplyPass::Outcome ApplyPass::Run(ProfileSettings& profile, const ApplyContext& context, ApplyRequests& requests,
                                  bool mayWrite, bool& refreshCopies)
{
    channel_.sent = false;
    if (!mayWrite)
        return {};
    Outcome outcome;
    outcome.ran = true;
    outcome.profileChanged = Number(profile, context, refreshCopies);
    if (requests.keyAssignments)
        settings_.SendButtons(profile);
    if (requests.dpiAndLighting)
        settings_.SendDpiAndLighting(profile, context.dpiCodes);
    if (requests.powerSaving)
        settings_.SendPower(profile);
    if (requests.motionWakeup)
        settings_.SendWake(profile);
    requests = {};
    macros_.DownloadMacros(profile, true);
    outcome.frameSent = channel_.sent;
    return outcome;
}

void ApplyPass::Synchronise(ProfileSettings& profile, const ApplyContext& context, bool& refreshCopies)
{
    settings_.Synchronise(profile, context.dpiCodes);
    Number(profile, context, refreshCopies);
    macros_.DownloadMacros(profile, false);
}

} // namespace tarvik
