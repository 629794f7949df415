#pragma once

#include "macros/MacroKey.h"
#include "platform/WindowHandler.h"

#include <cstdint>

namespace tarvik {

// Turns the key events of the keyboard capture into a macro's actions: each press and release
// becomes a key action, with the time since the previous event as a delay before it when delays
// are recorded. A key held down is one press, however often it repeats.
class MacroRecorder {
public:
    enum class Outcome {
        Ignored,  // not a key a macro can hold, or a repeat
        Recorded, // the key (and its delay) was appended
        Full,     // no room for it: recording must stop
    };

    // Starts recording into the macro: its actions are discarded at once.
    void Start(MacroKey& macro);
    // One event of the keyboard capture (wParam: the key code in the low byte; lParam: the release
    // flag and the time stamp). The event that finds the macro full still counts as the previous
    // event.
    Outcome OnKeyEvent(MacroKey& macro, WParam wParam, LParam lParam, bool withDelays);

private:
    std::uint8_t lastKey_ = 0;
    LParam lastEvent_ = 0;
};

} // namespace tarvik
