/*
 * Builds the font specs of controls and native edit fields from the language's UI font, keeping
 * its character set in each one.
 */
#include "ui/UiFonts.h"

#include "ui/UiScale.h"

namespace tarvik {

namespace {

constexpr char16_t kEditFieldFace[] = u"Tahoma";
constexpr int kEditFieldTenthsOfPoint = 100;
constexpr double kPointsPerInch = 72.0;
constexpr double kBaseDpi = 96.0;

} // namespace

FontSpec ControlFont(const UiFont& ui)
{
    return {ui.face, ui.height, 0, FontWeight::DontCare, ui.charset};
}

FontSpec ControlFont(const UiFont& ui, int height, const std::u16string& face)
{
    return {face, height, 0, FontWeight::Normal, ui.charset};
}

FontSpec EditFieldFont(const UiFont& ui)
{
    // For example, at UI scale 1.5 and text scale 1.0, tenths is 150, dpi is 96, and the height is
    // -int(15 × 96 / 72) = -20. At 1.5 and 1.5, tenths is 100, dpi is 144, and the height is again
    // -20.
    const int tenths = int(kEditFieldTenthsOfPoint * double(UiScale()) / TextScale());
    const double dpi = TextScale() * kBaseDpi;
    // A point size measures the characters, not the cell: a negative height.
    return {kEditFieldFace, -int(tenths / 10.0 * dpi / kPointsPerInch), 0, FontWeight::Normal, ui.charset};
}

} // namespace tarvik
