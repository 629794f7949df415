/*
 * Shows the current profile's working level, DPI and polling rate in a small display window, or as
 * a desktop notification where the program cannot place its windows. Show creates the display and
 * starts a repeating timer on first use, then refills the countdown. OnTimer counts the ticks down
 * and, once the count is spent, stops the timer and destroys the display. The next Show after that
 * starts both again.
 */
#include "app/osd/OsdController.h"

#include "app/COSDDialog.h"
#include "app/MainWindowIds.h"
#include "app/dpi/DpiLevels.h"
#include "settings/Settings.h"
#include "ui/CDlgBase.h"

namespace tarvik {

OsdController::OsdController(CDlgBase& window, Settings& settings, const SensorDpiTable& table,
                                 const DpiLevels& dpi)
    : window_(window)
    , settings_(settings)
    , table_(table)
    , dpi_(dpi)
{
}

OsdController::~OsdController() = default;

void OsdController::Show()
{
    const OsdTexts texts = OsdTextsFor(settings_.CurrentProfile(), dpi_.WorkingLevel(), table_);
    // Where the desktop places windows itself (Wayland) the display could not sit at the screen's
    // corner: a desktop notification, shown as long as the display would be, says the same.
    if (!window_.Host().CanPlaceWindows()
        && window_.GetPlatform().GetShell().ShowNotification(texts.level, texts.dpi + u" DPI \u00B7 " + texts.polling,
                                                             AppTimer::OsdCountdownTicks
                                                                 * AppTimer::OsdCountdownPeriodMs))
        return;
    // The timer starts only together with a new display. A Show while one is up just refills the
    // countdown, so the display stays for another full count with the new texts.
    if (!osd_) {
        osd_ = std::make_unique<COSDDialog>(window_.GetPlatform(), window_.Texts().Font().face);
        window_.Host().StartTimer(window_.Window(), AppTimer::OsdCountdown, AppTimer::OsdCountdownPeriodMs);
    }
    countdown_ = AppTimer::OsdCountdownTicks;
    osd_->SetTexts(texts);
}

bool OsdController::OnTimer(int timerId)
{
    if (timerId != AppTimer::OsdCountdown)
        return false;
    // With OsdCountdownTicks = N the display lasts N+1 ticks: N ticks decrement the count, and the
    // tick that finds zero closes it.
    if (countdown_ > 0) {
        --countdown_;
        return true;
    }
    window_.Host().KillTimer(window_.Window(), AppTimer::OsdCountdown);
    osd_.reset();
    return true;
}

void OsdController::Close() { osd_.reset(); }

} // namespace tarvik
