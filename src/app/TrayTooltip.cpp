/*
 * Builds the tray tooltip line by line from the name, whether the mouse answers, its battery
 * state, and whether changes still wait to reach the mouse.
 */
#include "app/TrayTooltip.h"

#include "textfile/NumberText.h"

namespace tarvik {

std::u16string TrayTooltip(const std::u16string& name, const TrayTexts& texts,
                           const std::optional<TrayBattery>& battery, bool answering, bool changesWaiting)
{
    std::u16string tooltip = name;
    // When the mouse does not answer, the battery line is left out even if a reading is known.
    if (!answering) {
        tooltip += u"\n" + texts.notAnswering;
    } else if (battery) {
        tooltip += u"\n" + texts.battery + u": " + DecimalText(battery->percent) + u"%";
        if (battery->charge == ChargeState::Charging)
            tooltip += u", " + texts.charging;
        else if (battery->charge == ChargeState::Charged)
            tooltip += u", " + texts.charged;
    }
    if (changesWaiting)
        tooltip += u"\n" + texts.changesWaiting;
    return tooltip;
}

} // namespace tarvik
