/*
 * Turns keyboard-capture events into key actions appended to a macro, with optional delays. Start
 * clears the macro and the remembered last key and event, and OnKeyEvent then uses that state to
 * drop repeats and measure the time since the previous event. Appending goes through
 * InsertActions, so the command count and slot limits apply, and a failed append is reported as
 * Full.
 */
#include "dialogs/macros/MacroRecorder.h"

#include "device/download/HidUsageTable.h"
#include "dialogs/macros/MacroEditing.h"
#include "platform/KeyboardHook.h"

#include <algorithm>
#include <array>

namespace tarvik {

namespace {

// The release bit travels in lParam alongside the time stamp.
bool IsRelease(LParam event) { return (event & KeyboardHook::kKeyUpFlag) != 0; }

// Milliseconds from one time stamp to the next; the 31-bit stamps wrap round.
std::uint32_t Elapsed(LParam from, LParam to)
{
    constexpr std::uint64_t kWrap = std::uint64_t(KeyboardHook::kTimeMask) + 1;
    const std::uint64_t start = std::uint64_t(from & KeyboardHook::kTimeMask);
    const std::uint64_t end = std::uint64_t(to & KeyboardHook::kTimeMask);
    // The arithmetic runs in 64 bits to avoid overflow; with kWrap = 2^31, from = kWrap-10 and to
    // = 5, the result is 15 ms.
    return std::uint32_t(end >= start ? end - start : end + kWrap - start);
}

} // namespace

void MacroRecorder::Start(MacroKey& macro)
{
    macro.SetMacroActionNum(0);
    macro.MacroCommandActionNum = 0;
    lastKey_ = 0;
    lastEvent_ = 0;
}

MacroRecorder::Outcome MacroRecorder::OnKeyEvent(MacroKey& macro, WParam wParam, LParam lParam, bool withDelays)
{
    // Only the low byte of wParam is the key code.
    const auto key = std::uint8_t(wParam & 0xFF);
    const bool release = IsRelease(lParam);
    // Codes below 8 (the mouse buttons) have no HID usage either.
    if (!IsCapturableKeyCode(key) || (key == lastKey_ && release == IsRelease(lastEvent_)))
        return Outcome::Ignored;
    const MacroAction keyAction = KeyAction(key, release);
    bool appended = false;
    // The first action and recordings without delays get no leading delay.
    if (macro.MacroActionNum() == 0 || !withDelays) {
        appended = InsertActions(macro, macro.MacroActionNum(), std::array{keyAction});
    } else {
        // Long gaps are capped: a 10-second pause records 4095 ms.
        const std::uint32_t delay = std::min(Elapsed(lastEvent_, lParam), kMaxRecordedDelayMs);
        appended = InsertActions(macro, macro.MacroActionNum(), std::array{DelayAction(delay), keyAction});
    }
    // State is updated even when the macro is full.
    lastKey_ = key;
    lastEvent_ = lParam;
    return appended ? Outcome::Recorded : Outcome::Full;
}

} // namespace tarvik
