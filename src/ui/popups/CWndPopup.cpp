/*
 * Runs the window side of every popup: Open hands the object to its owner dialog's slot, then
 * creates, fills, sizes and shows the window. Rows live in items_ with rectangles from Layout, and
 * hovered_ indexes the row under the pointer or keyboard focus; mouse, key and accessibility
 * handlers turn events into hover changes and choices. Subclasses add rows in InitItems, paint in
 * DrawItems and extend the report in FillResult. Reports reach the owner synchronously, so the
 * owner may destroy the window inside a send; Alive, false once OnDestroy clears window_, then
 * makes the handlers do nothing.
 */
#include "ui/popups/CWndPopup.h"

#include "platform/VirtualKeys.h"
#include "ui/CDlgBase.h"
#include "ui/UiFonts.h"
#include "ui/UiScale.h"

#include <algorithm>
#include <cmath>

namespace tarvik {

namespace {

// A design length at the UI scale, not yet truncated.
double AtScale(int designPixels) { return double(designPixels) * double(UiScale()); }

} // namespace

CWndPopup::CWndPopup(CDlgBase& owner, int kind)
    : family_(FamilyOf(kind))
    , owner_(owner)
    , host_(owner.Host())
    , font_(ControlFont(owner.Texts().Font()))
    , kind_(kind)
{
    // The family's code bytes are the result until FillResult changes them; FamilyOf falls back to
    // the first family for an unknown kind.
    result_.codes = family_.initialCodes;
}

CWndPopup::~CWndPopup() = default;

CWndPopup& CWndPopup::Open(std::unique_ptr<CWndPopup> popup, int slot, const Rect& screenRect,
                           std::uint32_t notifyMessage, unsigned openerId)
{
    // Both references are taken before the move, which empties popup.
    CDlgBase& owner = popup->owner_;
    CWndPopup& adopted = *popup;
    owner.AdoptPopup(slot, std::move(popup));
    adopted.Create(screenRect, notifyMessage, openerId);
    return adopted;
}

void CWndPopup::Create(const Rect& screenRect, std::uint32_t notifyMessage, unsigned openerId)
{
    left_ = screenRect.left;
    top_ = screenRect.top;
    notifyMessage_ = notifyMessage;
    openerId_ = openerId;
    ownerWindow_ = owner_.Window();
    window_ = host_.CreateWindow(*this, {WindowKind::Popup, ownerWindow_, screenRect, {}});
    InitItems();
    Redraw();
    // Layout has set the size; this moves the window to the requested corner keeping that size, so
    // only screenRect's top-left counts.
    const Rect placed = host_.GetWindowState(window_).rect;
    host_.SetWindowRect(window_, Rect::FromXywh(left_, top_, placed.Width(), placed.Height()));
    host_.Show(window_);
    host_.BringToForeground(window_);
}

void CWndPopup::AddItem(const std::u16string& text, int separator, int code, int mark)
{
    items_.push_back({separator, code, text, {}, mark});
    Layout();
}

void CWndPopup::Layout()
{
    const int width = family_.designWidth;
    const int rowLeft = int(AtScale(family_.rowInset));
    const int rowRight = int(AtScale(width - family_.rowInset));
    // Each row starts at the truncated running y, so the fraction of every scaled height is
    // dropped: at scale 1.25 the frame gives y 1.25, the first 22-pixel row spans 1 to 28 and y
    // becomes 28, the second spans 28 to 55, and the window is int(55 + 1.25) = 56 high.
    double y = AtScale(kPopupFrame);
    for (PopupItem& item : items_) {
        if (item.separator != 0) {
            item.row = {int(AtScale(kPopupFrame)), int(y + AtScale(kSeparatorLineTop)),
                        int(AtScale(width - kPopupFrame)), int(y + AtScale(kSeparatorLineBottom))};
            y = std::trunc(y + AtScale(kSeparatorHeight));
        } else {
            item.row = {rowLeft, int(y), rowRight, int(y + AtScale(family_.rowHeight))};
            y = std::trunc(y + AtScale(family_.rowHeight));
        }
    }
    // Before the window exists only the row rectangles are computed.
    if (!Alive())
        return;
    const Rect placed = host_.GetWindowState(window_).rect;
    host_.SetWindowRect(window_, Rect::FromXywh(placed.left, placed.top, int(AtScale(width)),
                                                int(y + AtScale(kPopupFrame))));
}

void CWndPopup::Redraw()
{
    if (Alive())
        host_.InvalidateAll(window_);
}

void CWndPopup::OnPaint(Canvas& canvas, const Rect&)
{
    const Rect client = host_.ClientRect(window_);
    canvas.FillRect(client, kPopupBackground);
    DrawItems(canvas, client);
}

void CWndPopup::DrawItems(Canvas&, const Rect&) {}

void CWndPopup::InitItems() {}

bool CWndPopup::InsideHovered(Point p) const
{
    return hovered_ >= 0 && items_[std::size_t(hovered_)].row.Contains(p);
}

bool CWndPopup::OnItemMouseMove(int x, int y)
{
    const Point p{x, y};
    // Staying inside the hovered row reports no change, so no repaint.
    if (InsideHovered(p))
        return false;
    hovered_ = -1;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // Separators are never hovered; a point over no row leaves the hover at -1, still reported
        // as a change.
        if (items_[i].separator == 0 && items_[i].row.Contains(p)) {
            hovered_ = int(i);
            break;
        }
    }
    return true;
}

bool CWndPopup::OnItemLButtonDown(int x, int y)
{
    // A press outside the hovered row drops the hover; the release then finds none and chooses
    // nothing.
    if (hovered_ >= 0 && !InsideHovered({x, y}))
        hovered_ = -1;
    return false;
}

bool CWndPopup::OnItemLButtonUp(int x, int y)
{
    // After a choice Release returns false, so OnLButtonUp does no repaint once the owner has
    // handled the report.
    return Release(x, y, [this](int index) { ChooseItem(index); });
}

void CWndPopup::ChooseItem(int index) { ReportChoice(index); }

bool CWndPopup::OnItemRButtonUp(int, int) { return false; }

void CWndPopup::FillResult(int index) { result_.text = items_[std::size_t(index)].text; }

void CWndPopup::ReportChoice(int index)
{
    // FillResult runs first so the owner reads a finished result block; ReportChoice touches
    // nothing after the send.
    FillResult(index);
    SendToOwner(notifyMessage_, openerId_, ResultParam(result_));
}

MessageResult CWndPopup::SendToOwner(std::uint32_t message, WParam wParam, LParam lParam) const
{
    return host_.Send(ownerWindow_, message, wParam, lParam);
}

std::unique_ptr<Image> CWndPopup::LoadSkin(const std::filesystem::path& relativeName) const
{
    return owner_.GetPlatform().GetGraphics().LoadImageFile(owner_.SkinPath(relativeName));
}

void CWndPopup::DrawRowText(Canvas& canvas, const std::u16string& text, const Rect& area, ColorRef color,
                            unsigned alignment) const
{
    canvas.DrawText(text, area, font_, color,
                    alignment | TextFormat::SingleLine | TextFormat::VCenter | TextFormat::WordEllipsis);
}

Point CWndPopup::CursorInClient() const
{
    const Point cursor = host_.CursorPosition();
    const Point origin = host_.ClientToScreen(window_, {0, 0});
    // Screen cursor minus the client origin's screen position: cursor (500, 300) with origin (420,
    // 250) gives (80, 50).
    return {cursor.x - origin.x, cursor.y - origin.y};
}

// The host may still call a popup whose window has just been destroyed (it is deleted later):
// every handler below does nothing then.

void CWndPopup::OnMouseMove(unsigned, Point p)
{
    if (!Alive())
        return;
    // Tracking is requested once per entry; OnMouseLeave clears mouseTracked_ so the next move
    // asks again.
    if (!mouseTracked_)
        mouseTracked_ = host_.TrackMouse(window_, kPopupHoverTimeMs);
    if (!buttonDown_ && OnItemMouseMove(p.x, p.y))
        Redraw();
}

void CWndPopup::OnMouseLeave()
{
    if (!Alive())
        return;
    mouseTracked_ = false;
    if (buttonDown_)
        return;
    // The leave notice carries no point, so the hover is recomputed from the live cursor; outside
    // every row it is cleared.
    const Point p = CursorInClient();
    if (OnItemMouseMove(p.x, p.y))
        Redraw();
}

void CWndPopup::OnMouseHover(Point p)
{
    if (Alive())
        OnItemMouseMove(p.x, p.y);
}

void CWndPopup::OnLButtonDown(unsigned, Point p)
{
    if (!Alive())
        return;
    buttonDown_ = true;
    // Capture makes the release arrive here even outside the popup; captured_ ensures only a
    // capture taken here is released.
    host_.SetCapture(window_);
    captured_ = true;
    if (OnItemLButtonDown(p.x, p.y))
        Redraw();
}

void CWndPopup::OnLButtonUp(unsigned, Point p)
{
    if (!Alive())
        return;
    if (captured_) {
        host_.ReleaseCapture();
        captured_ = false;
    }
    buttonDown_ = false;
    if (OnItemLButtonUp(p.x, p.y))
        Redraw();
}

void CWndPopup::OnRButtonUp(unsigned, Point p)
{
    if (Alive() && OnItemRButtonUp(p.x, p.y))
        Redraw();
}

void CWndPopup::OnActivate(bool active)
{
    // Losing activation only tells the owner; closing is left to it.
    if (Alive() && !active)
        SendToOwner(family_.closeMessage, openerId_, kind_);
}

std::vector<int> CWndPopup::ChoosableItems() const
{
    std::vector<int> rows;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].separator == 0)
            rows.push_back(int(i));
    return rows;
}

void CWndPopup::HoverItem(int index)
{
    hovered_ = index;
    Redraw();
    const std::vector<int> rows = ChoosableItems();
    const auto at = std::find(rows.begin(), rows.end(), index);
    // Assistive technology gets the row's position among choosable rows, not its items_ index:
    // with items row, separator, row, index 2 is position 1.
    if (Alive() && at != rows.end())
        host_.AccessibleChanged(window_, int(at - rows.begin()), AccessibleChange::Focus);
}

bool CWndPopup::PreTranslateKeyDown(int virtualKey)
{
    if (!Alive())
        return false;
    const std::vector<int> rows = ChoosableItems();
    const auto at = std::find(rows.begin(), rows.end(), hovered_);
    const int current = at == rows.end() ? -1 : int(at - rows.begin());
    switch (virtualKey) {
    case VirtualKey::Up:
    case VirtualKey::Down: {
        if (rows.empty())
            return true;
        const int count = int(rows.size());
        // Without a hover Down goes to the first row and Up to the last; otherwise the move wraps:
        // with 3 rows Down from 2 gives (2+1+3)%3 = 0 and Up from 0 gives (0-1+3)%3 = 2.
        const int next = current < 0 ? (virtualKey == VirtualKey::Down ? 0 : count - 1)
                                     : (current + (virtualKey == VirtualKey::Down ? 1 : -1) + count) % count;
        HoverItem(rows[std::size_t(next)]);
        return true;
    }
    case VirtualKey::Home:
    case VirtualKey::End:
        if (!rows.empty())
            HoverItem(virtualKey == VirtualKey::Home ? rows.front() : rows.back());
        return true;
    case VirtualKey::Return:
    case VirtualKey::Space:
        if (current >= 0)
            ChooseItem(hovered_);
        return true;
    case VirtualKey::Escape:
        // Sends the same close message as a lost activation, leaving dismissal to the owner.
        SendToOwner(family_.closeMessage, openerId_, kind_);
        return true;
    case VirtualKey::Apps:
        // What a right click on the hovered row opens (a profile's own menu).
        if (current >= 0) {
            const Rect& row = items_[std::size_t(hovered_)].row;
            // Simulates a right-button release at the row's centre so subclasses treat it as a
            // right click.
            OnRButtonUp(0, {(row.left + row.right) / 2, (row.top + row.bottom) / 2});
        }
        return true;
    default:
        return false;
    }
}

std::vector<AccessibleElement> CWndPopup::AccessibleElements() const
{
    std::vector<AccessibleElement> elements;
    for (int index : ChoosableItems()) {
        const PopupItem& item = items_[std::size_t(index)];
        AccessibleElement element;
        element.key = std::uintptr_t(index) + 1;
        element.role = AccessibleRole::MenuItem;
        element.name = item.text;
        element.rect = item.row;
        element.states.focusable = true;
        element.states.focused = element.states.selected = index == hovered_;
        elements.push_back(std::move(element));
    }
    return elements;
}

void CWndPopup::AccessibleActivate(int index)
{
    const std::vector<int> rows = ChoosableItems();
    if (Alive() && index >= 0 && index < int(rows.size())) {
        hovered_ = rows[std::size_t(index)];
        ChooseItem(hovered_);
    }
}

void CWndPopup::AccessibleFocus(int index)
{
    const std::vector<int> rows = ChoosableItems();
    if (Alive() && index >= 0 && index < int(rows.size()))
        HoverItem(rows[std::size_t(index)]);
}

void CWndPopup::OnClose()
{
    if (!Alive())
        return;
    // The owner hears Closing before the window goes and may destroy it during the send, hence the
    // second Alive check.
    SendToOwner(PopupMessage::Closing, 0, 0);
    // The owner may have destroyed the window while it handled the notice.
    if (Alive())
        host_.DestroyWindow(window_);
}

void CWndPopup::OnDestroy()
{
    // Clearing window_ makes Alive false, so the host's later calls into this object do nothing;
    // then the owner is told to forget the popup.
    window_ = kNoWindow;
    owner_.ForgetPopup(*this);
}

} // namespace tarvik
