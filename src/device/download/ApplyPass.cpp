#include "device/download/ApplyPass.h"

#include "device/download/MacroSlotNumbering.h"

namespace tarvik {

ApplyPass::ApplyPass(CommandChannel& channel, LastSentCaches& caches)
    : channel_(channel), caches_(caches), settings_(caches), macros_(caches)
{
}

bool ApplyPass::Number(ProfileSettings& profile, const ApplyContext& context, bool& refreshCopies)
{
    const bool changed = AssignMacroSlots(profile, context.library, refreshCopies, context.noFunctionName);
    refreshCopies = false;
    return changed;
}

ApplyPass::Outcome ApplyPass::Begin(ProfileSettings& profile, const ApplyContext& context, ApplyRequests& requests,
                                    bool mayWrite, bool& refreshCopies)
{
    plan_ = {};
    if (!mayWrite)
        return {};
    Outcome outcome;
    outcome.ran = true;
    outcome.profileChanged = Number(profile, context, refreshCopies);
    if (requests.keyAssignments)
        settings_.PlanButtons(profile, plan_);
    if (requests.dpiAndLighting)
        settings_.PlanDpiAndLighting(profile, context.dpiCodes, plan_);
    if (requests.powerSaving)
        settings_.PlanPower(profile, plan_);
    if (requests.motionWakeup)
        settings_.PlanWake(profile, plan_);
    requests = {};
    macros_.PlanMacros(profile, plan_);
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
    Number(profile, context, refreshCopies);
    MacroDownloader::Synchronise(profile, caches_);
}

} // namespace tarvik
