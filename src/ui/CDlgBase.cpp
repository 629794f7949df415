/*
 * Implements the base of the skinned dialogs. A dialog window is created at its design size, its
 * controls are built once, and then it is centred and shown. Painting draws the window-less
 * controls from list 0 to list 6 and then, once a key has been pressed, a focus mark around the
 * focused control. Mouse messages reach the controls through the shared hot and pressed pointers,
 * a press flag and mouse capture. Keys and assistive-technology requests make synthetic clicks
 * that go through those same mouse handlers. Popups are tracked in slots, and a popup is deleted
 * only after its window is gone.
 */
#include "ui/CDlgBase.h"

#include "platform/VirtualKeys.h"
#include "ui/ControlEvents.h"
#include "ui/DialogResult.h"
#include "ui/UiResources.h"
#include "ui/UiScale.h"
#include "ui/controls/ControlConstants.h"

#include <algorithm>

namespace tarvik {

namespace {

// The source region of every frame picture: the main window's design size.
constexpr Rect kFrameSourceRegion{0, 0, 1127, 740};
// Upper bound for frameInset in SetFrameImage; the inset is also limited by the frame's own width
// and height.
constexpr int kMaxFrameInset = 100;
// Hover delay in milliseconds passed to TrackMouse.
constexpr int kHoverTimeMs = 1;
// Markers for "no pressed rectangle" and "no pointer position"; they match the initial values of
// pressedRect_ and lastPointer_.
constexpr Rect kNoRect{-1, -1, -1, -1};
constexpr Point kNoPoint{-1, -1};
// The keyboard focus mark: a frame in the selection colour of the lists, this far outside the
// control (design pixels).
constexpr ColorRef kFocusMarkColor = kListSelectionColor;
// FocusMarkRect puts the mark gap plus width outside the control; if Scaled returned its argument,
// the mark would start 3 pixels out and be 2 pixels thick.
constexpr int kFocusMarkWidth = 2;
constexpr int kFocusMarkGap = 1;
constexpr int kEditKey = VirtualKey::F1 + 1; // F2
// PreTranslateKeyDown turns Shift plus this key into the context-menu key.
constexpr int kF10 = VirtualKey::F1 + 9;

// Sums each channel over every pixel in 64-bit counters and divides by the pixel count,
// truncating; two pixels with red 10 and 21 give red 15.
ColorRef AverageColor(const Image& image)
{
    std::uint64_t red = 0;
    std::uint64_t green = 0;
    std::uint64_t blue = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const ColorRef c = image.Pixel({x, y});
            red += RedOf(c);
            green += GreenOf(c);
            blue += BlueOf(c);
        }
    }
    // The pixel count is computed in 64 bits, the same as the sums.
    const std::uint64_t count = std::uint64_t(image.Width()) * std::uint64_t(image.Height());
    return Rgb(std::uint8_t(red / count), std::uint8_t(green / count), std::uint8_t(blue / count));
}

} // namespace

// Only stores the references and the owner; no window exists until DoModal or CreateModeless.
CDlgBase::CDlgBase(Platform& platform, WindowId owner, const UiTextTable& texts)
    : platform_(platform), texts_(texts), owner_(owner)
{
}

CDlgBase::~CDlgBase()
{
    // Only the base is left by now: a window still there could not be taken down properly.
    Host().HandlerDeleted(*this);
    // The pointers are cleared before the controls they point into are deleted.
    hot_ = pressed_ = nullptr;
    for (auto& list : lists_)
        list.clear();
}

void CDlgBase::CreateWindow()
{
    // The dialog registers itself as the handler, so the host sends this window's messages back to
    // these methods.
    window_ = Host().CreateWindow(*this, {WindowKind::Dialog, owner_, {0, 0, windowWidth, windowHeight}, windowTitle});
}

int CDlgBase::DoModal()
{
    // EndDialog reads this flag to choose between ending the modal loop and hiding the window.
    modal_ = true;
    CreateWindow();
    OnInitDialog();
    // RunModal returns the value given to EndModal; the window is destroyed only after the loop,
    // so OnDestroy runs before DoModal returns.
    const int result = Host().RunModal(window_);
    DestroyWindow();
    return result;
}

void CDlgBase::DestroyWindow()
{
    // OnDestroy sets window_ to kNoWindow, so a second call does nothing.
    if (window_ != kNoWindow)
        Host().DestroyWindow(window_);
}

void CDlgBase::CreateModeless()
{
    modal_ = false;
    CreateWindow();
    OnInitDialog();
}

void CDlgBase::EndDialog(int result)
{
    // A modeless dialog is only hidden; its window and controls remain.
    if (modal_)
        Host().EndModal(window_, result);
    else
        Host().Hide(window_);
}

bool CDlgBase::OnInitDialog()
{
    WindowHost& h = Host();
    h.SetIcon(window_, kAppIconResource);
    // Keeps the top-left corner the host chose and forces the design size, so InitUI sees the
    // client area of that size.
    const Rect placed = h.GetWindowState(window_).rect;
    h.SetWindowRect(window_, Rect::FromXywh(placed.left, placed.top, windowWidth, windowHeight));
    InitUI(h.ClientRect(window_));
    // Shown once, in its place and with its controls: the first paint has everything.
    h.SetWindowRect(window_, WindowPlacement());
    h.Show(window_);
    return true;
}

void CDlgBase::InitUI(const Rect& client)
{
    // A second showing keeps the existing controls instead of adding duplicates to the lists.
    if (controlsCreated)
        return;
    controlsCreated = true;
    CreateControls(client);
}

void CDlgBase::CreateControls(const Rect&) {}

Rect CDlgBase::WindowPlacement() const
{
    WindowHost& h = Host();
    // The owner's rectangle is used only while the owner is still a window; otherwise the work
    // area is used.
    const Rect around = owner_ != kNoWindow && h.IsWindow(owner_) ? h.GetWindowState(owner_).rect : h.WorkArea();
    // With an owner at 0,0,3000,2000 and the default 2254 × 1480, the window goes to 373,260; a
    // window larger than the area gets a negative offset.
    return Rect::FromXywh(around.left + (around.Width() - windowWidth) / 2,
                          around.top + (around.Height() - windowHeight) / 2, windowWidth, windowHeight);
}

void CDlgBase::OnOK()
{
    // Every control in every list drops its images before the dialog ends.
    ReleaseAllImages();
    EndDialog(DialogResult::Ok);
}

void CDlgBase::OnCancel()
{
    ReleaseAllImages();
    EndDialog(DialogResult::Cancel);
}

CControlBase* CDlgBase::FindControl(unsigned id) const
{
    // Lists are searched 0 to 6, each from its start, so with duplicate ids the earliest control
    // wins.
    for (const auto& list : lists_) {
        for (const auto& control : list) {
            if (control->Id() == id)
                return control.get();
        }
    }
    return nullptr;
}

void CDlgBase::ReleaseAllImages()
{
    for (const auto& list : lists_) {
        for (const auto& control : list)
            control->ReleaseImages();
    }
}

void CDlgBase::ShowList(int list, int visible)
{
    // at() throws std::out_of_range for a list outside 0..6.
    for (const auto& control : lists_.at(std::size_t(list)))
        control->SetVisible(visible);
}

void CDlgBase::SetFrameImage(const Image& frame)
{
    // The inset is nonzero only when the frame is smaller than the window in some dimension. A 100
    // × 100 frame in a 2254 × 1480 window gives 100, a 50 × 80 frame gives 50, and a frame at
    // least the window's size gives 0.
    frameInset = frameWidth < windowWidth || frameHeight < windowHeight
                     ? std::min(frameHeight, std::min(frameWidth, kMaxFrameInset))
                     : 0;
    // The inset is recomputed from the stored frame size even when no picture is given.
    if (frame.IsNull())
        return;
    averageFrameColor = AverageColor(frame);
    // The new canvas, at the frame size, replaces any earlier one.
    canvas = platform_.GetGraphics().CreateCanvas({frameWidth, frameHeight});
    // The drawn area is the frame size minus the inset, times UiScale, truncated: a 300-pixel
    // frame with inset 100 at scale 1.5 gives 300; the source is always kFrameSourceRegion.
    const Rect scaled{0, 0, int(float(frameWidth - frameInset) * UiScale()),
                      int(float(frameHeight - frameInset) * UiScale())};
    canvas->DrawImage(frame, scaled, kFrameSourceRegion);
}

bool CDlgBase::TakeFrame(const Image& frame)
{
    // When the image did not load, the frame size and canvas stay as they were.
    if (frame.IsNull())
        return false;
    frameWidth = frame.Width();
    frameHeight = frame.Height();
    SetFrameImage(frame);
    return true;
}

bool CDlgBase::LoadFrameFromResource(int resource)
{
    return TakeFrame(*platform_.GetGraphics().LoadBitmapResource(resource));
}

bool CDlgBase::LoadFrameFromFile(const std::filesystem::path& path)
{
    return TakeFrame(*platform_.GetGraphics().LoadBitmapFile(path));
}

std::filesystem::path CDlgBase::SkinPath(const std::filesystem::path& relativeName) const
{
    return platform_.GetPaths().ApplicationFolder() / relativeName;
}

void CDlgBase::InvalidateRect(const Rect& r) const
{
    Host().Invalidate(window_, r);
}

bool CDlgBase::Eligible(const CControlBase& control) const
{
    // The same test gates mouse routing and taking the focus: the control is shown and its mouse
    // field is nonzero.
    return control.IsShown() && control.mouse != 0;
}

MessageResult CDlgBase::OnMessage(std::uint32_t message, WParam, LParam lParam)
{
    // message carries the control id and lParam the event kind; only clicks on the shared close,
    // cancel and OK ids act.
    if (lParam != ControlEvent::Click)
        return 0;
    if (message == DialogControlId::Close || message == DialogControlId::Cancel)
        OnCancel();
    else if (message == DialogControlId::Ok)
        OnOK();
    return 0;
}

void CDlgBase::OnPaint(Canvas& target, const Rect& dirty)
{
    // Nothing is drawn while the window is minimised.
    if (Host().GetWindowState(window_).minimised)
        return;
    // paintRect_ is set only for the length of this paint, so DrawControls clips to the dirty
    // rectangle; called outside a paint, it uses its argument as given.
    paintRect_ = dirty;
    DrawWindow(target, Host().ClientRect(window_));
    paintRect_.reset();
}

void CDlgBase::DrawControls(Canvas& target, const Rect& paint)
{
    const Rect area = paintRect_ ? paint.Intersected(*paintRect_) : paint;
    for (const auto& list : lists_) {
        for (const auto& control : list) {
            // Controls are drawn in list order, so a later list paints over an earlier one where
            // they overlap.
            if (control->IsShown() && control->GetRect().Intersects(area))
                control->Draw(target, area);
        }
    }
    // The mark is drawn only after a key press, and only while the focused control still takes the
    // focus.
    if (!keyboardUsed_ || !focused_ || !TakesFocusNow(*focused_))
        return;
    // A frame just outside the control, in the colour of the skin's highlighted texts.
    const Rect outer = FocusMarkRect(*focused_);
    // The width is kept at least 1 pixel even if scaling gives 0.
    const int width = std::max(1, Scaled(kFocusMarkWidth));
    // Top, bottom, left and right strips, each `width` thick; they overlap at the corners.
    const Rect sides[] = {{outer.left, outer.top, outer.right, outer.top + width},
                          {outer.left, outer.bottom - width, outer.right, outer.bottom},
                          {outer.left, outer.top, outer.left + width, outer.bottom},
                          {outer.right - width, outer.top, outer.right, outer.bottom}};
    for (const Rect& side : sides)
        if (side.Intersects(area))
            target.FillRect(side.Intersected(area), kFocusMarkColor);
}

Rect CDlgBase::FocusMarkRect(const CControlBase& control) const
{
    const Rect r = control.GetRect();
    // Mark thickness plus gap; SetFocusedControl and the key handler invalidate exactly this
    // rectangle.
    const int gap = Scaled(kFocusMarkGap) + std::max(1, Scaled(kFocusMarkWidth));
    return {r.left - gap, r.top - gap, r.right + gap, r.bottom + gap};
}

bool CDlgBase::TakesFocusNow(const CControlBase& control) const
{
    return Eligible(control) && control.TakesFocus();
}

int CDlgBase::ReadingColumn(const Rect&) const { return 0; }

bool CDlgBase::ReadsBefore(const Rect& a, const Rect& b) const
{
    const int ca = ReadingColumn(a);
    const int cb = ReadingColumn(b);
    // Column first, then top, then left: in one column, rectangles with equal tops at left 5 and
    // left 20 put the one at 5 first.
    return ca != cb ? ca < cb : a.top != b.top ? a.top < b.top : a.left < b.left;
}

std::vector<CControlBase*> CDlgBase::ReadingOrder() const
{
    std::vector<CControlBase*> order;
    for (const auto& list : lists_)
        for (const auto& control : list)
            if (control->IsShown() && (TakesFocusNow(*control) || !control->AccessibleName().empty()))
                order.push_back(control.get());
    // stable_sort keeps list order for rectangles that compare equal.
    std::stable_sort(order.begin(), order.end(), [this](const CControlBase* a, const CControlBase* b) {
        return ReadsBefore(a->GetRect(), b->GetRect());
    });
    return order;
}

std::vector<AccessibleElement> CDlgBase::AccessibleElements() const
{
    std::vector<AccessibleElement> elements;
    for (const CControlBase* control : ReadingOrder()) {
        AccessibleElement element;
        // The control's address serves as the element's key while the control exists.
        element.key = reinterpret_cast<std::uintptr_t>(control);
        element.role = control->Role();
        element.name = control->AccessibleName();
        element.value = control->AccessibleValue();
        element.number = control->AccessibleNumeric();
        element.rect = control->GetRect();
        element.states.focusable = TakesFocusNow(*control);
        element.states.focused = control == focused_;
        control->AddAccessibleStates(element.states);
        elements.push_back(std::move(element));
    }
    return elements;
}

void CDlgBase::AccessibleActivate(int index)
{
    const std::vector<CControlBase*> order = ReadingOrder();
    // The index is a position in a fresh ReadingOrder, the same order AccessibleElements used;
    // out-of-range indices and controls that take no focus are ignored.
    if (index >= 0 && index < int(order.size()) && TakesFocusNow(*order[std::size_t(index)]))
        ClickControl(*order[std::size_t(index)]);
}

void CDlgBase::AccessibleFocus(int index)
{
    const std::vector<CControlBase*> order = ReadingOrder();
    if (index >= 0 && index < int(order.size()) && TakesFocusNow(*order[std::size_t(index)]))
        SetFocusedControl(order[std::size_t(index)]);
}

void CDlgBase::AnnounceChange(const CControlBase& control, AccessibleChange change) const
{
    const std::vector<CControlBase*> order = ReadingOrder();
    const auto found = std::find(order.begin(), order.end(), &control);
    // The position sent matches the element's index in AccessibleElements; nothing is sent once
    // the window is gone.
    if (found != order.end() && window_ != kNoWindow)
        Host().AccessibleChanged(window_, int(found - order.begin()), change);
}

void CDlgBase::SetFocusedControl(CControlBase* control)
{
    // The old mark is invalidated so it is erased and the new one so it is drawn, but only once
    // marks are shown.
    if (focused_ && keyboardUsed_)
        InvalidateRect(FocusMarkRect(*focused_));
    focused_ = control;
    // Clearing the focus announces nothing.
    if (!focused_)
        return;
    if (keyboardUsed_)
        InvalidateRect(FocusMarkRect(*focused_));
    AnnounceChange(*focused_, AccessibleChange::Focus);
}

std::unique_ptr<EditField> CDlgBase::CreateEditField(const Rect& clientRect)
{
    std::unique_ptr<EditField> field = platform_.CreateEditField(window_, clientRect);
    // The dialog keeps only a raw pointer and the rectangle, used for Tab stops; the caller owns
    // the field.
    if (field)
        editFields_.emplace_back(field.get(), clientRect);
    return field;
}

std::vector<CDlgBase::FocusStop> CDlgBase::FocusStops() const
{
    std::vector<FocusStop> stops;
    for (CControlBase* control : ReadingOrder())
        if (TakesFocusNow(*control))
            stops.push_back({control, nullptr, control->GetRect()});
    // Edit fields become stops whatever their state and are sorted in among the controls by their
    // rectangles.
    for (const auto& [field, rect] : editFields_)
        stops.push_back({nullptr, field, rect});
    std::stable_sort(stops.begin(), stops.end(),
                     [this](const FocusStop& a, const FocusStop& b) { return ReadsBefore(a.rect, b.rect); });
    return stops;
}

EditField* CDlgBase::FocusedField() const
{
    for (const auto& [field, rect] : editFields_)
        if (field->HasFocus())
            return field;
    return nullptr;
}

void CDlgBase::MoveFocus(int step)
{
    const std::vector<FocusStop> stops = FocusStops();
    if (stops.empty())
        return;
    EditField* const field = FocusedField();
    const auto at = std::find_if(stops.begin(), stops.end(), [&](const FocusStop& stop) {
        // When an edit field has the focus, its stop is the current one; otherwise the stop of
        // focused_ is.
        return field ? stop.field == field : stop.control != nullptr && stop.control == focused_;
    });
    const int count = int(stops.size());
    // Wraps both ways: with 4 stops, forward from index 3 gives (3+1+4)%4 = 0 and back from 0
    // gives 3; with no current stop, forward starts at the first and back at the last.
    const int next = at == stops.end() ? (step > 0 ? 0 : count - 1) : (int(at - stops.begin()) + step + count) % count;
    const FocusStop& stop = stops[std::size_t(next)];
    // The field that had the focus gives it up when the focus moves to another stop.
    if (field && field != stop.field)
        field->ClearFocus();
    // A field stop has no control, so focused_ becomes null while the field holds the focus.
    SetFocusedControl(stop.control);
    if (stop.field)
        stop.field->SetFocus();
}

void CDlgBase::RightClickAt(Point p)
{
    // The move makes the control under p hot, which OnRButtonUp needs; the leave then un-hovers
    // it.
    OnMouseMove(0, p);
    OnRButtonUp(0, p);
    OnMouseLeave();
}

void CDlgBase::DoubleClickAt(Point p)
{
    // As the desktop delivers one: a click, then the double click and its release.
    OnMouseMove(0, p);
    OnLButtonDown(MouseFlags::LeftButton, p);
    OnLButtonUp(0, p);
    OnLButtonDblClk(MouseFlags::LeftButton, p);
    OnLButtonUp(0, p);
    OnMouseLeave();
}

bool CDlgBase::MoveChoice(int virtualKey)
{
    // Requires focused_ to be non-null; PreTranslateKeyDown checks this before calling. Group 0
    // means the control belongs to no group.
    const std::uint32_t group = focused_->ChoiceGroup();
    const bool forwards = virtualKey == VirtualKey::Right || virtualKey == VirtualKey::Down;
    const bool backwards = virtualKey == VirtualKey::Left || virtualKey == VirtualKey::Up;
    if (group == 0 || (!forwards && !backwards))
        return false;
    std::vector<CControlBase*> choices;
    for (CControlBase* control : ReadingOrder())
        if (control->ChoiceGroup() == group && TakesFocusNow(*control))
            choices.push_back(control);
    const auto at = std::find(choices.begin(), choices.end(), focused_);
    if (at == choices.end())
        return false;
    const int count = int(choices.size());
    // Wraps: forward from the last choice goes to the first.
    CControlBase* next = choices[std::size_t((int(at - choices.begin()) + (forwards ? 1 : -1) + count) % count)];
    SetFocusedControl(next);
    // The click selects the newly focused choice.
    ClickControl(*next);
    return true;
}

void CDlgBase::ClickControl(CControlBase& control)
{
    const Rect r = control.GetRect();
    // The middle point uses integer division: a control from 10 to 21 is clicked at 15.
    ClickAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    AnnounceChange(control, AccessibleChange::State);
}

void CDlgBase::ClickAt(Point p)
{
    // Through the window's own mouse handlers, so that a subclass sees the click as it sees the
    // pointer's.
    OnMouseMove(0, p);
    OnLButtonDown(MouseFlags::LeftButton, p);
    OnLButtonUp(0, p);
    // The pointer is not there: nothing stays hovered.
    OnMouseLeave();
}

bool CDlgBase::PreTranslateKeyDown(int virtualKey)
{
    if (virtualKey == kF10 && Host().ShiftHeld())
        virtualKey = VirtualKey::Apps; // the other context-menu key
    // The first key repaints the focused control's surroundings so the mark appears.
    const bool firstKey = !keyboardUsed_;
    keyboardUsed_ = true;
    if (firstKey && focused_)
        InvalidateRect(FocusMarkRect(*focused_));
    switch (virtualKey) {
    case VirtualKey::Tab:
        MoveFocus(Host().ShiftHeld() ? -1 : 1);
        return true;
    case VirtualKey::Space:
    case VirtualKey::Return:
        // Returning false leaves the key to the caller while an edit field has the focus or no
        // control can take the click.
        if (FocusedField() || !focused_ || !TakesFocusNow(*focused_))
            return false;
        ClickControl(*focused_);
        return true;
    // The context-menu key opens what a right click opens; F2 edits what a double click edits.
    case VirtualKey::Apps:
    case kEditKey:
        if (FocusedField() || !focused_ || !TakesFocusNow(*focused_))
            return false;
        if (virtualKey == VirtualKey::Apps)
            RightClickAt(focused_->ActionPoint());
        else
            DoubleClickAt(focused_->ActionPoint());
        return true;
    default: {
        if (FocusedField() || !focused_ || !TakesFocusNow(*focused_))
            return false;
        if (MoveChoice(virtualKey))
            return true;
        // The focused control maps the key to a point to click, for example for arrows, Home and
        // End; with no point the key is not handled.
        const std::optional<Point> point = focused_->KeyClickPoint(virtualKey);
        if (!point)
            return false;
        ClickAt(*point);
        // The click may change the control's look, so its mark area is repainted and its value
        // announced.
        InvalidateRect(FocusMarkRect(*focused_));
        AnnounceChange(*focused_, AccessibleChange::Value);
        return true;
    }
    }
}

void CDlgBase::OnMouseMove(unsigned flags, Point p)
{
    // Tracking is requested again on the first move after each leave; while it is off, no control
    // becomes hot.
    if (!mouseTracked_)
        mouseTracked_ = Host().TrackMouse(window_, kHoverTimeMs);
    // While the pointer stays inside the hot control, only that control gets the move, and it is
    // repainted when its handler returns true.
    if (hot_ && hot_->GetRect().Contains(p) && mouseTracked_) {
        lastPointer_ = p;
        if (hot_->OnMouseMove(flags, p))
            InvalidateRect(hot_->GetRect());
        return;
    }
    // While the button is held and the pointer has left the hot control, the hot and pressed
    // controls stay as they are.
    if (buttonDown_)
        return; // the pressed control keeps the pointer until the release
    lastPointer_ = p;
    CControlBase* const old = hot_;
    CControlBase* found = nullptr;
    if (mouseTracked_) {
        for (const auto& list : lists_) {
            for (const auto& control : list) {
                if (!Eligible(*control))
                    continue;
                // Every eligible control gets the move so each can update its own hover; the last
                // one in list order that contains p becomes hot.
                control->OnMouseMove(flags, lastPointer_);
                if (control->GetRect().Contains(p))
                    found = control.get();
            }
        }
    }
    // Both the old and new hot rectangles are invalidated, even when they are the same control.
    if (old)
        InvalidateRect(old->GetRect());
    hot_ = found;
    if (hot_)
        InvalidateRect(hot_->GetRect());
}

void CDlgBase::OnMouseLeave()
{
    mouseTracked_ = false;
    if (buttonDown_ || !hot_)
        return;
    lastPointer_ = kNoPoint;
    // Passing kNoPoint tells the control that the pointer has gone.
    hot_->OnMouseMove(0, lastPointer_);
    InvalidateRect(hot_->GetRect());
    hot_ = nullptr;
}

void CDlgBase::OnMouseHover(Point p)
{
    if (hot_ && hot_->GetRect().Contains(p)) {
        lastPointer_ = p;
        InvalidateRect(hot_->GetRect());
    }
}

void CDlgBase::OnLButtonDown(unsigned flags, Point p)
{
    // A control still marked pressed that is no longer hot has its press reset first.
    if (pressed_ && pressed_ != hot_) {
        pressed_->ResetPress(0);
        pressed_ = nullptr;
    }
    // Only a press on the hot control starts a control press; capture makes the release arrive
    // even outside the window.
    if (hot_ && hot_->GetRect().Contains(p)) {
        buttonDown_ = true;
        pressed_ = hot_;
        pressedRect_ = hot_->GetRect();
        if (hot_->OnLButtonDown(flags, p))
            InvalidateRect(hot_->GetRect());
        if (!captured_) {
            Host().SetCapture(window_);
            captured_ = true;
        }
        return;
    }
    pressedRect_ = kNoRect;
    // A press anywhere that is not a control moves the whole window.
    Host().BeginWindowDrag(window_, p);
}

void CDlgBase::OnLButtonUp(unsigned flags, Point p)
{
    // Capture is released before any handler runs.
    if (captured_) {
        Host().ReleaseCapture();
        captured_ = false;
    }
    buttonDown_ = false;
    if (hot_) {
        CControlBase* const released = hot_;
        const Rect rect = released->GetRect();
        if (released->OnLButtonUp(flags, p)) {
            // A handler run by the release may have ended the hover meanwhile.
            if (!hot_) {
                pressedRect_ = kNoRect;
                return;
            }
            // Either the whole client area or only the released control's rectangle is repainted.
            InvalidateRect(RepaintsWindowAfterClick(released->Id()) ? Host().ClientRect(window_) : rect);
        }
    }
    // The control stays hot if the release falls inside the pressed rectangle or the hot control;
    // otherwise the hover ends without notifying the control.
    if (pressedRect_.Contains(p) || (hot_ && hot_->GetRect().Contains(p))) {
        lastPointer_ = p;
    } else {
        lastPointer_ = kNoPoint;
        hot_ = nullptr;
    }
    pressedRect_ = kNoRect;
}

void CDlgBase::OnLButtonDblClk(unsigned flags, Point p)
{
    // Nothing happens when no control is hot; otherwise the hot control gets the double click, and
    // pressedRect_ takes the rectangle of the first control in list order that contains p.
    for (const auto& list : lists_) {
        for (const auto& control : list) {
            if (!hot_)
                return;
            if (control->GetRect().Contains(p)) {
                hot_->OnLButtonDblClk(flags, p);
                pressedRect_ = control->GetRect();
                return;
            }
        }
    }
}

void CDlgBase::OnRButtonUp(unsigned flags, Point p)
{
    // Only list 0 controls are tested against the point, and the event goes to the hot control.
    for (const auto& control : lists_[0]) {
        if (control->GetRect().Contains(p)) {
            if (hot_)
                hot_->OnRButtonUp(flags, p);
            return;
        }
    }
}

// Closing the window counts as cancel.
void CDlgBase::OnClose() { OnCancel(); }

bool CDlgBase::RepaintsWindowAfterClick(unsigned) const { return false; }

void CDlgBase::AdoptPopup(int slot, std::unique_ptr<OwnedWindow> popup)
{
    // Popups whose windows were destroyed earlier are deleted here.
    closedPopups_.clear();
    // The previous popup is only asked to close; it stays owned in openPopups_ until ForgetPopup
    // runs.
    if (Popup(slot))
        ClosePopup(slot);
    // at() throws for a slot outside 0..10.
    popupSlots_.at(std::size_t(slot)) = popup.get();
    openPopups_.push_back(std::move(popup));
}

void CDlgBase::ClosePopup(int slot)
{
    OwnedWindow* const popup = Popup(slot);
    if (!popup)
        return;
    if (pressed_ && pressed_ != hot_) {
        pressed_->ResetPress(0);
        pressed_ = nullptr;
    }
    // The close is posted, so the window goes later and the slot is emptied at once.
    if (Host().IsWindow(popup->Window()))
        Host().PostClose(popup->Window());
    popupSlots_.at(std::size_t(slot)) = nullptr;
}

void CDlgBase::ForgetPopup(OwnedWindow& popup)
{
    // Every slot naming this popup is cleared, not just one.
    std::replace(popupSlots_.begin(), popupSlots_.end(), &popup, static_cast<OwnedWindow*>(nullptr));
    const auto it = std::find_if(openPopups_.begin(), openPopups_.end(),
                                 [&popup](const auto& open) { return open.get() == &popup; });
    // A popup this dialog does not hold is ignored.
    if (it == openPopups_.end())
        return;
    // Its window is still on its way out (the host may call it once more); delete it later.
    closedPopups_.push_back(std::move(*it));
    openPopups_.erase(it);
}

void CDlgBase::OnDestroy()
{
    // The host has destroyed the popups (owned windows) already.
    hot_ = pressed_ = focused_ = nullptr;
    // The edit fields are children of the window and may go with it.
    editFields_.clear();
    // DestroyWindow sees kNoWindow afterwards and does nothing.
    window_ = kNoWindow;
}

} // namespace tarvik
