#include "FrameArt.h"

#include "ControlFace.h"
#include "DialogChrome.h"
#include "SkinGeometry.h"
#include "SkinTheme.h"

namespace tarvik::skingen {

namespace {

using geometry::kDialogFrame;

constexpr int kTitleHeight = 28;
constexpr int kDialogTrayTop = 103;   // buttons at rows 110 .. 130
constexpr int kWarningTrayTop = 64;   // OK at rows 70 .. 90
constexpr int kMacroTrayTop = 327;    // buttons at rows 333 .. 356

QImage CommonFrame()
{
    SkinCanvas canvas(kDialogFrame, theme::kPanel);
    PaintDialogChrome(canvas, kTitleHeight);
    PaintButtonTray(canvas, kDialogTrayTop);
    return canvas.GetImage();
}

// The DPI value dialog: a seat for the typed value and a recessed lane behind the slider.
QImage DpiFrame()
{
    SkinCanvas canvas(kDialogFrame, theme::kPanel);
    PaintDialogChrome(canvas, kTitleHeight);
    PaintMark(canvas, QPoint(6, 9), 10);
    PaintWell(canvas, QRect(QPoint(163, 33), QPoint(266, 58)), 2);
    PaintWell(canvas, QRect(QPoint(62, 63), QPoint(362, 84)), 3);
    canvas.Hline(164, 265, 59, theme::kAccentDeep);
    PaintButtonTray(canvas, kDialogTrayTop);
    return canvas.GetImage();
}

// The panel picture: every column is uniform from top to bottom, because the main window stretches
// it to panels from 43 to 263 rows high and from 230 to 262 columns wide.
QImage PanelPicture()
{
    const QSize size = geometry::kPanelPicture;
    SkinCanvas canvas(size);
    const QRect area = canvas.GetRect();
    canvas.GradientAcross(area, Mix(theme::kPanel, theme::kRaised, 0.5), theme::kPanel);
    canvas.Vline(0, 0, area.bottom(), theme::kEdge);
    canvas.Vline(1, 0, area.bottom(), theme::kEdgeDark);
    canvas.Vline(2, 0, area.bottom(), theme::kAccentShade);
    canvas.Vline(area.right() - 1, 0, area.bottom(), theme::kEdgeDark);
    canvas.Vline(area.right(), 0, area.bottom(), theme::kEdge);
    return canvas.GetImage();
}

QImage MacroFrame()
{
    SkinCanvas canvas(geometry::kMacroFrame, theme::kPanel);
    PaintDialogChrome(canvas, kTitleHeight);
    PaintMark(canvas, QPoint(8, 9), 10);
    PaintButtonTray(canvas, kMacroTrayTop);
    return canvas.GetImage();
}

// The progress dialog: a bar across the whole width; the full picture differs only in that bar.
QImage ProgressFrame(bool full)
{
    SkinCanvas canvas(kDialogFrame, theme::kPanel);
    PaintDialogChrome(canvas, kTitleHeight);
    const int top = geometry::kProgressBarTop;
    const int bottom = top + geometry::kProgressBarHeight - 1;
    const int right = kDialogFrame.width() - 1;
    const QRect bar(QPoint(0, top), QPoint(right, bottom));
    canvas.Hline(0, right, top - 1, theme::kEdgeDark);
    canvas.Hline(0, right, bottom + 1, theme::kEdgeLight);
    if (full) {
        canvas.Gradient(bar, theme::kAccentBright, theme::kAccentDeep);
        // Slanted stripes that read as motion while the bar grows.
        for (int y = top; y <= bottom; ++y) {
            for (int x = 0; x <= right; ++x) {
                if (((x + y - top) / 6) % 2 == 0) {
                    canvas.Pixel(x, y, Mix(canvas.GetImage().pixel(x, y), theme::kTextWhite, 0.18));
                }
            }
        }
        canvas.Hline(0, right, top, theme::kTextWhite);
    } else {
        canvas.Gradient(bar, theme::kEdgeDark, theme::kWell);
        for (int x = 0; x <= right; x += 43) {
            canvas.Vline(x, top + 3, bottom - 3, theme::kEdge);
        }
    }
    return canvas.GetImage();
}

QImage WarningFrame()
{
    SkinCanvas canvas(geometry::kWarningFrame, theme::kPanel);
    PaintDialogChrome(canvas, kTitleHeight + 4);
    PaintWarningSign(canvas, QPoint(4, 11), 15);
    PaintButtonTray(canvas, kWarningTrayTop);
    return canvas.GetImage();
}

} // namespace

void AddFramePictures(PictureSet& set)
{
    set.Add(QStringLiteral("Frame_common"), PictureKind::Bitmap, CommonFrame());
    set.Add(QStringLiteral("Frame_DPI"), PictureKind::Bitmap, DpiFrame());
    set.Add(QStringLiteral("Frame_Lighting_Setting"), PictureKind::Bitmap, PanelPicture());
    set.Add(QStringLiteral("Frame_Macro_Manager"), PictureKind::Bitmap, MacroFrame());
    set.Add(QStringLiteral("Frame_progress_nr"), PictureKind::Bitmap, ProgressFrame(false));
    set.Add(QStringLiteral("Frame_progress_ov"), PictureKind::Bitmap, ProgressFrame(true));
    set.Add(QStringLiteral("Frame_warning"), PictureKind::Bitmap, WarningFrame());
}

} // namespace tarvik::skingen
