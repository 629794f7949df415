/*
 * Plans the frames one profile needs and sends them through the channel against the last-sent
 * caches. Begin numbers the macro slots, plans the requested groups and consumes the requests.
 * Then SendNext steps through the plan, or Finish sends what remains; Run does Begin and Finish in
 * one call. Synchronise fills the caches from the profile without sending anything.
 */
#include "device/download/ApplyPass.h"

#include "device/download/MacroSlotNumbering.h"

namespace tarvik {

ApplyPass::ApplyPass(CommandChannel& channel, LastSentCaches& caches)
    : channel_(channel), caches_(caches)
{
}

void ApplyPass::PlanFrames(const ProfileSettings& profile, std::span<const std::uint16_t> dpiCodes,
                           const ApplyRequests& requests, const LastSentCaches& caches, FramePlan& plan)
{
    const SettingsDownloader settings(caches);
    if (requests.keyAssignments)
        settings.PlanButtons(profile, plan);
    if (requests.dpiAndLighting)
        settings.PlanDpiAndLighting(profile, dpiCodes, plan);
    if (requests.powerSaving)
        settings.PlanPower(profile, plan);
    if (requests.motionWakeup)
        settings.PlanWake(profile, plan);
    // Macros are planned on every pass, whatever the requests say.
    MacroDownloader(caches).PlanMacros(profile, plan);
}

bool ApplyPass::Number(ProfileSettings& profile, const ApplyContext& context, bool& refreshCopies)
{
    const bool changed = AssignMacroSlots(profile, context.library, refreshCopies, context.noFunctionName);
    // Cleared after each numbering, so a copy refresh is asked for only on the first numbering
    // after it was set.
    refreshCopies = false;
    return changed;
}

ApplyPass::Outcome ApplyPass::Begin(ProfileSettings& profile, const ApplyContext& context, ApplyRequests& requests,
                                    bool mayWrite, bool& refreshCopies)
{
    // The plan is emptied even when writing is not allowed, so a later SendNext or Finish has
    // nothing left from an older pass.
    plan_ = {};
    if (!mayWrite)
        return {};
    Outcome outcome;
    outcome.ran = true;
    outcome.profileChanged = Number(profile, context, refreshCopies);
    PlanFrames(profile, context.dpiCodes, requests, caches_, plan_);
    // The requests are consumed once planned; another pass needs new ones.
    requests = {};
    return outcome;
}

bool ApplyPass::SendNext() { return plan_.SendNext(channel_, caches_); }

void ApplyPass::Finish() { plan_.SendAll(channel_, caches_); }

ApplyPass::Outcome ApplyPass::Run(ProfileSettings& profile, const ApplyContext& context, ApplyRequests& requests,
                                  bool mayWrite, bool& refreshCopies)
{
    const Outcome outcome = Begin(profile, context, requests, mayWrite, refreshCopies);
    Finish();
    return outcome;
}

void ApplyPass::Synchronise(ProfileSettings& profile, const ApplyContext& context, bool& refreshCopies)
{
    SettingsDownloader::Synchronise(profile, context.dpiCodes, caches_);
    // Numbering comes before the macro caches are filled, so they hold the slots as just assigned.
    Number(profile, context, refreshCopies);
    MacroDownloader::Synchronise(profile, caches_);
}

} // namespace tarvik
