// Every file of the skins folder exists with its kind and its size. Sizes fixed by the program's
// layouts (frame pictures, the panel picture's source region) and sizes taken from the control
// rectangles the pictures are drawn into at scale 1.0 are both checked here.

#include "SkinFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string_view>

namespace tarvik::test {
namespace {

// Bitmap entries must have 24 bits per pixel; Png entries must start with the PNG signature.
enum class Kind { Bitmap, Png };

// width and height are the decoded image's pixel size.
struct ExpectedSkin {
    std::string_view name;
    Kind kind;
    int width;
    int height;
};

// The declared count must match the entries. Fewer entries would leave value-initialised entries
// with an empty name, and more would not compile.
constexpr std::array<ExpectedSkin, 105> kSkins{{
    // Frame pictures.
    {"Frame_common.bmp", Kind::Bitmap, 429, 140},
    {"Frame_DPI.bmp", Kind::Bitmap, 429, 140},
    {"Frame_Lighting_Setting.bmp", Kind::Bitmap, 230, 82},
    {"Frame_Macro_Manager.bmp", Kind::Bitmap, 528, 365},
    {"Frame_progress_nr.bmp", Kind::Bitmap, 429, 140},
    {"Frame_progress_ov.bmp", Kind::Bitmap, 429, 140},
    {"Frame_warning.bmp", Kind::Bitmap, 319, 102},
    // Buttons and boxes.
    {"add_nr.png", Kind::Png, 46, 20},
    {"add_ov.png", Kind::Png, 46, 20},
    {"button1_nr.png", Kind::Png, 230, 25},
    {"button1_ov.png", Kind::Png, 230, 25},
    {"button2_nr.png", Kind::Png, 69, 20},
    {"button2_ov.png", Kind::Png, 69, 20},
    {"button4_nr.png", Kind::Png, 215, 45},
    {"combo2_nr.png", Kind::Png, 162, 21},
    {"combo2_ov.png", Kind::Png, 162, 21},
    {"combo3_nr.png", Kind::Png, 189, 25},
    {"combo3_ov.png", Kind::Png, 189, 25},
    {"exit_nr.png", Kind::Png, 15, 15},
    {"exit_ov.png", Kind::Png, 15, 15},
    {"min_nr.png", Kind::Png, 15, 15},
    {"min_ov.png", Kind::Png, 15, 15},
    {"header_nr.png", Kind::Png, 262, 25},
    {"header_ov.png", Kind::Png, 262, 25},
    {"header2_nr.png", Kind::Png, 230, 25},
    {"header2_ov.png", Kind::Png, 230, 25},
    {"menu_nr.png", Kind::Png, 190, 22},
    {"menu_ov.png", Kind::Png, 190, 22},
    {"menusub_nr.png", Kind::Png, 190, 22},
    {"menusub_ov.png", Kind::Png, 190, 22},
    {"profile_slot_nr.png", Kind::Png, 162, 21},
    {"profile_slot_ov.png", Kind::Png, 162, 21},
    {"profile_slot_nr2.png", Kind::Png, 162, 21},
    {"profile_slot_ov2.png", Kind::Png, 162, 21},
    // Check and radio looks.
    {"check_nr.png", Kind::Png, 15, 15},
    {"check_ov.png", Kind::Png, 15, 15},
    {"check_dn.png", Kind::Png, 15, 15},
    {"check_button_dpi_nr.png", Kind::Png, 11, 11},
    {"check_button_dpi_ov.png", Kind::Png, 11, 11},
    {"check_button_dpi_dn.png", Kind::Png, 11, 11},
    {"radio_nr.png", Kind::Png, 15, 15},
    {"radio_ov.png", Kind::Png, 15, 15},
    {"radio_dn.png", Kind::Png, 15, 15},
    {"up_nr.png", Kind::Png, 29, 18},
    {"up_ov.png", Kind::Png, 29, 18},
    {"up_check.png", Kind::Png, 29, 18},
    {"down_nr.png", Kind::Png, 29, 18},
    {"down_ov.png", Kind::Png, 29, 18},
    {"down_check.png", Kind::Png, 29, 18},
    {"color_select_nr.png", Kind::Png, 21, 20},
    {"color_select_check.png", Kind::Png, 21, 20},
    {"dpi_value.png", Kind::Png, 26, 11},
    // Polling-rate buttons: a 2 x 2 square of 72 x 72.
    {"125hz_nr.png", Kind::Png, 72, 72},
    {"125hz_dn.png", Kind::Png, 72, 72},
    {"250hz_nr.png", Kind::Png, 72, 72},
    {"250hz_dn.png", Kind::Png, 72, 72},
    {"500hz_nr.png", Kind::Png, 72, 72},
    {"500hz_dn.png", Kind::Png, 72, 72},
    {"1000hz_nr.png", Kind::Png, 72, 72},
    {"1000hz_dn.png", Kind::Png, 72, 72},
    // Sliders: the track image and a thumb spanning the left and right extents (6 + 7).
    {"Slider_bar.png", Kind::Png, 145, 3},
    {"Slider_bar2.png", Kind::Png, 145, 3},
    {"Slider_Circle.png", Kind::Png, 13, 13},
    // Battery.
    {"battery_full.png", Kind::Png, 30, 61},
    {"battery_empty.png", Kind::Png, 30, 61},
    {"battery_charging.png", Kind::Png, 30, 61},
    {"battery_lighting.png", Kind::Png, 30, 61},
    {"battery_green.png", Kind::Png, 8, 8},
    {"battery_orange.png", Kind::Png, 8, 8},
    {"battery_red.png", Kind::Png, 8, 8},
    // Sleep-time selector.
    {"power_manage_3min.png", Kind::Png, 140, 84},
    {"power_manage_4min.png", Kind::Png, 140, 84},
    {"power_manage_5min.png", Kind::Png, 140, 84},
    {"power_manage_6min.png", Kind::Png, 140, 84},
    {"power_manage_7min.png", Kind::Png, 140, 84},
    {"power_manage_8min.png", Kind::Png, 140, 84},
    {"power_manage_9min.png", Kind::Png, 140, 84},
    {"power_manage_10min.png", Kind::Png, 140, 84},
    // Macro lists.
    {"foldr_open.png", Kind::Png, 16, 16},
    {"foldr_close.png", Kind::Png, 16, 16},
    {"macro_down.png", Kind::Png, 16, 16},
    {"macro_up.png", Kind::Png, 16, 16},
    {"macro_time.png", Kind::Png, 16, 16},
    {"macro_record_nr.png", Kind::Png, 90, 18},
    {"macro_record_dn.png", Kind::Png, 90, 18},
    // The mouse folder.
    {"mouse/mouse_nr.png", Kind::Png, 215, 398},
    {"mouse/dpi_bar_1.png", Kind::Png, 7, 132},
    {"mouse/dpi_bar_2.png", Kind::Png, 7, 132},
    {"mouse/serial_number1.png", Kind::Png, 21, 19},
    {"mouse/serial_number2.png", Kind::Png, 21, 19},
    {"mouse/serial_number3.png", Kind::Png, 21, 19},
    {"mouse/serial_number4.png", Kind::Png, 21, 19},
    {"mouse/serial_number5.png", Kind::Png, 21, 19},
    {"mouse/serial_number6.png", Kind::Png, 21, 19},
    {"mouse/serial_number7.png", Kind::Png, 21, 19},
    {"mouse/serial_number8.png", Kind::Png, 21, 19},
    {"mouse/serial_number9.png", Kind::Png, 21, 19},
    {"mouse/number1.png", Kind::Png, 21, 19},
    {"mouse/number2.png", Kind::Png, 21, 19},
    {"mouse/number3.png", Kind::Png, 21, 19},
    {"mouse/number4.png", Kind::Png, 21, 19},
    {"mouse/number5.png", Kind::Png, 21, 19},
    {"mouse/number6.png", Kind::Png, 21, 19},
    {"mouse/number7.png", Kind::Png, 21, 19},
    {"mouse/number9.png", Kind::Png, 21, 19},
}};

// Each ExpectedSkin entry becomes its own test case through the instantiation below.
class SkinFolderTest : public testing::TestWithParam<ExpectedSkin> {};

TEST_P(SkinFolderTest, FileHasItsKindAndSize)
{
    const ExpectedSkin& skin = GetParam();
    // The names are plain ASCII, so converting them as Latin-1 keeps them unchanged.
    const QString name = QString::fromLatin1(skin.name.data(), static_cast<qsizetype>(skin.name.size()));
    // Empty bytes mean the file is missing, unreadable or empty; FileBytes does not tell these
    // apart.
    const QByteArray bytes = FileBytes(SkinPath(name));
    ASSERT_FALSE(bytes.isEmpty()) << "missing: " << SkinPath(name).toStdString();
    if (skin.kind == Kind::Bitmap) {
        // A result of 0 here means the bytes do not start as a bitmap at all.
        EXPECT_EQ(BitmapBitsPerPixel(bytes), 24);
    } else {
        EXPECT_TRUE(IsPng(bytes));
    }
    // fromData picks the decoder from the bytes, not the file extension, so the size check is
    // independent of the name.
    const QImage image = QImage::fromData(bytes);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), skin.width);
    EXPECT_EQ(image.height(), skin.height);
}

// Turns a skin name into a test name by replacing every character that is not a letter or digit;
// "mouse/number1.png" becomes "mouse_number1_png".
std::string TestName(const testing::TestParamInfo<ExpectedSkin>& info)
{
    std::string name(info.param.name);
    for (char& c : name) {
        // The cast to unsigned char keeps isalnum defined for bytes above 127.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

// ValuesIn takes every entry of kSkins, and TestName gives each case its readable name.
INSTANTIATE_TEST_SUITE_P(EveryNamedSkin, SkinFolderTest, testing::ValuesIn(kSkins), TestName);

} // namespace
} // namespace tarvik::test
