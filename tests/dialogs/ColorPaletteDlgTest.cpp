/*
 * Plays CColorPaletteDlg on the headless host. It checks that a press picks the colour drawn in
 * the palette bitmap at that point and updates the red, green and blue captions and the preview.
 * It also checks that only OK or Enter hand the pick back. Expected colours are read at design
 * coordinates from the same bitmap resource the dialog shows, while presses are sent in device
 * pixels at the current UI scale.
 */
#include "dialogs/CColorPaletteDlg.h"

#include "DialogFixture.h"

#include "dialogs/DialogIds.h"
#include "platform/VirtualKeys.h"
#include "textfile/NumberText.h"
#include "ui/DialogResult.h"
#include "ui/OpenDialogTable.h"
#include "ui/UiScale.h"
#include "ui/controls/CStaticText.h"

#include <functional>
#include <string>

namespace tarvik::test {
namespace {

constexpr Rect kOk{391, 234, 460, 254};
constexpr Rect kClose{480, 6, 495, 21};
constexpr ColorRef kStart = Rgb(10, 20, 30);

struct ColorPaletteDlgTest : DialogFixture {
    std::unique_ptr<Image> palette = platform.GetGraphics().LoadBitmapResource(287);

    // Only the low 24 bits are kept, so the comparison ignores whatever the bitmap stores in the
    // top byte.
    ColorRef PaletteAt(Point design) const { return palette->Pixel(design) & 0xFFFFFF; }
    static std::u16string Caption(const CDlgBase& dialog, unsigned id)
    {
        return dynamic_cast<const CStaticText&>(*dialog.FindControl(id)).Caption();
    }
    // Maps a design point to device pixels at the current UI scale, so one case list serves scales
    // 1.0, 1.5 and 2.0.
    static Point Device(Point design) { return {Scaled(design.x), Scaled(design.y)}; }
};

TEST_F(ColorPaletteDlgTest, APressOnEitherAreaPicksTheColorShownThere)
{
    ASSERT_FALSE(palette->IsNull());
    // The last swatch case presses (244 + 30*7 + 10, 26 + 29*5 + 10) = (464, 181). Cases that do
    // not pick expect the starting colour to stay.
    struct Case {
        const char* name;
        float scale;
        Point design;
        bool picks;
    } const cases[] = {
        {"a swatch", 1.0f, {254, 36}, true},
        {"the last swatch", 1.0f, {244 + 30 * 7 + 10, 26 + 29 * 5 + 10}, true},
        {"the hue field", 1.0f, {100, 100}, true},
        {"the hue field's grey end", 1.0f, {200, 265}, true},
        {"the ground between swatches", 1.0f, {244 + 25, 36}, false},
        {"between the two areas", 1.0f, {230, 100}, false},
        {"the preview", 1.0f, {270, 240}, false},
        {"outside both areas", 1.0f, {100, 280}, false},
        {"a swatch at 1.5", 1.5f, {254 + 30 * 2, 36 + 29}, true},
        {"the hue field at 2.0", 2.0f, {60, 200}, true},
    };
    for (const Case& c : cases) {
        // The scale is set before the dialog is made, so its layout and the press point use the
        // same scale.
        SetUiScale(c.scale);
        const ColorRef expected = c.picks ? PaletteAt(c.design) : kStart;
        CColorPaletteDlg dialog(platform, kNoWindow, kStart);
        const int result = Play(dialog, [&](WindowId w) {
            host.Click(w, Device(c.design));
            EXPECT_EQ(dialog.CurrentColor(), expected) << c.name;
            EXPECT_EQ(Caption(dialog, PaletteControlId::Red), DecimalText(RedOf(expected))) << c.name;
            EXPECT_EQ(Caption(dialog, PaletteControlId::Green), DecimalText(GreenOf(expected))) << c.name;
            EXPECT_EQ(Caption(dialog, PaletteControlId::Blue), DecimalText(BlueOf(expected))) << c.name;
            const QImage shown = host.Snapshot(w);
            // The preview is sampled at a design point inside it, scaled like the press.
            const Point preview = Device({274, 241});
            const QRgb previewPixel = shown.pixel(preview.x, preview.y);
            EXPECT_EQ(Rgb(qRed(previewPixel), qGreen(previewPixel), qBlue(previewPixel)), expected) << c.name;
            ClickAt(w, kOk);
        });
        EXPECT_EQ(result, DialogResult::Ok) << c.name;
        EXPECT_EQ(dialog.Color(), expected) << c.name;
    }
}

TEST_F(ColorPaletteDlgTest, TheStartingColorShowsAndOnlyOkOrEnterKeepsAPick)
{
    const ColorRef swatch = PaletteAt({254, 36});
    struct Case {
        const char* name;
        std::function<void(ColorPaletteDlgTest&, WindowId)> end;
        int result;
        ColorRef kept;
    } const cases[] = {
        {"Enter", [](ColorPaletteDlgTest& t, WindowId w) { EXPECT_TRUE(t.host.KeyDown(w, VirtualKey::Return)); },
         DialogResult::Ok, swatch},
        {"OK", [](ColorPaletteDlgTest& t, WindowId w) { t.ClickAt(w, kOk); }, DialogResult::Ok, swatch},
        {"close", [](ColorPaletteDlgTest& t, WindowId w) { t.ClickAt(w, kClose); }, DialogResult::Cancel, kStart},
    };
    for (const Case& c : cases) {
        CColorPaletteDlg dialog(platform, kNoWindow, kStart);
        const int result = Play(dialog, [&](WindowId w) {
            // The running dialog is the first entry of the open-dialog table, which the fixture
            // clears.
            EXPECT_EQ(OpenDialogs().At(0), w);
            EXPECT_EQ(Caption(dialog, PaletteControlId::Red), u"10");
            EXPECT_EQ(Caption(dialog, PaletteControlId::Green), u"20");
            EXPECT_EQ(Caption(dialog, PaletteControlId::Blue), u"30");
            // Raw design coordinates work here because the fixture resets the UI scale to 1.0 for
            // every test.
            const QRgb previewPixel = host.Snapshot(w).pixel(274, 241);
            EXPECT_EQ(Rgb(qRed(previewPixel), qGreen(previewPixel), qBlue(previewPixel)), kStart);
            host.Click(w, {254, 36});
            // Escape neither closes the dialog nor ends the run, so each case's own ending decides
            // the result.
            EXPECT_TRUE(host.KeyDown(w, VirtualKey::Escape));
            EXPECT_EQ(host.ActiveModalRuns(), 1) << "Escape does nothing";
            c.end(*this, w);
        });
        EXPECT_EQ(result, c.result) << c.name;
        // Closing with the title bar button gives Cancel and hands back the starting colour,
        // dropping the pick.
        EXPECT_EQ(dialog.Color(), c.kept) << c.name;
    }
}

} // namespace
} // namespace tarvik::test
