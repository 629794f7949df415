#include "app/MainWindowTables.h"

#include "app/MainWindowIds.h"
#include "app/TarvikIds.h"

namespace tarvik {

namespace {

using K = ControlKind;
using namespace RowFlag;
constexpr unsigned C = TextFormat::Center;
constexpr int kTahoma16 = 16;
constexpr int kTahoma18 = 18;
constexpr int kTahoma11 = 11;
constexpr std::uint32_t kFunction = MainMessage::FunctionBox;

// Tops of the eight button rows, design y.
constexpr RowOffsets kButtonRowTops{81, 111, 140, 169, 198, 227, 256, 285};

constexpr std::array<const char*, 4> kCheck{"check_nr", "check_ov", "check_dn"};
constexpr std::array<const char*, 4> kCombo2{"combo2_nr", "combo2_ov"};
constexpr std::array<const char*, 4> kHeader{"header_nr", "header_ov"};
constexpr std::array<const char*, 4> kPanelHeader{"header2_nr", "header2_ov"};
constexpr std::array<const char*, 4> kButton2{"button2_nr", "button2_ov"};
constexpr std::array<const char*, 4> kAdd{"add_nr", "add_ov"};
constexpr std::array<const char*, 4> kRadio{"radio_nr", "radio_ov", "radio_dn"};
constexpr std::array<const char*, 4> kDpiBars{"mouse/dpi_bar_1", "mouse/dpi_bar_2"};
constexpr std::array<const char*, 4> kThumb{"Slider_Circle"};
constexpr std::array<const char*, 4> kTrack{"Slider_bar"};
constexpr std::array<const char*, 4> kTrack2{"Slider_bar2"};

constexpr ControlRow kAlways[] = {
    {.kind = K::StaticImage, .id = MainControl::MousePicture,
     .rect = {kMousePictureLeft, kMousePictureTop, kMousePictureRight, kMousePictureBottom},
     .images = {"mouse/mouse_nr"}},
    {.kind = K::Battery, .id = 3406, .rect = {80, 433, 110, 494},
     .images = {"battery_full", "battery_empty", "battery_charging", "battery_lighting"}},
    {.kind = K::StaticText, .id = MainControl::BatteryPercent, .rect = {115, 480, 155, 498}, .text = u"100%",
     .fontHeight = kTahoma16},
    {.kind = K::StaticImage, .id = 3401, .rect = {165, 441, 173, 449}, .images = {"battery_green"}},
    {.kind = K::StaticText, .id = 3402, .rect = {180, 439, 320, 457}, .uiText = 16},
    {.kind = K::StaticImage, .id = 3401, .rect = {165, 462, 173, 470}, .images = {"battery_orange"}},
    {.kind = K::StaticText, .id = 3402, .rect = {180, 460, 320, 478}, .uiText = 17},
    {.kind = K::StaticImage, .id = 3401, .rect = {165, 484, 173, 492}, .images = {"battery_red"}},
    {.kind = K::StaticText, .id = 3402, .rect = {180, 482, 320, 500}, .uiText = 18},
    {.kind = K::SleepFan, .id = 3500, .rect = {81, 550, 221, 634}},
    {.kind = K::StaticText, .id = MainControl::SleepTimeText, .rect = {36, 640, 266, 658}, .format = C},
    {.kind = K::Check, .id = 3501, .rect = {50, 658, 65, 673}, .images = kCheck},
    {.kind = K::StaticText, .id = 3402, .rect = {70, 658, 270, 676}, .uiText = 268},
    {.kind = K::Check, .id = 3504, .rect = {50, 678, 65, 693}, .images = kCheck},
    {.kind = K::StaticText, .id = 3402, .rect = {70, 678, 270, 696}, .uiText = 274},
    {.kind = K::ImageButton, .id = AppControl::Close, .rect = {1092, 12, 1107, 27}, .images = {"exit_nr", "exit_ov"}},
    {.kind = K::ImageButton, .id = AppControl::Hide, .rect = {1072, 12, 1087, 27}, .images = {"min_nr", "min_ov"}},
    {.kind = K::StaticImage, .id = 3400, .rect = {52, 1, 73, 20}, .images = {"mouse/serial_number#"}, .count = 8,
     .rows = &kButtonRowTops},
    {.kind = K::StaticImage, .id = 3400, .rect = {52, 315, 73, 334}, .images = {"mouse/serial_number9"},
     .flags = Disabled},
    {.kind = K::Combo, .id = 2013, .rect = {82, 0, 244, 21}, .images = kCombo2, .text = u"Disable", .format = C,
     .notify = kFunction, .count = 8, .idStep = 1, .rows = &kButtonRowTops},
    {.kind = K::Combo, .id = 2021, .rect = {82, 314, 244, 335}, .images = kCombo2, .text = u"Disable", .format = C,
     .flags = Disabled, .notify = kFunction},
    {.kind = K::ImageButton, .id = 2062, .rect = {36, 350, 266, 375}, .images = {"button1_nr", "button1_ov"},
     .uiText = 8, .format = C},
    {.kind = K::Combo, .id = 3100, .rect = {42, 450, 204, 471}, .images = kCombo2, .text = u"Disable", .format = C,
     .flags = Disabled, .notify = MainMessage::ProfileCombo},
    {.kind = K::Tab, .id = 2049, .rect = {50, 480, 212, 501},
     .images = {"profile_slot_nr", "profile_slot_ov", "profile_slot_nr2", "profile_slot_ov2"}, .flags = Disabled,
     .count = 5, .idStep = 1, .dy = 25},
    {.kind = K::ImageButton, .id = 2071, .rect = {50, 600, 96, 620}, .images = kAdd, .flags = Disabled},
    {.kind = K::ImageButton, .id = 2068, .rect = {182, 634, 228, 654}, .images = kAdd, .flags = Disabled, .count = 3,
     .idStep = 1, .dx = -70},
    {.kind = K::Header, .id = 3008, .rect = {36, 37, 266, 62}, .images = kPanelHeader, .uiText = 9, .flags = Locked},
    {.kind = K::Header, .id = 3007, .rect = {36, 398, 266, 423}, .images = kPanelHeader, .uiText = 15,
     .flags = Locked},
    {.kind = K::Header, .id = 3010, .rect = {36, 525, 266, 550}, .images = kPanelHeader, .uiText = 265,
     .flags = Locked},
    {.kind = K::Header, .id = 3009, .rect = {36, 448, 266, 473}, .images = kPanelHeader, .uiText = 10,
     .flags = Locked | Disabled},
    {.kind = K::Header, .id = MainControl::DpiHeader, .rect = {846, 37, 1108, 62}, .images = kHeader, .uiText = 11,
     .flags = Checked},
    // The other headers get their places from the paint.
    {.kind = K::Header, .id = MainControl::LightingHeader, .rect = {846, 263, 1108, 288}, .images = kHeader,
     .uiText = 12, .flags = Checked},
    {.kind = K::Header, .id = MainControl::PointerHeader, .rect = {846, 533, 1108, 558}, .images = kHeader,
     .uiText = 14},
    {.kind = K::Header, .id = MainControl::LiftOffHeader, .rect = {846, 503, 1108, 528}, .images = kHeader,
     .uiText = 19, .flags = Disabled},
    {.kind = K::Header, .id = MainControl::DebounceHeader, .rect = {846, 503, 1108, 528}, .images = kHeader,
     .uiText = 272},
    {.kind = K::Header, .id = MainControl::PollingHeader, .rect = {846, 473, 1108, 498}, .images = kHeader,
     .uiText = 13},
    {.kind = K::ImageButton, .id = 2047, .rect = {913, 611, 982, 631}, .images = kButton2, .uiText = 6, .format = C,
     .flags = Disabled},
    {.kind = K::ImageButton, .id = 2045, .rect = {1040, 700, 1109, 720}, .images = kButton2, .uiText = 7,
     .format = C},
    {.kind = K::ImageButton, .id = MainControl::ProfileList, .rect = {36, 700, 105, 720}, .images = kButton2,
     .uiText = 1, .format = C},
    {.kind = K::StaticText, .id = MainControl::VersionLine, .rect = {150, 702, 360, 720}, .uiText = 3,
     .text = kVersionSuffix},
    {.kind = K::Link, .id = 3503, .rect = {463, 660, 663, 678}, .text = kMakerWebAddress, .format = C,
     .fontHeight = kTahoma18, .flags = kMakerWebAddress[0] == u'\0' ? RowFlag::Disabled : 0u},
};

constexpr int kDpiColumns = 8;
constexpr int kDpiShownColumns = 6;
constexpr int kDpiPitch = 36;

constexpr ControlRow kDpi[] = {
    {.kind = K::Check, .id = 3260, .rect = {881, 226, 892, 237},
     .images = {"check_button_dpi_nr", "check_button_dpi_ov", "check_button_dpi_dn"}, .count = kDpiColumns,
     .idStep = 1, .dx = kDpiPitch, .enabledCount = kDpiShownColumns},
    {.kind = K::Swatch, .id = 3270, .rect = {874, 240, 900, 252}, .count = kDpiColumns, .idStep = 1, .dx = kDpiPitch,
     .enabledCount = kDpiShownColumns},
    {.kind = K::DpiSlider, .id = 3280, .rect = {883, 75, 890, 207}, .images = kDpiBars, .flags = Disabled,
     .position = 4, .count = kDpiColumns, .idStep = 1, .dx = kDpiPitch},
    {.kind = K::DpiBar, .id = 3300, .rect = {883, 75, 890, 207}, .images = kDpiBars, .count = kDpiColumns,
     .idStep = 1, .dx = kDpiPitch, .enabledCount = kDpiShownColumns},
    {.kind = K::DpiLabel, .id = 3290, .rect = {874, 212, 900, 223}, .images = {"dpi_value", "dpi_value", "dpi_value"},
     .fontHeight = kTahoma11, .count = kDpiColumns, .idStep = 1, .dx = kDpiPitch, .enabledCount = kDpiShownColumns},
};

constexpr ControlRow kLighting[] = {
    {.kind = K::Combo, .id = MainControl::LightingMode, .rect = {40, 11, 229, 36}, .images = {"combo3_nr", "combo3_ov"},
     .text = u"Disable", .format = C, .notify = MainMessage::LightingCombo},
    {.kind = K::StaticText, .id = 3162, .rect = {42, 42, 132, 60}, .uiText = 120},
    {.kind = K::StaticImage, .id = 3191, .rect = {42, 72, 187, 75}, .images = kTrack},
    {.kind = K::Slider, .id = 3220, .rect = {42, 67, 187, 80}, .images = kThumb, .ticks = 4, .position = 1},
    {.kind = K::StaticText, .id = 3230, .rect = {195, 64, 235, 82}, .text = u"6", .fontHeight = kTahoma16},
    {.kind = K::StaticText, .id = 3163, .rect = {42, 42, 132, 60}, .uiText = 121},
    {.kind = K::StaticImage, .id = 3190, .rect = {42, 72, 187, 75}, .images = kTrack},
    {.kind = K::Slider, .id = 3200, .rect = {42, 67, 187, 80}, .images = kThumb, .ticks = 3, .position = 1},
    {.kind = K::StaticText, .id = 3210, .rect = {195, 64, 226, 82}, .text = u"6", .fontHeight = kTahoma16},
    {.kind = K::StaticText, .id = 3161, .rect = {42, 107, 252, 125}, .uiText = 122},
    {.kind = K::ColourSlot, .id = 3180, .rect = {42, 134, 63, 154}, .images = {"color_select_nr", "color_select_check"},
     .count = 8, .idStep = 1, .dx = 26},
    {.kind = K::StaticText, .id = 3164, .rect = {42, 107, 132, 125}, .uiText = 123},
    {.kind = K::Radio, .id = 3240, .rect = {42, 134, 71, 152}, .images = {"up_nr", "up_ov", "up_check"}},
    {.kind = K::Radio, .id = 3250, .rect = {81, 134, 110, 152}, .images = {"down_nr", "down_ov", "down_check"}},
};

constexpr ControlRow kPolling[] = {
    {.kind = K::Combo, .id = MainControl::PollingCombo, .rect = {749, 182, 938, 207}, .images = kCombo2,
     .text = u"Disable", .flags = Disabled | Fixed, .notify = MainMessage::PollingCombo},
    {.kind = K::Radio, .id = 3030, .rect = {59, 20, 131, 92}, .images = {"125hz_nr", "125hz_dn", "125hz_dn"}},
    {.kind = K::Radio, .id = 3031, .rect = {59, 92, 131, 164}, .images = {"250hz_nr", "250hz_dn", "250hz_dn"}},
    {.kind = K::Radio, .id = 3032, .rect = {131, 92, 203, 164}, .images = {"500hz_nr", "500hz_dn", "500hz_dn"}},
    {.kind = K::Radio, .id = 3033, .rect = {131, 20, 203, 92}, .images = {"1000hz_nr", "1000hz_dn", "1000hz_dn"}},
    {.kind = K::StaticText, .id = 3142, .rect = {88, 83, 173, 101}, .uiText = 261, .format = C, .flags = Disabled,
     .count = 4, .idStep = 1, .textStep = 1},
};

constexpr ControlRow kLiftOff[] = {
    {.kind = K::Radio, .id = 3510, .rect = {80, 27, 95, 42}, .images = kRadio},
    {.kind = K::Radio, .id = 3511, .rect = {160, 27, 175, 42}, .images = kRadio},
    {.kind = K::StaticText, .id = 3520, .rect = {64, 47, 111, 65}, .uiText = 270, .format = C},
    {.kind = K::StaticText, .id = 3521, .rect = {144, 47, 191, 65}, .uiText = 271, .format = C},
};

constexpr ControlRow kDebounce[] = {
    {.kind = K::StaticImage, .id = 3531, .rect = {42, 42, 187, 45}, .images = kTrack},
    {.kind = K::Slider, .id = 3530, .rect = {42, 37, 187, 50}, .images = kThumb, .ticks = 16, .position = 1},
    {.kind = K::StaticText, .id = 3532, .rect = {195, 34, 226, 52}, .text = u"12ms", .fontHeight = kTahoma16},
};

// The pointer-setting controls stay disabled: the section shows its button alone, and the
// controller keeps their positions as values. Their bar pictures carry the decoration id 3401.
constexpr ControlRow kPointer[] = {
    {.kind = K::ImageButton, .id = 3330, .rect = {20, 30, 235, 75}, .images = {"button4_nr", "button4_nr"},
     .uiText = 260, .format = C},
    {.kind = K::StaticImage, .id = 3401, .rect = {42, 5, 187, 8}, .images = kTrack2, .flags = Disabled, .count = 3,
     .dy = 30},
    {.kind = K::Slider, .id = 2043, .rect = {42, 0, 187, 13}, .images = kThumb, .flags = Disabled, .ticks = 11,
     .position = 5},
    {.kind = K::Slider, .id = 2041, .rect = {42, 30, 187, 43}, .images = kThumb, .flags = Disabled, .ticks = 10,
     .position = 4},
    {.kind = K::Slider, .id = 2044, .rect = {42, 60, 187, 73}, .images = kThumb, .flags = Disabled, .ticks = 11,
     .position = 5},
    {.kind = K::StaticText, .id = 3130, .rect = {195, 0, 226, 18}, .text = u"", .fontHeight = kTahoma16,
     .flags = Disabled, .count = 3, .idStep = 1, .dy = 30},
    {.kind = K::Check, .id = 2030, .rect = {20, 80, 35, 95}, .images = kCheck, .flags = Disabled},
    {.kind = K::Radio, .id = 2009, .rect = {80, 80, 95, 95}, .images = kRadio, .flags = Disabled},
    {.kind = K::Radio, .id = 2010, .rect = {160, 80, 175, 95}, .images = kRadio, .flags = Disabled},
    {.kind = K::StaticText, .id = 3133, .rect = {20, 0, 120, 18}, .uiText = 130, .flags = Disabled},
    {.kind = K::StaticText, .id = 3134, .rect = {20, 30, 120, 48}, .uiText = 131, .flags = Disabled},
    {.kind = K::StaticText, .id = 3135, .rect = {20, 60, 120, 78}, .uiText = 132, .flags = Disabled},
    {.kind = K::StaticText, .id = 3137, .rect = {40, 80, 75, 98}, .uiText = 133, .flags = Disabled},
    {.kind = K::StaticText, .id = 3136, .rect = {100, 80, 155, 98}, .uiText = 134, .flags = Disabled},
    {.kind = K::StaticText, .id = 3138, .rect = {180, 80, 255, 98}, .uiText = 135, .flags = Disabled},
};

} // namespace

std::span<const ControlRow> ControlRowsOf(int list)
{
    switch (list) {
    case MainList::Always: return kAlways;
    case MainList::Dpi: return kDpi;
    case MainList::Lighting: return kLighting;
    case MainList::Pointer: return kPointer;
    case MainList::Polling: return kPolling;
    case MainList::LiftOff: return kLiftOff;
    case MainList::Debounce: return kDebounce;
    default: return {};
    }
}

RowCopy CopyOf(const ControlRow& row, int k)
{
    const int dy = row.rows ? (*row.rows)[std::size_t(k)] : row.dy * k;
    const int dx = row.dx * k;
    return {unsigned(int(row.id) + row.idStep * k),
            {row.rect.left + dx, row.rect.top + dy, row.rect.right + dx, row.rect.bottom + dy},
            row.uiText < 0 ? -1 : row.uiText + row.textStep * k,
            (row.flags & RowFlag::Disabled) == 0 && k < row.enabledCount};
}

} // namespace tarvik
