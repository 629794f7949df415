/*
 * Turns a main-window control id into the text a screen reader announces. The id is first tested
 * against runs of consecutive ids: function boxes, DPI enables, bars, labels and colours, polling
 * rates and colour slots. Its position in a matching run selects or numbers a UI text. Single ids
 * then go through a switch, and any other id gets an empty string.
 */
#include "app/MainWindowNames.h"

#include "app/MainWindowIds.h"
#include "settings/SettingsStores.h"
#include "textfile/NumberText.h"

#include <optional>

namespace tarvik {
namespace {

// The position of `id` in the run of `count` ids from `first`; nothing outside it.
std::optional<int> PositionIn(unsigned id, unsigned first, int count)
{
    // The comparison is unsigned, so an id below `first` also fails. For example, with first 100
    // and count 8, ids 100..107 give 0..7 and id 108 gives nothing.
    if (id < first || id >= first + unsigned(count))
        return std::nullopt;
    return int(id - first);
}

// "<text> <n>", n counted from 1 as the window shows them.
std::u16string Numbered(int text, int position)
{
    // Position 0 becomes "<text> 1".
    return UiText(text) + u" " + DecimalText(position + 1);
}

constexpr int kPollingRateCount = 4;

} // namespace

std::u16string AccessibleNameOf(unsigned id)
{
    using namespace MainControl;
    // Both ends of the function box run are included, so the count adds one.
    constexpr int kButtons = int(LastFunctionBox - FirstFunctionBox) + 1;
    if (const auto button = PositionIn(id, FirstFunctionBox, kButtons))
        return Numbered(AppText::ButtonNumber, *button);
    if (const auto level = PositionIn(id, FirstDpiEnable, kDpiLevelCount))
        return Numbered(AppText::DpiLevel, *level);
    if (const auto level = PositionIn(id, FirstDpiBar, kDpiLevelCount))
        return Numbered(AppText::DpiLevel, *level);
    if (const auto level = PositionIn(id, FirstDpiLabel, kDpiLevelCount))
        return Numbered(AppText::DpiValue, *level);
    if (const auto level = PositionIn(id, FirstDpiColor, kDpiLevelCount))
        return Numbered(AppText::DpiLevel, *level) + u" " + UiText(AppText::LightingColors);
    // Each polling rate has its own consecutive UI text, so the name is looked up rather than
    // numbered.
    if (const auto rate = PositionIn(id, FirstPollingRate, kPollingRateCount))
        return UiText(AppText::FirstPollingRate + *rate);
    if (const auto slot = PositionIn(id, FirstColorSlot, ColorSlotCount))
        return Numbered(AppText::LightingColors, *slot);
    // The runs are tested before this switch, so an id inside a run always takes the run's name.
    switch (id) {
    case DirectionUp: return UiText(AppText::LightingDirection) + u" " + UiText(AppText::Up);
    case DirectionDown: return UiText(AppText::LightingDirection) + u" " + UiText(AppText::Down);
    case SleepTime: return UiText(AppText::SleepPanel);
    // Check boxes and sliders whose caption is a text beside them.
    case LightingOffWhenIdle: return UiText(AppText::LightingOffWhenIdle);
    case MotionWakeup: return UiText(AppText::MotionWakeup);
    case Debounce: return UiText(AppText::DebounceSection);
    case Speed: return UiText(AppText::LightingSpeed);
    case Brightness: return UiText(AppText::LightingBrightness);
    case BatteryGauge: return UiText(AppText::BatteryPanel);
    case Close: return UiText(AppText::CloseWindow);
    case Hide: return UiText(AppText::MinimiseWindow);
    default: return {};
    }
}

} // namespace tarvik
