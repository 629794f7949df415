/*
 * Keeps the right column's sections behaving as an accordion and shows only the lighting controls
 * that the chosen lighting mode uses. A header click goes through ApplySectionClick, which may
 * uncheck other headers by the opening rules and then shows or hides every section body to match
 * the header checks. ShowLightingControlsForMode reads the lighting header's check as well, so it
 * does nothing while that section is closed.
 */
#include "app/MainWindowIds.h"
#include "app/MainWindowLayout.h"
#include "ui/CDlgBase.h"
#include "ui/controls/CCheckButton.h"

#include <algorithm>
#include <initializer_list>

namespace tarvik {

namespace {

// Which open section a newly opened one may stay open with, first found first; the sections after
// that partner (other than the one opened) close.
struct OpeningRule {
    // The header id this rule serves; each of the six headers has exactly one rule.
    unsigned clicked;
    // Checked in this order, and only the first one found open counts.
    std::array<unsigned, 3> partners;
};

using namespace MainControl;
constexpr OpeningRule kOpeningRules[] = {
    {DpiHeader, {LightingHeader, PollingHeader, LiftOffHeader}},
    {LightingHeader, {DpiHeader, PollingHeader, LiftOffHeader}},
    {PollingHeader, {DpiHeader, LightingHeader, LiftOffHeader}},
    {LiftOffHeader, {DpiHeader, LightingHeader, PollingHeader}},
    {DebounceHeader, {DpiHeader, LightingHeader, PollingHeader}},
    {PointerHeader, {DpiHeader, LightingHeader, PollingHeader}},
};

// The lighting controls and the modes (bit m for mode m) in which each shows.
struct ModeVisibility {
    unsigned id;
    unsigned modes;
};

// Builds a bitmask from mode numbers, so {1, 2} gives 0b110; each mode must be below 32 for the
// shift.
constexpr unsigned Modes(std::initializer_list<int> modes)
{
    unsigned mask = 0;
    for (int m : modes)
        mask |= 1u << m;
    return mask;
}

constexpr unsigned kSpeedModes = Modes({1, 2, 4, 5, 7, 8, 9});
constexpr unsigned kBrightnessModes = Modes({3});
constexpr ModeVisibility kLightingVisibility[] = {
    {BrightnessText, kBrightnessModes}, {BrightnessTrack, kBrightnessModes},
    {Brightness, kBrightnessModes},     {BrightnessValue, kBrightnessModes},
    {SpeedText, kSpeedModes},           {SpeedTrack, kSpeedModes},
    {Speed, kSpeedModes},               {SpeedValue, kSpeedModes},
    {ColorSlotsText, Modes({2, 3, 6, 7})},
    {FirstColorSlot, Modes({2, 3, 6, 7})},
    {FirstColorSlot + 1, Modes({2, 6, 7})},
    {FirstColorSlot + 2, Modes({2, 6})},
    {FirstColorSlot + 3, Modes({2, 6})},
    {FirstColorSlot + 4, Modes({2, 6})},
    {FirstColorSlot + 5, Modes({2, 6})},
    {FirstColorSlot + 6, Modes({2, 6})},
    {FirstColorSlot + 7, Modes({6})},
    {DirectionText, Modes({1})},        {DirectionUp, Modes({1})},
    {DirectionDown, Modes({1})},
};

// Null when the id is missing or belongs to a control that is not a check button, and IsChecked
// then reads false.
CCheckButton* Header(CDlgBase& dialog, unsigned id) { return dynamic_cast<CCheckButton*>(dialog.FindControl(id)); }

bool IsChecked(CDlgBase& dialog, unsigned id)
{
    const CCheckButton* header = Header(dialog, id);
    return header && header->IsChecked();
}

} // namespace

void ApplySectionClick(CDlgBase& dialog, unsigned header)
{
    const auto rule = std::find_if(std::begin(kOpeningRules), std::end(kOpeningRules),
                                   [&](const OpeningRule& r) { return r.clicked == header; });
    // Nothing closes when the header was just unchecked or has no rule, but the bodies are still
    // reshown below.
    if (rule != std::end(kOpeningRules) && IsChecked(dialog, header)) {
        const auto partner = std::find_if(rule->partners.begin(), rule->partners.end(),
                                          [&](unsigned id) { return IsChecked(dialog, id); });
        if (partner != rule->partners.end()) {
            // Sections close by their position in kSections, not in the rule: every header listed
            // after the first open partner is unchecked, except the one just clicked. When no
            // partner is open, nothing closes.
            const auto after = std::find_if(kSections.begin(), kSections.end(),
                                            [&](const SectionSpec& s) { return s.header == *partner; });
            for (auto s = after + 1; s != kSections.end(); ++s)
                if (s->header != header)
                    if (CCheckButton* other = Header(dialog, s->header))
                        other->SetChecked(false);
        }
    }
    ShowSectionBodies(dialog);
}

void ShowLightingControlsForMode(CDlgBase& dialog, int mode)
{
    if (!IsChecked(dialog, LightingHeader))
        return;
    // A mode outside 0..31 gives no bit, so every listed control is hidden. Mode 3, for example,
    // shows the brightness controls, the colour-slot text and slot 0, and hides speed, direction
    // and slots 1 to 7.
    const unsigned bit = mode >= 0 && mode < 32 ? 1u << mode : 0u;
    for (const ModeVisibility& entry : kLightingVisibility)
        if (CControlBase* control = dialog.FindControl(entry.id))
            control->SetVisible((entry.modes & bit) != 0 ? 1 : 0);
    // The mode box itself shows in every mode while the section is open.
    if (CControlBase* combo = dialog.FindControl(LightingMode))
        combo->SetVisible(1);
}

} // namespace tarvik
