/*
 * Handles the main window's polling-rate buttons and lift-off distance controls. A rate click
 * stores the rate's index and name in the current profile, queues a DPI and lighting apply, and
 * refreshes the controls. A lift-off click has the window harvest its controls and apply them.
 */
#include "app/sensor/SensorSettings.h"

#include "app/ControlIdRange.h"
#include "app/MainWindowActions.h"
#include "app/MainWindowIds.h"
#include "settings/Settings.h"
#include "ui/ControlEvents.h"

#include <array>

namespace tarvik {

namespace {

using namespace MainControl;

constexpr std::array<const char16_t*, 4> kPollingRateValueNames{u"125HZ", u"250HZ", u"500HZ", u"1000HZ"};

} // namespace

SensorSettings::SensorSettings(Settings& settings, MainWindowActions& window)
    : settings_(settings)
    , window_(window)
{
}

bool SensorSettings::OnControlEvent(unsigned id, LParam event)
{
    const bool click = event == ControlEvent::Click;
    // The rate buttons are consecutive ids starting at FirstPollingRate; FirstPollingRate + 2
    // gives rate 2, named "500HZ".
    if (IdInRange(id, FirstPollingRate, int(kPollingRateValueNames.size()))) {
        if (click)
            OnPollingRate(id - FirstPollingRate);
    } else if (id == LiftOffLow || id == LiftOffHigh) {
        if (click)
            window_.ApplyHarvested({.dpiAndLighting = true});
    } else {
        return false;
    }
    return true;
}

void SensorSettings::OnPollingRate(unsigned rate)
{
    ProfileSettings& profile = settings_.CurrentProfile();
    // Only the first byte carries the rate; the other two are zeroed.
    profile.PollingRateValue = {std::uint8_t(rate), 0, 0};
    profile.PollingRateName = kPollingRateValueNames[rate];
    window_.RequestApply({.dpiAndLighting = true});
    // The refresh comes after the request, so the buttons show the newly chosen rate.
    window_.RefreshControls();
}

} // namespace tarvik
