#include "app/TrayTooltip.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

TEST(TrayTooltipTest, TheLinesFollowWhatIsKnownAndWhatWaits)
{
    const TrayTexts texts{u"Batería", u"Cargando", u"Cargada", u"Cambios en espera"};
    const struct {
        const char* name;
        std::optional<TrayBattery> battery;
        bool waiting;
        std::u16string tooltip;
    } cases[] = {
        {"not known", std::nullopt, false, u"Tarvik"},
        {"on battery", TrayBattery{76, ChargeState::OnBattery}, false, u"Tarvik\nBatería: 76%"},
        {"charging", TrayBattery{5, ChargeState::Charging}, false, u"Tarvik\nBatería: 5%, Cargando"},
        {"charged", TrayBattery{100, ChargeState::Charged}, false, u"Tarvik\nBatería: 100%, Cargada"},
        {"waiting, battery not known", std::nullopt, true, u"Tarvik\nCambios en espera"},
        {"waiting", TrayBattery{40, ChargeState::OnBattery}, true, u"Tarvik\nBatería: 40%\nCambios en espera"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrayTooltip(u"Tarvik", texts, c.battery, c.waiting), c.tooltip) << c.name;
}

} // namespace
} // namespace tarvik
