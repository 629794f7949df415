/*
 * Checks how TrayTooltip builds the tray tooltip, one case per row. The title comes first. A
 * battery line follows when the battery is known, giving the percentage, plus the charge-state
 * text unless the mouse is on battery. If the mouse is not answering, a not-answering line takes
 * the battery line's place. A waiting-changes line comes last. Lines are joined by newlines.
 */
#include "app/TrayTooltip.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

TEST(TrayTooltipTest, TheLinesFollowWhatIsKnownAndWhatWaits)
{
    // Judging by the expected tooltips, the texts are, in order: the battery label, charging,
    // charged, changes waiting, and not answering.
    const TrayTexts texts{u"Batería", u"Cargando", u"Cargada", u"Cambios en espera", u"El ratón no responde"};
    const struct {
        const char* name;
        std::optional<TrayBattery> battery;
        bool answering;
        bool waiting;
        std::u16string tooltip;
    } cases[] = {
        {"not known", std::nullopt, true, false, u"Tarvik"},
        {"on battery", TrayBattery{76, ChargeState::OnBattery}, true, false, u"Tarvik\nBatería: 76%"},
        {"charging", TrayBattery{5, ChargeState::Charging}, true, false, u"Tarvik\nBatería: 5%, Cargando"},
        {"charged", TrayBattery{100, ChargeState::Charged}, true, false, u"Tarvik\nBatería: 100%, Cargada"},
        {"waiting, battery not known", std::nullopt, true, true, u"Tarvik\nCambios en espera"},
        {"waiting", TrayBattery{40, ChargeState::OnBattery}, true, true, u"Tarvik\nBatería: 40%\nCambios en espera"},
        {"not answering", TrayBattery{40, ChargeState::Charging}, false, false, u"Tarvik\nEl ratón no responde"},
        {"not answering, waiting", std::nullopt, false, true, u"Tarvik\nEl ratón no responde\nCambios en espera"},
    };
    // The case name is streamed into each failure message, so a failing row can be identified.
    for (const auto& c : cases)
        EXPECT_EQ(TrayTooltip(u"Tarvik", texts, c.battery, c.answering, c.waiting), c.tooltip) << c.name;
}

} // namespace
} // namespace tarvik
