/*
 * Copies values both ways between the current profile and the main window's controls.
 * RefreshMainWindow resolves the current profile slot and calls one helper per area. Each helper
 * finds controls by id and skips any the dialog lacks. HarvestMainWindow reads the controls back
 * into a profile, falling back to the profile's own field where a slider is missing. Radio buttons
 * go through SelectRadio and IsRadioSelected rather than through the dialog. The label and
 * debounce conversions at the end serve both directions and the slider captions.
 */
#include "app/MainWindowState.h"

#include "app/COSDDialog.h"
#include "app/MainWindowIds.h"
#include "app/MainWindowLayout.h"
#include "device/SensorDpiTable.h"
#include "settings/Settings.h"
#include "textfile/NumberText.h"
#include "ui/CDlgBase.h"
#include "ui/controls/CCheckButton.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/controls/CColorSelectCheckButton.h"
#include "ui/controls/CComboButton.h"
#include "ui/controls/CDPIRadioButton.h"
#include "ui/controls/CDpiBar.h"
#include "ui/controls/CPowerManageButton.h"
#include "ui/controls/CSliderControl.h"
#include "ui/controls/CStaticText.h"
#include "ui/controls/RadioGroups.h"
#include "ui/controls/SelectionWords.h"

#include <algorithm>
#include <array>

namespace tarvik {

namespace {

using namespace MainControl;

// Indexed by the brightness slider position; the brightness row in the tables has 4 ticks.
constexpr std::array<const char16_t*, 4> kBrightnessLabels{u"25%", u"50%", u"75%", u"100%"};
constexpr int kPollingRateCount = 4;
// Slider position p means 2·p ms, so 12 ms maps to position 6 and back.
constexpr int kDebounceStepMs = 2;
// These values are stored in the profile's lift-off field. On refresh, any stored value other than
// 1 shows as the high radio.
constexpr int kLiftOffLowValue = 1;
constexpr int kLiftOffHighValue = 2;


// Does nothing when the dialog yields no CCheckButton for `id`.
void SetChecked(const CDlgBase& dialog, unsigned id, bool checked)
{
    if (auto* check = dialog.FindControlAs<CCheckButton>(id))
        check->SetChecked(checked);
}

// Reports unchecked when the control is missing.
bool IsChecked(const CDlgBase& dialog, unsigned id)
{
    const auto* check = dialog.FindControlAs<CCheckButton>(id);
    return check && check->IsChecked();
}

// The position is clamped to the slider's own tick range in 64 bits before narrowing to int. For
// example, 15 on an 11-tick slider becomes 10.
void SetSlider(const CDlgBase& dialog, unsigned id, std::int64_t position)
{
    if (auto* slider = dialog.FindControlAs<CSliderControl>(id))
        slider->SetPos(int(std::clamp<std::int64_t>(position, 0, std::int64_t(slider->Ticks().size()) - 1)));
}

// The slider's position, or `fallback` when the window has no such slider.
int SliderPosition(const CDlgBase& dialog, unsigned id, int fallback)
{
    const auto* slider = dialog.FindControlAs<CSliderControl>(id);
    return slider ? slider->CurrentIndex() : fallback;
}

void SetCaption(const CDlgBase& dialog, unsigned id, const std::u16string& text)
{
    if (auto* label = dialog.FindControlAs<CStaticText>(id))
        label->SetCaption(text);
}

std::int64_t Number(const ProfileSettings& profile, GeneralField field) { return GeneralNumber(profile, field); }

// A tab is visible when its slot appears among the first ProfileShowCount entries of the show
// list. For example, a count of 2 and a list starting {3, 0} show tabs 0 and 3. The current slot
// then becomes the selected tab.
void RefreshProfileTabs(const CDlgBase& dialog, const Settings& settings)
{
    const int shown = settings.ProfileShowCount();
    for (int slot = 0; slot < kProfileSlotCount; ++slot) {
        bool visible = false;
        for (int position = 0; position < shown; ++position)
            visible = visible || settings.ProfileShowList(position) == slot;
        if (CControlBase* tab = dialog.FindControl(FirstProfileTab + unsigned(slot)))
            tab->SetVisible(visible ? 1 : 0);
    }
    SelectedProfileTab() = settings.CurrentProfileSlot();
}

// For each level k, bit k of DPIOffOnFlagValue sets the enable box. XYSetting[k] is an index into
// the sensor table, used both as the label's value and as the bar's position. Only the label of
// level `active` is marked active.
void RefreshDpi(const CDlgBase& dialog, const ProfileSettings& profile, const SensorDpiTable& table)
{
    // The mouse counts its current level among the enabled ones.
    const int active = LevelOfOrdinal(profile.DPIOffOnFlagValue, profile.CurrentDPILevelValue);
    for (unsigned k = 0; k < unsigned(kDpiLevelCount); ++k) {
        SetChecked(dialog, FirstDpiEnable + k, (profile.DPIOffOnFlagValue >> k) & 1u);
        const int index = profile.XYSetting[k];
        if (auto* label = dialog.FindControlAs<CDPIRadioButton>(FirstDpiLabel + k)) {
            label->value = table.Value(index);
            label->active = int(k) == active;
        }
        if (auto* bar = dialog.FindControlAs<CDpiBar>(FirstDpiBar + k)) {
            // The mouse can report another sensor while the bars exist.
            bar->SetTickCount(table.EntryCount());
            bar->currentIndex = index;
        }
        if (auto* swatch = dialog.FindControlAs<CColorSelectButton>(FirstDpiColor + k))
            swatch->color = profile.DPILevelIndication[k];
    }
}

void RefreshLighting(CDlgBase& dialog, const ProfileSettings& profile)
{
    // The mode is clamped only for indexing the per-mode arrays. ShowLightingControlsForMode below
    // still receives the unclamped stored mode.
    const std::size_t mode = std::min<std::size_t>(profile.Lighting1ModeValue[0], kLightingModeCount - 1);
    if (auto* combo = dialog.FindControlAs<CComboButton>(LightingMode))
        combo->SetText(profile.Lighting1Name);
    SetSlider(dialog, Speed, profile.Lighting1Speed[mode]);
    SetCaption(dialog, SpeedValue, SpeedLabel(profile.Lighting1Speed[mode]));
    SetSlider(dialog, Brightness, profile.Lighting1Brightness[mode]);
    SetCaption(dialog, BrightnessValue, BrightnessLabel(profile.Lighting1Brightness[mode]));
    for (unsigned k = 0; k < unsigned(ColorSlotCount); ++k) {
        if (auto* slot = dialog.FindControlAs<CColorSelectCheckButton>(FirstColorSlot + k)) {
            slot->color = profile.Lighting1FixedColor[mode][k];
            slot->selected = profile.Lighting1ColorSelected[mode][k] ? 1 : 0;
        }
    }
    // A stored direction of 1 selects up; every other value selects down.
    SelectRadio(profile.Lighting1Direction[mode] == 1 ? DirectionUp : DirectionDown);
    ShowLightingControlsForMode(dialog, profile.Lighting1ModeValue[0]);
}

void RefreshPerformance(const CDlgBase& dialog, const ProfileSettings& profile)
{
    // A stored rate above 3 shows as the last rate. Only the text under the selected rate is
    // enabled.
    const int rate = std::min<int>(profile.PollingRateValue[0], kPollingRateCount - 1);
    SelectRadio(FirstPollingRate + unsigned(rate));
    for (int r = 0; r < kPollingRateCount; ++r)
        if (CControlBase* text = dialog.FindControl(FirstPollingText + unsigned(r)))
            text->SetEnabled(r == rate ? 1 : 0);
    SelectRadio(Number(profile, GeneralField::LiftDetectionHeight) == kLiftOffLowValue ? LiftOffLow : LiftOffHigh);
    // Stored milliseconds become a slider position, and the caption is built from that position,
    // not from the clamped slider value.
    const int debounce = DebouncePosition(Number(profile, GeneralField::KeyDebounce));
    SetSlider(dialog, Debounce, debounce);
    SetCaption(dialog, DebounceValue, DebounceLabel(debounce));
}

void RefreshPowerAndPointer(const CDlgBase& dialog, const ProfileSettings& profile)
{
    if (auto* sleep = dialog.FindControlAs<CPowerManageButton>(SleepTime))
        sleep->value = int(Number(profile, GeneralField::PowerDownTime));
    // Only a stored value above zero checks the box.
    SetChecked(dialog, LightingOffWhenIdle, Number(profile, GeneralField::MoveLightingOnOffMode) > 0);
    SetChecked(dialog, MotionWakeup, Number(profile, GeneralField::MotionWakeup) > 0);
    SetSlider(dialog, PointerSpeed, Number(profile, GeneralField::PointerSpeed));
    SetSlider(dialog, ScrollWheelSpeed, Number(profile, GeneralField::ScrollWheelSpeed));
    SetSlider(dialog, TiltSpeed, Number(profile, GeneralField::TiltSpeed));
    SetSlider(dialog, DoubleClickSpeed, Number(profile, GeneralField::DoubleClickSpeed));
    SetChecked(dialog, Acceleration, Number(profile, GeneralField::AccelerationEnable) != 0);
    SelectRadio(Number(profile, GeneralField::ScrollWheelPageEnable) != 0 ? ScrollByPage : ScrollByLine);
}

void RefreshFunctionBoxes(const CDlgBase& dialog, const ProfileSettings& profile)
{
    for (unsigned b = 0; b < unsigned(kButtonCount); ++b)
        if (auto* box = dialog.FindControlAs<CComboButton>(FirstFunctionBox + b))
            box->SetText(profile.buttons[b].Name);
}

} // namespace

// The current slot must hold a profile, because the pointer is dereferenced without a check. The
// returned value is the profile's stored DPI ordinal, unchanged.
int RefreshMainWindow(CDlgBase& dialog, const Settings& settings, const SensorDpiTable& table)
{
    const ProfileSettings& profile = *settings.Profiles().Profile(settings.CurrentProfileSlot());
    RefreshProfileTabs(dialog, settings);
    RefreshDpi(dialog, profile, table);
    RefreshLighting(dialog, profile);
    RefreshPerformance(dialog, profile);
    RefreshPowerAndPointer(dialog, profile);
    RefreshFunctionBoxes(dialog, profile);
    return profile.CurrentDPILevelValue;
}

// Controls with fallbacks keep the stored value when missing. A missing check box reads as
// unchecked, however, and a missing DPI enable box clears that level's bit. The scroll mode is
// written only when one of its radios is selected. Lighting values are written only when the
// stored mode indexes a valid slot.
void HarvestMainWindow(const CDlgBase& dialog, ProfileSettings& profile, int workingDpiOrdinal)
{
    const auto keep = [&profile](GeneralField field) { return int(GeneralNumber(profile, field)); };
    if (IsRadioSelected(ScrollByLine) || IsRadioSelected(ScrollByPage))
        SetGeneralNumber(profile, GeneralField::ScrollWheelPageEnable, IsRadioSelected(ScrollByPage) ? 1 : 0);
    SetGeneralNumber(profile, GeneralField::MoveLightingOnOffMode, IsChecked(dialog, LightingOffWhenIdle) ? 1 : 0);
    SetGeneralNumber(profile, GeneralField::MotionWakeup, IsChecked(dialog, MotionWakeup) ? 1 : 0);
    if (const auto* sleep = dialog.FindControlAs<CPowerManageButton>(SleepTime))
        SetGeneralNumber(profile, GeneralField::PowerDownTime, sleep->value);
    SetGeneralNumber(profile, GeneralField::ScrollWheelSpeed,
                     SliderPosition(dialog, ScrollWheelSpeed, keep(GeneralField::ScrollWheelSpeed)));
    SetGeneralNumber(profile, GeneralField::TiltSpeed, SliderPosition(dialog, TiltSpeed, keep(GeneralField::TiltSpeed)));
    SetGeneralNumber(profile, GeneralField::PointerSpeed,
                     SliderPosition(dialog, PointerSpeed, keep(GeneralField::PointerSpeed)));
    SetGeneralNumber(profile, GeneralField::DoubleClickSpeed,
                     SliderPosition(dialog, DoubleClickSpeed, keep(GeneralField::DoubleClickSpeed)));
    // The caller's ordinal is stored truncated to 8 bits.
    profile.CurrentDPILevelValue = std::uint8_t(workingDpiOrdinal);
    std::uint8_t mask = 0;
    for (unsigned k = 0; k < unsigned(kDpiLevelCount); ++k)
        if (IsChecked(dialog, FirstDpiEnable + k))
            mask = std::uint8_t(mask | (1u << k));
    profile.DPIOffOnFlagValue = mask;
    const std::size_t mode = profile.Lighting1ModeValue[0];
    if (mode < kLightingModeCount) {
        profile.Lighting1Speed[mode] = std::uint8_t(SliderPosition(dialog, Speed, profile.Lighting1Speed[mode]));
        profile.Lighting1Brightness[mode] =
            std::uint8_t(SliderPosition(dialog, Brightness, profile.Lighting1Brightness[mode]));
        profile.Lighting1Direction[mode] = IsRadioSelected(DirectionUp) ? 1 : 0;
    }
    SetGeneralNumber(profile, GeneralField::AccelerationEnable, IsChecked(dialog, Acceleration) ? 1 : 0);
    SetGeneralNumber(profile, GeneralField::LiftDetectionHeight,
                     IsRadioSelected(LiftOffLow) ? kLiftOffLowValue : kLiftOffHighValue);
    // The fallback round-trips the stored milliseconds through a position, so 13 ms is written
    // back as 12 ms.
    SetGeneralNumber(profile, GeneralField::KeyDebounce,
                     DebounceMilliseconds(SliderPosition(dialog, Debounce,
                                                         DebouncePosition(keep(GeneralField::KeyDebounce)))));
}

// Position 0 shows "1".
std::u16string SpeedLabel(int position) { return DecimalText(position + 1); }

std::u16string BrightnessLabel(int position)
{
    // Out-of-range positions take the nearest end: -1 gives "25%" and 9 gives "100%".
    return kBrightnessLabels[std::size_t(std::clamp(position, 0, int(kBrightnessLabels.size()) - 1))];
}

// Position 6 shows "12ms".
std::u16string DebounceLabel(int position) { return DecimalText(DebounceMilliseconds(position)) + u"ms"; }

// Integer division truncates, so 13 ms gives position 6.
int DebouncePosition(std::int64_t milliseconds) { return int(milliseconds / kDebounceStepMs); }

int DebounceMilliseconds(int position) { return position * kDebounceStepMs; }

} // namespace tarvik
