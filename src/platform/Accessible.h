#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tarvik {

// What an element of a window is to assistive technology (screen readers, switch access).
enum class AccessibleRole {
    StaticText,
    Graphic,
    PushButton,
    CheckBox,
    RadioButton,
    Slider,
    PageTab,
    List,
    ListItem,
    Tree,
    MenuItem,
    ProgressBar,
    Link,
};

struct AccessibleStates {
    bool focusable = false;
    bool focused = false;
    bool checkable = false;
    bool checked = false;
    bool expandable = false;
    bool expanded = false;
    bool selected = false;
};

// A number an element shows within its range: a slider's position, a battery's charge.
struct AccessibleNumber {
    double current = 0;
    double minimum = 0;
    double maximum = 0;
    double step = 1;
};

// One element as assistive technology sees it. `rect` is in client coordinates, device pixels.
// `key` stays the element's while the window lives, whatever comes and goes before it in the
// list, so that what a screen reader holds never turns into another element.
struct AccessibleElement {
    std::uintptr_t key = 0;
    AccessibleRole role = AccessibleRole::StaticText;
    std::u16string name;
    // What the element shows besides its name: "800 DPI", "60 %, charging", a chosen function.
    std::u16string value;
    std::optional<AccessibleNumber> number;
    AccessibleStates states;
    Rect rect;
};

// What changed of an element, for the host to announce.
enum class AccessibleChange { Focus, Value, State, Name, Alert };

} // namespace tarvik
