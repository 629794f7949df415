/*
 * Routes clicks on the sleep panel's three controls to an apply of the values harvested from the
 * window. The sleep time and idle lighting apply as power saving; the wake-up control applies as
 * motion wakeup.
 */
#include "app/power/PowerSaving.h"

#include "app/MainWindowActions.h"
#include "app/MainWindowIds.h"
#include "ui/ControlEvents.h"

namespace tarvik {

PowerSaving::PowerSaving(MainWindowActions& actions)
    : actions_(actions)
{
}

bool PowerSaving::OnControlEvent(unsigned id, LParam event)
{
    using namespace MainControl;
    if (id != SleepTime && id != LightingOffWhenIdle && id != MotionWakeup)
        return false;
    if (event == ControlEvent::Click)
        actions_.ApplyHarvested({.powerSaving = id != MotionWakeup, .motionWakeup = id == MotionWakeup});
    // Non-click events from these controls are still claimed, so they go no further.
    return true;
}

} // namespace tarvik
