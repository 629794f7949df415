/*
 * Describes the main window's controls as constant tables of ControlRow, one array per list: the
 * always-present controls and each right-column section. ControlRowsOf picks the array for a list
 * id, and CopyOf expands a row into its k-th copy. A row with a count describes a run: ids step by
 * idStep, and rectangles shift by dx and dy or by a table of row tops. UI text ids step by
 * textStep, and only copies below enabledCount start enabled. Rectangles are design pixels.
 */
#include "app/MainWindowTables.h"

#include "app/MainWindowIds.h"

namespace tarvik {

namespace {

using K = ControlKind;
using namespace RowFlag;
using namespace MainControl;
namespace T = AppText;
// The text format applied to centred captions.
constexpr unsigned C = TextFormat::Center;
// Font heights passed in the rows' fontHeight field.
constexpr int kTahoma16 = 16;
constexpr int kTahoma18 = 18;
constexpr int kTahoma11 = 11;
// Message sent by every function box; the spare box uses it too.
constexpr std::uint32_t kFunction = MainMessage::FunctionBox;

// Tops of the eight button rows, design y.
constexpr RowOffsets kButtonRowTops{81, 111, 140, 169, 198, 227, 256, 285};

// Image arrays hold four entries. Entries not listed are value-initialised to null, so each array
// also says how many states have pictures.
constexpr std::array<const char*, 4> kCheck{"check_nr", "check_ov", "check_dn"};
constexpr std::array<const char*, 4> kCombo2{"combo2_nr", "combo2_ov"};
constexpr std::array<const char*, 4> kHeader{"header_nr", "header_ov"};
constexpr std::array<const char*, 4> kPanelHeader{"header2_nr", "header2_ov"};
constexpr std::array<const char*, 4> kButton2{"button2_nr", "button2_ov"};
constexpr std::array<const char*, 4> kAdd{"add_nr", "add_ov"};
constexpr std::array<const char*, 4> kRadio{"radio_nr", "radio_ov", "radio_dn"};
// Two bar pictures shared by the DPI sliders and the DPI bars.
constexpr std::array<const char*, 4> kDpiBars{"mouse/dpi_bar_1", "mouse/dpi_bar_2"};
constexpr std::array<const char*, 4> kThumb{"Slider_Circle"};
constexpr std::array<const char*, 4> kTrack{"Slider_bar"};
constexpr std::array<const char*, 4> kTrack2{"Slider_bar2"};

// Controls created whatever state the sections are in. Several rows deliberately share the ids
// Legend, LegendText and MousePicture. Only the DPI and lighting headers carry Checked, so those
// two sections start open. The lift-off and debounce headers share a rectangle, and the paint
// gives both their final places.
constexpr ControlRow kAlways[] = {
    {.kind = K::StaticImage, .id = MousePicture,
     .rect = {kMousePictureLeft, kMousePictureTop, kMousePictureRight, kMousePictureBottom},
     .images = {"mouse/mouse_nr"}},
    {.kind = K::Battery, .id = BatteryGauge, .rect = {80, 433, 110, 494},
     .images = {"battery_full", "battery_empty", "battery_charging", "battery_lighting"}},
    {.kind = K::StaticText, .id = BatteryPercent, .rect = {115, 480, 155, 498}, .text = u"100%",
     .fontHeight = kTahoma16},
    {.kind = K::StaticImage, .id = Legend, .rect = {165, 441, 173, 449}, .images = {"battery_green"}},
    {.kind = K::StaticText, .id = LegendText, .rect = {180, 439, 320, 457}, .uiText = T::BatteryHigh},
    {.kind = K::StaticImage, .id = Legend, .rect = {165, 462, 173, 470}, .images = {"battery_orange"}},
    {.kind = K::StaticText, .id = LegendText, .rect = {180, 460, 320, 478}, .uiText = T::BatteryMedium},
    {.kind = K::StaticImage, .id = Legend, .rect = {165, 484, 173, 492}, .images = {"battery_red"}},
    {.kind = K::StaticText, .id = LegendText, .rect = {180, 482, 320, 500}, .uiText = T::BatteryLow},
    {.kind = K::SleepFan, .id = SleepTime, .rect = {81, 550, 221, 634}},
    {.kind = K::StaticText, .id = SleepTimeText, .rect = {36, 640, 266, 658}, .format = C},
    {.kind = K::Check, .id = LightingOffWhenIdle, .rect = {50, 658, 65, 673}, .images = kCheck},
    {.kind = K::StaticText, .id = LegendText, .rect = {70, 658, 270, 676}, .uiText = T::LightingOffWhenIdle},
    {.kind = K::Check, .id = MotionWakeup, .rect = {50, 678, 65, 693}, .images = kCheck},
    {.kind = K::StaticText, .id = LegendText, .rect = {70, 678, 270, 696}, .uiText = T::MotionWakeup},
    {.kind = K::ImageButton, .id = Close, .rect = {1092, 12, 1107, 27}, .images = {"exit_nr", "exit_ov"}},
    {.kind = K::ImageButton, .id = Hide, .rect = {1072, 12, 1087, 27}, .images = {"min_nr", "min_ov"}},
    {.kind = K::StaticImage, .id = MousePicture, .rect = {52, 1, 73, 20}, .images = {"mouse/serial_number#"}, .count = 8,
     .rows = &kButtonRowTops},
    {.kind = K::StaticImage, .id = MousePicture, .rect = {52, 315, 73, 334}, .images = {"mouse/serial_number9"},
     .flags = Disabled},
    {.kind = K::Combo, .id = FirstFunctionBox, .rect = {82, 0, 244, 21}, .images = kCombo2, .text = u"Disable", .format = C,
     .notify = kFunction, .count = 8, .idStep = 1, .rows = &kButtonRowTops},
    {.kind = K::Combo, .id = SpareFunctionBox, .rect = {82, 314, 244, 335}, .images = kCombo2, .text = u"Disable", .format = C,
     .flags = Disabled, .notify = kFunction},
    {.kind = K::ImageButton, .id = MacroManager, .rect = {36, 350, 266, 375}, .images = {"button1_nr", "button1_ov"},
     .uiText = T::MacroManager, .format = C},
    {.kind = K::Combo, .id = ProfileCombo, .rect = {42, 450, 204, 471}, .images = kCombo2, .text = u"Disable", .format = C,
     .flags = Disabled, .notify = MainMessage::ProfileCombo},
    {.kind = K::Tab, .id = FirstProfileTab, .rect = {50, 480, 212, 501},
     .images = {"profile_slot_nr", "profile_slot_ov", "profile_slot_nr2", "profile_slot_ov2"}, .flags = Disabled,
     .count = 5, .idStep = 1, .dy = 25},
    {.kind = K::ImageButton, .id = AddProfile, .rect = {50, 600, 96, 620}, .images = kAdd, .flags = Disabled},
    {.kind = K::ImageButton, .id = FirstProfileAction, .rect = {182, 634, 228, 654}, .images = kAdd, .flags = Disabled, .count = 3,
     .idStep = 1, .dx = -70},
    {.kind = K::Header, .id = ButtonPanelHeader, .rect = {36, 37, 266, 62}, .images = kPanelHeader, .uiText = T::ButtonPanel, .flags = Locked},
    {.kind = K::Header, .id = BatteryPanelHeader, .rect = {36, 398, 266, 423}, .images = kPanelHeader, .uiText = T::BatteryPanel,
     .flags = Locked},
    {.kind = K::Header, .id = SleepPanelHeader, .rect = {36, 525, 266, 550}, .images = kPanelHeader, .uiText = T::SleepPanel,
     .flags = Locked},
    {.kind = K::Header, .id = ProfilePanelHeader, .rect = {36, 448, 266, 473}, .images = kPanelHeader, .uiText = T::ProfilePanel,
     .flags = Locked | Disabled},
    {.kind = K::Header, .id = DpiHeader, .rect = {846, 37, 1108, 62}, .images = kHeader, .uiText = T::DpiSection,
     .flags = Checked},
    // The other headers get their places from the paint.
    {.kind = K::Header, .id = LightingHeader, .rect = {846, 263, 1108, 288}, .images = kHeader,
     .uiText = T::LightingSection, .flags = Checked},
    {.kind = K::Header, .id = PointerHeader, .rect = {846, 533, 1108, 558}, .images = kHeader,
     .uiText = T::PointerSection},
    {.kind = K::Header, .id = LiftOffHeader, .rect = {846, 503, 1108, 528}, .images = kHeader,
     .uiText = T::LiftOffSection, .flags = Disabled},
    {.kind = K::Header, .id = DebounceHeader, .rect = {846, 503, 1108, 528}, .images = kHeader,
     .uiText = T::DebounceSection},
    {.kind = K::Header, .id = PollingHeader, .rect = {846, 473, 1108, 498}, .images = kHeader,
     .uiText = T::PollingSection},
    {.kind = K::ImageButton, .id = Apply, .rect = {913, 611, 982, 631}, .images = kButton2, .uiText = T::Apply, .format = C,
     .flags = Disabled},
    {.kind = K::ImageButton, .id = FactoryReset, .rect = {1040, 700, 1109, 720}, .images = kButton2, .uiText = T::FactoryReset,
     .format = C},
    {.kind = K::ImageButton, .id = ProfileList, .rect = {36, 700, 105, 720}, .images = kButton2,
     .uiText = T::ProfileList, .format = C},
    {.kind = K::StaticText, .id = VersionLine, .rect = {150, 702, 360, 720}, .uiText = T::Version,
     .text = kVersionSuffix},
    {.kind = K::Link, .id = WebLink, .rect = {463, 660, 663, 678}, .text = kMakerWebAddress, .format = C,
     .fontHeight = kTahoma18, .flags = kMakerWebAddress[0] == u'\0' ? RowFlag::Disabled : 0u},
};

// Eight DPI columns exist, but only the first six start enabled through enabledCount.
constexpr int kDpiColumns = 8;
constexpr int kDpiShownColumns = 6;
// Columns are 36 pixels apart. Column k of the enable boxes starts at x 881 + 36·k, so column 5
// spans 1061..1072.
constexpr int kDpiPitch = 36;

// The DPI slider and DPI bar runs share one rectangle per column. Every slider copy is disabled by
// its flag and starts at position 4, while the bars follow enabledCount.
constexpr ControlRow kDpi[] = {
    {.kind = K::Check, .id = FirstDpiEnable, .rect = {881, 226, 892, 237},
     .images = {"check_button_dpi_nr", "check_button_dpi_ov", "check_button_dpi_dn"}, .count = kDpiColumns,
     .idStep = 1, .dx = kDpiPitch, .enabledCount = kDpiShownColumns},
    {.kind = K::Swatch, .id = FirstDpiColor, .rect = {874, 240, 900, 252}, .count = kDpiColumns, .idStep = 1, .dx = kDpiPitch,
     .enabledCount = kDpiShownColumns},
    {.kind = K::DpiSlider, .id = FirstDpiSlider, .rect = {883, 75, 890, 207}, .images = kDpiBars, .flags = Disabled,
     .position = 4, .count = kDpiColumns, .idStep = 1, .dx = kDpiPitch},
    {.kind = K::DpiBar, .id = FirstDpiBar, .rect = {883, 75, 890, 207}, .images = kDpiBars, .count = kDpiColumns,
     .idStep = 1, .dx = kDpiPitch, .enabledCount = kDpiShownColumns},
    {.kind = K::DpiLabel, .id = FirstDpiLabel, .rect = {874, 212, 900, 223}, .images = {"dpi_value", "dpi_value", "dpi_value"},
     .fontHeight = kTahoma11, .count = kDpiColumns, .idStep = 1, .dx = kDpiPitch, .enabledCount = kDpiShownColumns},
};

// Brightness and speed controls occupy the same rectangles, as do the colour slots and direction
// controls. ShowLightingControlsForMode picks which set is visible. The eight colour slots are 26
// pixels apart, so slot 7 starts at x 224.
constexpr ControlRow kLighting[] = {
    {.kind = K::Combo, .id = LightingMode, .rect = {40, 11, 229, 36}, .images = {"combo3_nr", "combo3_ov"},
     .text = u"Disable", .format = C, .notify = MainMessage::LightingCombo},
    {.kind = K::StaticText, .id = BrightnessText, .rect = {42, 42, 132, 60}, .uiText = T::LightingBrightness},
    {.kind = K::StaticImage, .id = BrightnessTrack, .rect = {42, 72, 187, 75}, .images = kTrack},
    {.kind = K::Slider, .id = Brightness, .rect = {42, 67, 187, 80}, .images = kThumb, .ticks = 4, .position = 1},
    {.kind = K::StaticText, .id = BrightnessValue, .rect = {195, 64, 235, 82}, .text = u"6", .fontHeight = kTahoma16},
    {.kind = K::StaticText, .id = SpeedText, .rect = {42, 42, 132, 60}, .uiText = T::LightingSpeed},
    {.kind = K::StaticImage, .id = SpeedTrack, .rect = {42, 72, 187, 75}, .images = kTrack},
    {.kind = K::Slider, .id = Speed, .rect = {42, 67, 187, 80}, .images = kThumb, .ticks = 3, .position = 1},
    {.kind = K::StaticText, .id = SpeedValue, .rect = {195, 64, 226, 82}, .text = u"6", .fontHeight = kTahoma16},
    {.kind = K::StaticText, .id = ColorSlotsText, .rect = {42, 107, 252, 125}, .uiText = T::LightingColors},
    {.kind = K::ColorSlot, .id = FirstColorSlot, .rect = {42, 134, 63, 154}, .images = {"color_select_nr", "color_select_check"},
     .count = 8, .idStep = 1, .dx = 26},
    {.kind = K::StaticText, .id = DirectionText, .rect = {42, 107, 132, 125}, .uiText = T::LightingDirection},
    {.kind = K::Radio, .id = DirectionUp, .rect = {42, 134, 71, 152}, .images = {"up_nr", "up_ov", "up_check"}},
    {.kind = K::Radio, .id = DirectionDown, .rect = {81, 134, 110, 152}, .images = {"down_nr", "down_ov", "down_check"}},
};

// The four rate radios tile a 144-pixel square as 72-pixel quadrants. The four rate texts have no
// dx or dy, so they stack on one rectangle. They differ only in UI text (textStep 1), and all
// start disabled until the refresh enables the selected rate's text.
constexpr ControlRow kPolling[] = {
    {.kind = K::Combo, .id = PollingCombo, .rect = {749, 182, 938, 207}, .images = kCombo2,
     .text = u"Disable", .flags = Disabled | Fixed, .notify = MainMessage::PollingCombo},
    {.kind = K::Radio, .id = FirstPollingRate, .rect = {59, 20, 131, 92}, .images = {"125hz_nr", "125hz_dn", "125hz_dn"}},
    {.kind = K::Radio, .id = FirstPollingRate + 1, .rect = {59, 92, 131, 164}, .images = {"250hz_nr", "250hz_dn", "250hz_dn"}},
    {.kind = K::Radio, .id = FirstPollingRate + 2, .rect = {131, 92, 203, 164}, .images = {"500hz_nr", "500hz_dn", "500hz_dn"}},
    {.kind = K::Radio, .id = FirstPollingRate + 3, .rect = {131, 20, 203, 92}, .images = {"1000hz_nr", "1000hz_dn", "1000hz_dn"}},
    {.kind = K::StaticText, .id = FirstPollingText, .rect = {88, 83, 173, 101}, .uiText = T::FirstPollingRate, .format = C, .flags = Disabled,
     .count = 4, .idStep = 1, .textStep = 1},
};

// The two radios sit above their centred captions, 80 pixels apart.
constexpr ControlRow kLiftOff[] = {
    {.kind = K::Radio, .id = LiftOffLow, .rect = {80, 27, 95, 42}, .images = kRadio},
    {.kind = K::Radio, .id = LiftOffHigh, .rect = {160, 27, 175, 42}, .images = kRadio},
    {.kind = K::StaticText, .id = LiftOffLowText, .rect = {64, 47, 111, 65}, .uiText = T::LiftOffLow, .format = C},
    {.kind = K::StaticText, .id = LiftOffHighText, .rect = {144, 47, 191, 65}, .uiText = T::LiftOffHigh, .format = C},
};

// The debounce slider's 16 positions cover 0..30 ms at the 2 ms step used by DebounceMilliseconds.
constexpr ControlRow kDebounce[] = {
    {.kind = K::StaticImage, .id = DebounceTrack, .rect = {42, 42, 187, 45}, .images = kTrack},
    {.kind = K::Slider, .id = Debounce, .rect = {42, 37, 187, 50}, .images = kThumb, .ticks = 16, .position = 1},
    {.kind = K::StaticText, .id = DebounceValue, .rect = {195, 34, 226, 52}, .text = u"12ms", .fontHeight = kTahoma16},
};

// The pointer-setting controls stay disabled: the section shows its button alone, and the
// controller keeps their positions as values. Their bar pictures carry the decoration id 3401.
constexpr ControlRow kPointer[] = {
    {.kind = K::ImageButton, .id = MouseSettings, .rect = {20, 30, 235, 75}, .images = {"button4_nr", "button4_nr"},
     .uiText = T::MouseSettings, .format = C},
    {.kind = K::StaticImage, .id = Legend, .rect = {42, 5, 187, 8}, .images = kTrack2, .flags = Disabled, .count = 3,
     .dy = 30},
    {.kind = K::Slider, .id = PointerSpeed, .rect = {42, 0, 187, 13}, .images = kThumb, .flags = Disabled, .ticks = 11,
     .position = 5},
    {.kind = K::Slider, .id = ScrollWheelSpeed, .rect = {42, 30, 187, 43}, .images = kThumb, .flags = Disabled, .ticks = 10,
     .position = 4},
    {.kind = K::Slider, .id = DoubleClickSpeed, .rect = {42, 60, 187, 73}, .images = kThumb, .flags = Disabled, .ticks = 11,
     .position = 5},
    {.kind = K::StaticText, .id = FirstPointerValue, .rect = {195, 0, 226, 18}, .text = u"", .fontHeight = kTahoma16,
     .flags = Disabled, .count = 3, .idStep = 1, .dy = 30},
    {.kind = K::Check, .id = Acceleration, .rect = {20, 80, 35, 95}, .images = kCheck, .flags = Disabled},
    {.kind = K::Radio, .id = ScrollByLine, .rect = {80, 80, 95, 95}, .images = kRadio, .flags = Disabled},
    {.kind = K::Radio, .id = ScrollByPage, .rect = {160, 80, 175, 95}, .images = kRadio, .flags = Disabled},
    {.kind = K::StaticText, .id = PointerSpeedText, .rect = {20, 0, 120, 18}, .uiText = T::PointerSpeed, .flags = Disabled},
    {.kind = K::StaticText, .id = ScrollWheelSpeedText, .rect = {20, 30, 120, 48}, .uiText = T::PointerSpeed + 1, .flags = Disabled},
    {.kind = K::StaticText, .id = DoubleClickSpeedText, .rect = {20, 60, 120, 78}, .uiText = T::PointerSpeed + 2, .flags = Disabled},
    {.kind = K::StaticText, .id = AccelerationText, .rect = {40, 80, 75, 98}, .uiText = T::PointerSpeed + 3, .flags = Disabled},
    {.kind = K::StaticText, .id = ScrollByLineText, .rect = {100, 80, 155, 98}, .uiText = T::PointerSpeed + 4, .flags = Disabled},
    {.kind = K::StaticText, .id = ScrollByPageText, .rect = {180, 80, 255, 98}, .uiText = T::PointerSpeed + 5, .flags = Disabled},
};

} // namespace

// An unknown list id yields an empty span, so nothing is created for it.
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

// Copy k takes id + idStep·k and moves the rectangle by dx·k and by either rows[k] or dy·k. A UI
// text below zero stays -1 for every copy. For example, DPI enable copy 6 gets id FirstDpiEnable +
// 6 and left 1097, and is disabled because 6 is not below 6.
RowCopy CopyOf(const ControlRow& row, int k)
{
    // With a row-tops table, k must stay below its eight entries; the index is not checked.
    const int dy = row.rows ? (*row.rows)[std::size_t(k)] : row.dy * k;
    const int dx = row.dx * k;
    return {unsigned(int(row.id) + row.idStep * k),
            {row.rect.left + dx, row.rect.top + dy, row.rect.right + dx, row.rect.bottom + dy},
            row.uiText < 0 ? -1 : row.uiText + row.textStep * k,
            (row.flags & RowFlag::Disabled) == 0 && k < row.enabledCount};
}

} // namespace tarvik
