/*
 * Refreshes the battery gauge and the percentage text from the device status on each call,
 * repainting only what changed. While the mouse charges, the gauge's chargeLevel steps through 25,
 * 50, 75 and 100 and back to 25 on successive calls. A mouse that has stopped answering shows an
 * empty gauge and the unknown-battery text.
 */
#include "app/status/BatteryDisplay.h"

#include "app/MainWindowIds.h"
#include "device/DeviceStatus.h"
#include "textfile/NumberText.h"
#include "ui/CDlgBase.h"
#include "ui/UiResources.h"
#include "ui/controls/CBattery.h"
#include "ui/controls/CStaticText.h"

namespace tarvik {

namespace {

constexpr int kBatteryStep = 25;
constexpr int kBatteryStepLimit = 100;

int BatteryModeOf(ChargeState charge)
{
    switch (charge) {
    case ChargeState::Charging: return BatteryMode::Charging;
    case ChargeState::Charged: return BatteryMode::Full;
    case ChargeState::OnBattery: break;
    }
    return BatteryMode::Level;
}

} // namespace

BatteryDisplay::BatteryDisplay(CDlgBase& window, const DeviceStatus& status)
    : window_(window)
    , status_(status)
{
}

void BatteryDisplay::Update()
{
    // A mouse that stopped answering: its last level is no longer known, the gauge stands empty.
    const bool answering = status_.Answering();
    const std::uint8_t percent = answering ? status_.BatteryPercentShown() : 0;
    const ChargeState charge = answering ? status_.Charge() : ChargeState::OnBattery;
    // The step advances on every call, charging or not. From the initial 0 the first call gives
    // 25, and 100 + 25 = 125 exceeds the limit, so it wraps to 25.
    chargeStep_ += kBatteryStep;
    if (chargeStep_ > kBatteryStepLimit)
        chargeStep_ = kBatteryStep;
    if (auto* gauge = window_.FindControlAs<CBattery>(MainControl::BatteryGauge)) {
        const int mode = BatteryModeOf(charge);
        // The gauge repaints only when it shows something new: idle ticks cost nothing.
        const bool changed = gauge->level != percent || gauge->mode != mode ||
                             (mode == BatteryMode::Charging && gauge->chargeLevel != chargeStep_);
        gauge->level = percent;
        gauge->mode = mode;
        gauge->chargeLevel = chargeStep_;
        if (changed)
            window_.InvalidateRect(gauge->GetRect());
    }
    if (auto* text = window_.FindControlAs<CStaticText>(MainControl::BatteryPercent)) {
        const std::u16string caption = answering ? DecimalText(percent) + u"%" : std::u16string(kUnknownBattery);
        // The percentage is hidden while charging, leaving the gauge's steps to show the state.
        const int visible = charge == ChargeState::Charging ? 0 : 1;
        // The text is rewritten and repainted only when its caption or visibility differs from
        // what is shown.
        if (text->Caption() != caption || text->IsVisible() != (visible != 0)) {
            text->SetCaption(caption);
            text->SetVisible(visible);
            window_.InvalidateRect(text->GetRect());
        }
    }
}

} // namespace tarvik
