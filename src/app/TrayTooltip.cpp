#include "app/TrayTooltip.h"

#include "settings/NumberText.h"

namespace tarvik {

std::u16string TrayTooltip(const std::u16string& name, const TrayBatteryTexts& texts,
                           const std::optional<TrayBattery>& battery)
{
    if (!battery)
        return name;
    std::u16string tooltip = name + u"\n" + texts.battery + u": " + DecimalText(battery->percent) + u"%";
    if (battery->charge == ChargeState::Charging)
        tooltip += u", " + texts.charging;
    else if (battery->charge == ChargeState::Charged)
        tooltip += u", " + texts.charged;
    return tooltip;
}

} // namespace tarvik
