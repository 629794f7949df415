// Content the program relies on beyond names and sizes: every look of a control differs from its
// others, the sleep-time fan lights the wedge of its own value, the battery pictures fit the
// gauge's clipping, and the button markers land on the mouse picture.

#include "SkinFiles.h"

#include <gtest/gtest.h>

#include <QPoint>

#include <array>
#include <string_view>

namespace tarvik::test {
namespace {

QString Qstring(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Pairs of looks of one control that must be told apart on screen.
struct LookPair {
    std::string_view first;
    std::string_view second;
};

constexpr std::array<LookPair, 35> kDistinctLooks{{
    {"add_nr", "add_ov"},
    {"button1_nr", "button1_ov"},
    {"button2_nr", "button2_ov"},
    {"combo2_nr", "combo2_ov"},
    {"combo3_nr", "combo3_ov"},
    {"exit_nr", "exit_ov"},
    {"min_nr", "min_ov"},
    {"header_nr", "header_ov"},
    {"header2_nr", "header2_ov"},
    {"menu_nr", "menu_ov"},
    {"menusub_nr", "menusub_ov"},
    {"menu_nr", "menusub_nr"},
    {"profile_slot_nr", "profile_slot_ov"},
    {"profile_slot_nr", "profile_slot_nr2"},
    {"profile_slot_nr2", "profile_slot_ov2"},
    {"check_nr", "check_ov"},
    {"check_ov", "check_dn"},
    {"check_button_dpi_nr", "check_button_dpi_ov"},
    {"check_button_dpi_ov", "check_button_dpi_dn"},
    {"radio_nr", "radio_ov"},
    {"radio_ov", "radio_dn"},
    {"up_nr", "up_ov"},
    {"up_ov", "up_check"},
    {"down_nr", "down_ov"},
    {"down_ov", "down_check"},
    {"up_nr", "down_nr"},
    {"color_select_nr", "color_select_check"},
    {"125hz_nr", "125hz_dn"},
    {"250hz_nr", "250hz_dn"},
    {"500hz_nr", "500hz_dn"},
    {"1000hz_nr", "1000hz_dn"},
    {"macro_record_nr", "macro_record_dn"},
    {"foldr_open", "foldr_close"},
    {"macro_up", "macro_down"},
    {"mouse/dpi_bar_1", "mouse/dpi_bar_2"},
}};

TEST(SkinContent, LooksOfOneControlDiffer)
{
    for (const LookPair& pair : kDistinctLooks) {
        const QImage first = LoadSkin(Qstring(pair.first) + QStringLiteral(".png"));
        const QImage second = LoadSkin(Qstring(pair.second) + QStringLiteral(".png"));
        ASSERT_FALSE(first.isNull()) << pair.first;
        ASSERT_FALSE(second.isNull()) << pair.second;
        EXPECT_NE(first, second) << pair.first << " and " << pair.second << " look the same";
    }
}

// The fan selector's wedge for value v (3 .. 10 minutes) is the triangle A[v - 3], A[v - 2], C.
constexpr QPoint kFanCentre{70, 71};
constexpr std::array<QPoint, 9> kFanRim{{{3, 71}, {7, 51}, {17, 32}, {40, 13}, {70, 5},
                                         {100, 14}, {121, 31}, {131, 51}, {134, 71}}};

// A point well inside wedge k, between the hub and any label near the rim.
QPoint InsideWedge(int wedge)
{
    const QPointF rimMiddle = (QPointF(kFanRim[static_cast<size_t>(wedge)]) +
                               QPointF(kFanRim[static_cast<size_t>(wedge) + 1])) / 2.0;
    return (QPointF(kFanCentre) + (rimMiddle - QPointF(kFanCentre)) * 0.45).toPoint();
}

int Brightness(QRgb color)
{
    return qRed(color) * 30 + qGreen(color) * 59 + qBlue(color) * 11;
}

TEST(SkinContent, SleepFanLightsTheWedgeOfItsOwnValue)
{
    for (int minutes = 3; minutes <= 10; ++minutes) {
        const QImage fan = LoadSkin(QStringLiteral("power_manage_%1min.png").arg(minutes));
        ASSERT_FALSE(fan.isNull()) << minutes;
        const int selected = minutes - 3;
        const int selectedBrightness = Brightness(fan.pixel(InsideWedge(selected)));
        for (int wedge = 0; wedge < 8; ++wedge) {
            if (wedge != selected) {
                EXPECT_GT(selectedBrightness, Brightness(fan.pixel(InsideWedge(wedge))))
                    << minutes << " minutes: wedge " << wedge << " is as bright as the selected one";
            }
        }
    }
}

// The gauge draws the empty picture, then the full picture's rows from 57 - fill down to the
// bottom (fill offset 7, fill height 50).
constexpr int kFillBottomRow = 7 + 50 - 1;

QImage Rows(const QImage& image, int top, int bottom)
{
    return image.copy(0, top, image.width(), bottom - top + 1);
}

TEST(SkinContent, BatteryFillShowsFromTheLowestRowOfTheBand)
{
    const QImage empty = LoadSkin(QStringLiteral("battery_empty.png"));
    const QImage full = LoadSkin(QStringLiteral("battery_full.png"));
    const QImage charging = LoadSkin(QStringLiteral("battery_charging.png"));
    EXPECT_NE(Rows(full, kFillBottomRow, kFillBottomRow), Rows(empty, kFillBottomRow, kFillBottomRow));
    EXPECT_NE(Rows(charging, kFillBottomRow, kFillBottomRow), Rows(empty, kFillBottomRow, kFillBottomRow));
}

TEST(SkinContent, BatteryRowsBelowTheBandMatchTheEmptyShell)
{
    // Those rows are always drawn from the full or charging picture over the empty one.
    const QImage empty = LoadSkin(QStringLiteral("battery_empty.png"));
    const int last = empty.height() - 1;
    EXPECT_EQ(Rows(LoadSkin(QStringLiteral("battery_full.png")), kFillBottomRow + 1, last),
              Rows(empty, kFillBottomRow + 1, last));
    EXPECT_EQ(Rows(LoadSkin(QStringLiteral("battery_charging.png")), kFillBottomRow + 1, last),
              Rows(empty, kFillBottomRow + 1, last));
}

TEST(SkinContent, ChargeMarkDrawsTheShellButLeavesTheFillVisible)
{
    // While charging the fill is drawn without the empty picture behind it, then the mark on top:
    // the mark must bring the shell and keep the band mostly clear.
    const QImage mark = LoadSkin(QStringLiteral("battery_lighting.png"));
    const QImage empty = LoadSkin(QStringLiteral("battery_empty.png"));
    ASSERT_EQ(mark.size(), empty.size());
    EXPECT_EQ(mark.pixel(2, 30), empty.pixel(2, 30)) << "left wall of the shell";
    int clear = 0;
    int band = 0;
    for (int y = 7; y <= kFillBottomRow; ++y) {
        for (int x = 6; x <= 23; ++x) {
            ++band;
            clear += qAlpha(mark.pixel(x, y)) == 0 ? 1 : 0;
        }
    }
    EXPECT_GT(clear * 2, band);
}

// Marker positions in the window and the mouse picture's place.
constexpr QPoint kMouseAt{457, 171};
constexpr std::array<QPoint, 7> kMarkerAt{{{510, 231}, {593, 231}, {553, 251}, {467, 316},
                                           {471, 370}, {553, 303}, {477, 251}}};

TEST(SkinContent, EveryMarkerSitsOnTheMouse)
{
    const QImage mouse = LoadSkin(QStringLiteral("mouse/mouse_nr.png"));
    ASSERT_FALSE(mouse.isNull());
    for (size_t index = 0; index < kMarkerAt.size(); ++index) {
        const QImage marker = LoadSkin(QStringLiteral("mouse/number%1.png").arg(index + 1));
        ASSERT_FALSE(marker.isNull()) << index + 1;
        const QRect onMouse(kMarkerAt[index] - kMouseAt, marker.size());
        ASSERT_TRUE(mouse.rect().contains(onMouse)) << "marker " << index + 1;
        EXPECT_EQ(qAlpha(mouse.pixel(onMouse.center())), 255) << "marker " << index + 1 << " is off the mouse";
    }
}

TEST(SkinContent, MouseHasATransparentSurround)
{
    // It is drawn over the frame picture, so the corners must let the frame show.
    const QImage mouse = LoadSkin(QStringLiteral("mouse/mouse_nr.png"));
    ASSERT_FALSE(mouse.isNull());
    for (const QPoint corner : {QPoint(0, 0), QPoint(mouse.width() - 1, 0), QPoint(0, mouse.height() - 1),
                                QPoint(mouse.width() - 1, mouse.height() - 1)}) {
        EXPECT_EQ(qAlpha(mouse.pixel(corner)), 0);
    }
}

TEST(SkinContent, PanelPictureStretchesToAnyHeightWithoutSeams)
{
    // The main window stretches the panel picture from 82 rows to panels 43 to 263 rows high, so
    // every column must be one colour from top to bottom.
    const QImage panel = LoadSkin(QStringLiteral("Frame_Lighting_Setting.bmp"));
    ASSERT_FALSE(panel.isNull());
    for (int x = 0; x < panel.width(); ++x) {
        for (int y = 1; y < panel.height(); ++y) {
            ASSERT_EQ(panel.pixel(x, y), panel.pixel(x, 0)) << "column " << x << " changes at row " << y;
        }
    }
}

TEST(SkinContent, ProgressFillShowsAcrossTheWholeBar)
{
    // The progress dialog copies the full picture's rows 66 .. 77 over the empty one, column by
    // column from the left: every column of the bar must change.
    const QImage empty = LoadSkin(QStringLiteral("Frame_progress_nr.bmp"));
    const QImage full = LoadSkin(QStringLiteral("Frame_progress_ov.bmp"));
    ASSERT_EQ(empty.size(), full.size());
    for (int x = 0; x < empty.width(); ++x) {
        bool differs = false;
        for (int y = 66; y < 66 + 12; ++y) {
            differs = differs || empty.pixel(x, y) != full.pixel(x, y);
        }
        EXPECT_TRUE(differs) << "column " << x;
    }
}

} // namespace
} // namespace tarvik::test
