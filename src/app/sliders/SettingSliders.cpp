/*
 * Keeps the speed, brightness and debounce labels in step with their sliders, and decides when
 * slider values go to the mouse. A drag report harvests the values but only holds the apply, while
 * a click requests it. Pointer moves over the window drag any thumb being held. A move without the
 * button, or a button release, sends a change made by such a drag once; moved_ tracks whether
 * there is one.
 */
#include "app/sliders/SettingSliders.h"

#include "app/MainWindowActions.h"
#include "app/MainWindowIds.h"
#include "app/MainWindowState.h"
#include "ui/CDlgBase.h"
#include "ui/ControlEvents.h"
#include "ui/controls/CSliderControl.h"
#include "ui/controls/CStaticText.h"

#include <algorithm>
#include <array>

namespace tarvik {

namespace {

using namespace MainControl;

constexpr std::array<unsigned, 3> kSliders{Speed, Brightness, Debounce};

} // namespace

SettingSliders::SettingSliders(CDlgBase& window, MainWindowActions& actions)
    : window_(window)
    , actions_(actions)
{
}

bool SettingSliders::OnControlEvent(unsigned id, LParam event)
{
    if (std::find(kSliders.begin(), kSliders.end(), id) == kSliders.end())
        return false;
    // Other events from a slider are claimed but ignored.
    if (event != ControlEvent::Drag && event != ControlEvent::Click)
        return true;
    UpdateLabel(id);
    actions_.Harvest();
    if (event == ControlEvent::Drag) {
        // Nothing goes to the mouse while the thumb is still moving.
        actions_.HoldForApply({.dpiAndLighting = true});
        return true;
    }
    // A click sends the change itself, so a later button-up has nothing left to send.
    moved_ = false;
    actions_.RequestApply({.dpiAndLighting = true});
    return true;
}

void SettingSliders::UpdateLabel(unsigned id)
{
    const auto* slider = window_.FindControlAs<CSliderControl>(id);
    if (!slider)
        return;
    const int position = slider->CurrentIndex();
    // Any slider other than Speed or Brightness takes the debounce label, the third member of
    // kSliders.
    const unsigned label = id == Speed ? SpeedValue : id == Brightness ? BrightnessValue : DebounceValue;
    const std::u16string text = id == Speed        ? SpeedLabel(position)
                                : id == Brightness ? BrightnessLabel(position)
                                                   : DebounceLabel(position);
    if (auto* control = window_.FindControlAs<CStaticText>(label)) {
        control->SetCaption(text);
        window_.InvalidateRect(control->GetRect());
    }
}

void SettingSliders::OnMouseMove(unsigned flags, Point p)
{
    // A move without the left button held means a drag ended without a report from its slider.
    if ((flags & MouseFlags::LeftButton) != 0)
        FollowPointer(p);
    else
        SendMovedChange();
}

// A drag that ends away from its slider (even outside the window) sends no release report; what
// it changed still goes to the mouse.
void SettingSliders::OnButtonUp() { SendMovedChange(); }

void SettingSliders::FollowPointer(Point p)
{
    for (const unsigned id : kSliders) {
        auto* slider = window_.FindControlAs<CSliderControl>(id);
        // Only visible sliders in the middle of a drag follow the pointer's x position.
        if (slider && slider->IsVisible() && slider->Dragging()) {
            slider->DragTo(p.x);
            moved_ = true;
        }
    }
}

void SettingSliders::SendMovedChange()
{
    // The change is sent only if a drag moved a thumb and the held request still includes DPI and
    // lighting. RequestApply is then called with no groups of its own.
    if (moved_ && actions_.PendingRequests().dpiAndLighting) {
        moved_ = false;
        actions_.RequestApply({});
    }
}

} // namespace tarvik
