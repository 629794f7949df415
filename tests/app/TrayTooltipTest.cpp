#include "app/TrayTooltip.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

TEST(TrayTooltipTest, TheBatteryLineFollowsWhatIsKnown)
{
    const TrayBatteryTexts texts{u"Batería", u"Cargando", u"Cargada"};
    const struct {
        const char* name;
        std::optional<TrayBattery> battery;
        std::u16string tooltip;
    } cases[] = {
        {"not known", std::nullopt, u"Gaming Mouse"},
        {"on battery", TrayBattery{76, ChargeState::OnBattery}, u"Gaming Mouse\nBatería: 76%"},
        {"charging", TrayBattery{5, ChargeState::Charging}, u"Gaming Mouse\nBatería: 5%, Cargando"},
        {"charged", TrayBattery{100, ChargeState::Charged}, u"Gaming Mouse\nBatería: 100%, Cargada"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrayTooltip(u"Gaming Mouse", texts, c.battery), c.tooltip) << c.name;
}

} // namespace
} // namespace tarvik
