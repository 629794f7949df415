/*
 * Builds the main window's controls from the control-row tables and keeps the right-column
 * accordion laid out and painted. CreateMainWindowControls makes every copy of every row, list by
 * list and in table order, and places section rows relative to their header's body as it stands at
 * that moment. PlaceSectionBody later walks the same rows in the same order, so each list's
 * control index must keep matching its row copy. SectionHeaderTop stacks the headers and adds the
 * body height of each open one. PaintMainWindowBackground uses it on every paint to move headers
 * and bodies, so the layout follows the header checks only once the window repaints.
 */
#include "app/MainWindowLayout.h"

#include "app/MainWindowIds.h"
#include "app/MainWindowNames.h"
#include "app/MainWindowTables.h"
#include "device/SensorDpiTable.h"
#include "settings/SettingsStores.h"
#include "ui/CDlgBase.h"
#include "ui/UiScale.h"
#include "ui/controls/CBattery.h"
#include "ui/controls/CCheckButton.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/controls/CColorSelectCheckButton.h"
#include "ui/controls/CComboButton.h"
#include "ui/controls/CDPIRadioButton.h"
#include "ui/controls/CDPIValueShowControl.h"
#include "ui/controls/CImageButton.h"
#include "ui/controls/CLinkButton.h"
#include "ui/controls/CPowerManageButton.h"
#include "ui/controls/CRadioButton.h"
#include "ui/controls/CSliderControl.h"
#include "ui/controls/CStaticImage.h"
#include "ui/controls/CStaticText.h"
#include "ui/controls/CTabControl.h"
#include "ui/controls/CVerticalSliderControl.h"

#include <iterator>
#include <memory>
#include <string>

namespace tarvik {


namespace {

// Index of the lift-off section in kSections; it takes no place in the column unless the sensor's
// DPI table is wide range.
constexpr int kLiftOffSection = 3;
constexpr int kHeaderTextInset = 10;
constexpr int kTabTextInset = 6; // device pixels at every scale
// A drop-down box keeps its text off the arrow at its right; the same inset at the left keeps a
// centred text centred.
constexpr int kComboArrowWidth = 20;
constexpr int kSliderLeftExtent = 6;
constexpr int kSliderRightExtent = 7;
constexpr char kSkinsFolder[] = "skins";
constexpr char kPanelPicture[] = "skins/Frame_Lighting_Setting.bmp";
// The whole panel bitmap, stretched over every panel area the window draws.
constexpr Rect kPanelSource{0, 0, 230, 82};
constexpr int kColumnPanelWidth = 230;
// Section panels span the column: 1108 - 846 = 262 design pixels.
constexpr int kSectionPanelWidth = kSectionRight - kSectionLeft;

// The left column's panels, design (x, y, width, height): buttons, the strip behind the assignment
// button, battery and sleep.
constexpr Rect kLeftPanels[] = {
    Rect::FromXywh(36, 62, kColumnPanelWidth, 263),
    Rect::FromXywh(36, 341, kColumnPanelWidth, 43),
    Rect::FromXywh(36, 423, kColumnPanelWidth, 82),
    Rect::FromXywh(36, 550, kColumnPanelWidth, 146),
};

// Where each marker picture stands over the mouse picture, buttons 1..7, design pixels.
constexpr Point kMarkerPositions[] = {{510, 231}, {593, 231}, {553, 251}, {467, 316},
                                      {471, 370}, {553, 303}, {477, 251}};

std::filesystem::path SkinFile(const char* picture, int copy)
{
    if (!picture)
        return {};
    std::string name = picture;
    // A missing name gives an empty path. Only the first '#' is replaced, and it becomes the
    // one-based copy number, so "a#" for copy 2 gives skins/a3.png.
    if (const auto hash = name.find('#'); hash != std::string::npos)
        name.replace(hash, 1, std::to_string(copy + 1));
    return std::filesystem::path(kSkinsFolder) / (name + ".png");
}

// Fills the part of `all` that lies outside `box`: an opaque picture will cover the box.
void FillAround(Canvas& canvas, const Rect& all, const Rect& box, ColorRef color)
{
    // When the box misses the canvas, the whole canvas is filled. Otherwise four strips are filled
    // (above, below, left and right of the clipped box), and the box itself is left for the
    // picture.
    const Rect inside = box.Intersected(all);
    if (inside.IsEmpty()) {
        canvas.FillRect(all, color);
        return;
    }
    canvas.FillRect({all.left, all.top, all.right, inside.top}, color);
    canvas.FillRect({all.left, inside.bottom, all.right, all.bottom}, color);
    canvas.FillRect({all.left, inside.top, inside.left, inside.bottom}, color);
    canvas.FillRect({inside.right, inside.top, all.right, inside.bottom}, color);
}

// Design (x, y, w, h) at the scale, each part truncated on its own.
Rect ScaledBox(const Rect& design)
{
    // Scaling the corner and the size separately can move the right edge: at scale 1.5, x 1 and
    // width 1 give 1 + 1 = 2, where scaling the edge at 2 would give 3.
    return Rect::FromXywh(Scaled(design.left), Scaled(design.top), Scaled(design.Width()), Scaled(design.Height()));
}

Rect Offset(const Rect& r, Point origin)
{
    return {r.left + origin.x, r.top + origin.y, r.right + origin.x, r.bottom + origin.y};
}

bool Checked(const CDlgBase& dialog, unsigned header)
{
    const auto* check = dynamic_cast<const CCheckButton*>(dialog.FindControl(header));
    return check && check->IsChecked();
}

std::unique_ptr<CControlBase> MakeControl(CDlgBase& dialog, const ControlRow& row, int k, const RowCopy& copy,
                                          const SensorDpiTable& dpiTable)
{
    const Rect r = ScaledRect(copy.rect.left, copy.rect.top, copy.rect.right, copy.rect.bottom);
    // The caption is the language text, when the copy names one, followed by the row's own text.
    std::u16string caption = copy.uiText >= 0 ? UiText(copy.uiText) : std::u16string();
    caption += row.text;
    // Picture slot `slot` of the row, numbered for copy k; a null name gives an empty path.
    auto image = [&](std::size_t slot, int k) { return SkinFile(row.images[slot], k); };
    const int locked = (row.flags & RowFlag::Locked) ? 1 : 0;

    switch (row.kind) {
    case ControlKind::StaticImage: {
        auto c = std::make_unique<CStaticImage>(dialog, copy.id, r);
        c->SetImage(image(0, k));
        return c;
    }
    case ControlKind::StaticText:
        return std::make_unique<CStaticText>(dialog, copy.id, r, kNormalTextColor, row.format, caption);
    case ControlKind::Battery: {
        // The battery's four pictures always come from copy 0, and the control is made without the
        // copy's id.
        auto c = std::make_unique<CBattery>(dialog, r);
        c->SetFullImage(image(0, 0));
        c->SetEmptyImage(image(1, 0));
        c->SetChargingImage(image(2, 0));
        c->SetChargeMarkImage(image(3, 0));
        return c;
    }
    case ControlKind::SleepFan: {
        auto c = std::make_unique<CPowerManageButton>(dialog, r);
        // One picture for each minute value from kFanFirstMinutes to kFanLastMinutes, named
        // power_manage_<minutes>min.png.
        for (int minutes = kFanFirstMinutes; minutes <= kFanLastMinutes; ++minutes)
            c->SetValueImage(minutes, std::filesystem::path(kSkinsFolder) /
                                          ("power_manage_" + std::to_string(minutes) + "min.png"));
        return c;
    }
    case ControlKind::Check:
    case ControlKind::Header: {
        auto c = std::make_unique<CCheckButton>(dialog, copy.id, r, caption, row.format, 1, 1, locked);
        c->SetNormalImage(image(0, k));
        // Headers reuse slot 0 for hover, use slot 1 for the open state and show the hover text
        // colour when checked; plain checks use slot 1 for hover and slot 2 for checked.
        if (row.kind == ControlKind::Header) {
            c->SetHoverImage(image(0, k));
            c->SetCheckedImage(image(1, k));
            c->checkedColor = kHoverTextColor;
            c->textLeftInset = Scaled(kHeaderTextInset);
        } else {
            c->SetHoverImage(image(1, k));
            c->SetCheckedImage(image(2, k));
        }
        // The starting check comes from the row flags; for headers, this decides which sections
        // start open.
        c->SetChecked((row.flags & RowFlag::Checked) != 0);
        return c;
    }
    case ControlKind::ImageButton: {
        auto c = std::make_unique<CImageButton>(dialog, copy.id, r, caption, row.format);
        c->SetNormalImage(image(0, k));
        c->SetHoverImage(image(1, k));
        return c;
    }
    case ControlKind::Combo: {
        auto c = std::make_unique<CComboButton>(dialog, row.notify, copy.id, r, caption, row.format);
        c->SetNormalImage(image(0, k));
        c->SetHoverImage(image(1, k));
        c->textLeftInset = c->textRightInset = Scaled(kComboArrowWidth);
        return c;
    }
    case ControlKind::Tab: {
        auto c = std::make_unique<CTabControl>(dialog, copy.id, r, caption, row.format);
        c->SetNormalImage(image(0, k));
        c->SetHoverImage(image(1, k));
        c->SetSelectedImage(image(2, k));
        c->SetSelectedHoverImage(image(3, k));
        c->textLeftInset = kTabTextInset;
        return c;
    }
    case ControlKind::Link:
        return std::make_unique<CLinkButton>(dialog, r, caption, row.format);
    case ControlKind::Swatch:
        return std::make_unique<CColorSelectButton>(dialog, copy.id, r, r);
    case ControlKind::DpiSlider:
    case ControlKind::DpiBar: {
        // The slider and the value bar share the CDpiBar base. Each has one position per entry of
        // the sensor's DPI table and starts at the row's position.
        std::unique_ptr<CDpiBar> c;
        if (row.kind == ControlKind::DpiSlider)
            c = std::make_unique<CVerticalSliderControl>(dialog, copy.id, r, dpiTable.EntryCount());
        else
            c = std::make_unique<CDPIValueShowControl>(dialog, copy.id, r, dpiTable.EntryCount());
        c->SetBackgroundImage(image(0, k));
        c->SetFillImage(image(1, k));
        c->currentIndex = row.position;
        return c;
    }
    case ControlKind::DpiLabel: {
        auto c = std::make_unique<CDPIRadioButton>(dialog, copy.id, r);
        c->SetNormalImage(image(0, k));
        c->SetHoverImage(image(1, k));
        c->SetSelectedImage(image(2, k));
        return c;
    }
    case ControlKind::Slider: {
        auto c = std::make_unique<CSliderControl>(dialog, copy.id, r, row.ticks, Scaled(kSliderLeftExtent),
                                                  Scaled(kSliderRightExtent));
        c->SetThumbImage(image(0, k));
        c->SetPos(row.position);
        return c;
    }
    case ControlKind::ColorSlot: {
        auto c = std::make_unique<CColorSelectCheckButton>(dialog, copy.id, r);
        c->SetNormalImage(image(0, k));
        c->SetSelectedImage(image(1, k));
        return c;
    }
    case ControlKind::Radio: {
        auto c = std::make_unique<CRadioButton>(dialog, copy.id, r);
        c->SetNormalImage(image(0, k));
        c->SetHoverImage(image(1, k));
        c->SetCheckedImage(image(2, k));
        return c;
    }
    }
    return nullptr;
}

// The design origin of a list's relative rectangles: the section origin, or none for the lists
// laid out absolutely.
Point ListOrigin(const CDlgBase& dialog, int list, bool wideRange)
{
    // The DPI list is excluded, so its rows keep absolute design positions, as do lists that
    // belong to no section. Every other section list starts just below its header.
    for (const SectionSpec& section : kSections)
        if (section.list == list && list != MainList::Dpi)
            return {kSectionLeft, SectionHeaderTop(dialog, section.header, wideRange) + kSectionHeaderHeight};
    return {0, 0};
}

void PlaceSectionBody(CDlgBase& dialog, int list, Point origin)
{
    const auto& controls = dialog.List(list);
    std::size_t index = 0;
    for (const ControlRow& row : ControlRowsOf(list)) {
        // Copies are matched to controls by creation order. A continue on a fixed row still
        // advances index, so later copies stay matched. The loop stops early if the list holds
        // fewer controls than the rows describe.
        for (int k = 0; k < row.count && index < controls.size(); ++k, ++index) {
            if (row.flags & RowFlag::Fixed)
                continue;
            const Rect r = Offset(CopyOf(row, k).rect, origin);
            CControlBase& control = *controls[index];
            control.SetRect(ScaledRect(r.left, r.top, r.right, r.bottom));
            // The thumb must stand where it is drawn, so that a press on it starts a drag.
            if (auto* slider = dynamic_cast<CSliderControl*>(&control))
                slider->SetPos(slider->CurrentIndex());
        }
    }
}

} // namespace

void CreateMainWindowControls(CDlgBase& dialog, const SensorDpiTable& dpiTable)
{
    // Whether the lift-off section takes a place decides the position of every header below it.
    const bool wideRange = dpiTable.WideRange();
    for (int list = 0; list < CDlgBase::kListCount; ++list) {
        // Origins come from the header checks at creation; later paints move the section bodies
        // again as headers open and close.
        const Point origin = ListOrigin(dialog, list, wideRange);
        for (const ControlRow& row : ControlRowsOf(list)) {
            for (int k = 0; k < row.count; ++k) {
                RowCopy copy = CopyOf(row, k);
                if (!(row.flags & RowFlag::Fixed))
                    copy.rect = Offset(copy.rect, origin);
                std::unique_ptr<CControlBase> control = MakeControl(dialog, row, k, copy, dpiTable);
                control->SetAccessibleName(AccessibleNameOf(copy.id));
                // Font heights are design sizes, scaled to the screen and truncated; a row with no
                // height sets no font.
                if (row.fontHeight > 0)
                    control->SetFont(int(float(row.fontHeight) * UiScale()), kTahomaFace);
                if (!copy.enabled)
                    control->SetEnabled(0);
                dialog.AddControl(list, std::move(control));
            }
        }
    }
    // Bodies of sections whose headers start unchecked are hidden straight away.
    ShowSectionBodies(dialog);
}

int SectionHeaderTop(const CDlgBase& dialog, unsigned header, bool wideRange)
{
    // Each header sits kSectionHeaderPitch below the one above it, plus that one's body height
    // when it is open. With the first section closed, the second header is at 37 + 30 = 67.
    int top = kSectionFirstTop;
    for (int i = 0; i < kSectionCount; ++i) {
        const SectionSpec& section = kSections[std::size_t(i)];
        // The lift-off section is skipped without taking space when the table is not wide range.
        // Asking for its header then gives -1, as an unknown header does.
        if (i == kLiftOffSection && !wideRange) {
            if (section.header == header)
                return -1;
            continue;
        }
        if (section.header == header)
            return top;
        top += kSectionHeaderPitch + (Checked(dialog, section.header) ? section.bodyHeight : 0);
    }
    return -1;
}

void PaintMainWindowBackground(CDlgBase& dialog, Canvas& canvas, const Image& frame, ColorRef frameColor,
                               bool wideRange)
{
    const Rect all{0, 0, canvas.GetSize().width, canvas.GetSize().height};
    const Rect frameBox = ScaledBox({0, 0, kMainDesignWidth, kMainDesignHeight});
    // A missing or non-opaque frame needs the whole canvas filled first. An opaque one needs only
    // the parts it does not cover, so those pixels are not painted twice.
    if (frame.IsNull() || !frame.Opaque())
        canvas.FillRect(all, frameColor);
    else
        FillAround(canvas, all, frameBox, frameColor);
    canvas.DrawImage(frame, frameBox, {0, 0, frame.Width(), frame.Height()});
    // The panel bitmap is loaded again on every paint and drawn behind each left-column panel.
    const std::unique_ptr<Image> panel =
        dialog.GetPlatform().GetGraphics().LoadBitmapFile(dialog.SkinPath(kPanelPicture));
    for (const Rect& area : kLeftPanels)
        canvas.DrawImage(*panel, ScaledBox(area), kPanelSource);

    auto* liftOff = dialog.FindControl(MainControl::LiftOffHeader);
    // The lift-off header is enabled only when the table is wide range, which matches whether the
    // section takes a place.
    if (liftOff)
        liftOff->SetEnabled(wideRange ? 1 : 0);
    for (int i = 0; i < kSectionCount; ++i) {
        const SectionSpec& section = kSections[std::size_t(i)];
        if (i == kLiftOffSection && !wideRange)
            continue;
        const int top = SectionHeaderTop(dialog, section.header, wideRange);
        // The DPI header and body keep their created positions; every other header moves to its
        // computed top.
        if (section.list != MainList::Dpi) {
            if (CControlBase* header = dialog.FindControl(section.header))
                header->SetRect(ScaledRect(kSectionLeft, top, kSectionRight, top + kSectionHeaderHeight));
        }
        const int bodyTop = top + kSectionHeaderHeight;
        // Only open sections get a panel drawn behind their body.
        if (Checked(dialog, section.header))
            canvas.DrawImage(*panel,
                             ScaledBox(Rect::FromXywh(kSectionLeft, bodyTop, kSectionPanelWidth, section.bodyHeight)),
                             kPanelSource);
        // Bodies are placed even while closed, so a hidden body already stands where it will show.
        if (section.list != MainList::Dpi)
            PlaceSectionBody(dialog, section.list, {kSectionLeft, bodyTop});
    }
}

void ShowSectionBodies(CDlgBase& dialog)
{
    // Each section's control list is shown exactly when its header is checked.
    for (const SectionSpec& section : kSections)
        dialog.ShowList(section.list, Checked(dialog, section.header) ? 1 : 0);
}

void DrawButtonMarker(CDlgBase& dialog, Canvas& canvas, int button)
{
    // Only buttons 1 to 7 have a marker position; other numbers draw nothing.
    if (button < 1 || button > int(std::size(kMarkerPositions)))
        return;
    // The button's marker picture is loaded from the skin's mouse folder on each call, and a null
    // image draws nothing.
    const std::unique_ptr<Image> marker = dialog.GetPlatform().GetGraphics().LoadImageFile(
        dialog.SkinPath(std::filesystem::path(kSkinsFolder) / "mouse" / ("number" + std::to_string(button) + ".png")));
    if (marker->IsNull())
        return;
    const Point at = kMarkerPositions[std::size_t(button - 1)];
    const float scale = UiScale();
    // The marker goes at the scaled design point and is drawn at its own size times the UI scale.
    canvas.DrawImage(*marker,
                     Rect::FromXywh(Scaled(at.x), Scaled(at.y), int(float(marker->Width()) * scale),
                                    int(float(marker->Height()) * scale)),
                     {0, 0, marker->Width(), marker->Height()});
}

} // namespace tarvik
