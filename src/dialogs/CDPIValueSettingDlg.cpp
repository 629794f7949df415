/*
 * Sets an index into a sensor DPI table by slider, arrow keys or a typed resolution. shown_ is the
 * index on screen; Show keeps the Chosen label and the edit field in step with it, while index_
 * takes shown_ only in OnOK, after any typed text is applied. The slider reports Click and Drag
 * through OnMessage, and mouse moves with only the left button held drag its thumb. The edit field
 * is made in OnInitDialog and released in OnDestroy, so Show checks for it.
 */
#include "dialogs/CDPIValueSettingDlg.h"

#include "device/SensorDpiTable.h"
#include "dialogs/DialogIds.h"
#include "dialogs/TypedText.h"
#include "platform/EditField.h"
#include "platform/VirtualKeys.h"
#include "settings/SettingsStores.h"
#include "textfile/NumberText.h"
#include "ui/ControlEvents.h"
#include "ui/UiFonts.h"
#include "ui/UiScale.h"
#include "ui/controls/CImageButton.h"
#include "ui/controls/CSliderControl.h"
#include "ui/controls/CStaticImage.h"
#include "ui/controls/CStaticText.h"

#include <algorithm>
#include <limits>

namespace tarvik {

namespace {

constexpr ColorRef kTitleColor = 0xFFFFFF;
constexpr int kTitleDesignHeight = 18;
constexpr Rect kFieldRect{165, 35, 265, 57};
constexpr int kSliderLeftExtent = 6;
constexpr int kSliderRightExtent = 7;
// Fewer entries leave the slider nothing to choose between, so OnInitDialog ends with cancel.
constexpr int kMinimumEntries = 2;

} // namespace

// The clamp keeps index_ in range: with 5 entries a start of 9 becomes 4 and -1 becomes 0; an
// empty table still gives the range 0..0.
CDPIValueSettingDlg::CDPIValueSettingDlg(Platform& platform, WindowId owner, const SensorDpiTable& table,
                                         int startIndex)
    : CNoticeDlg(platform, owner, kDesignSize, DialogSkin::DpiFrame, true)
    , table_(table)
    , index_(std::clamp(startIndex, 0, std::max(0, table.EntryCount() - 1)))
    , shown_(index_)
{
}

CDPIValueSettingDlg::~CDPIValueSettingDlg() = default;

int CDPIValueSettingDlg::Count() const { return table_.EntryCount(); }

std::u16string CDPIValueSettingDlg::ResolutionText(int index) const { return DecimalText(table_.Resolution(index)); }

// Null when no control has the slider id or it is not a CSliderControl; every caller checks.
CSliderControl* CDPIValueSettingDlg::Slider() const
{
    return dynamic_cast<CSliderControl*>(FindControl(DpiValueControlId::Slider));
}

bool CDPIValueSettingDlg::OnInitDialog()
{
    // Checked before any field exists, so field_ stays null for a dialog that ends here.
    if (Count() < kMinimumEntries) {
        EndDialog(DialogResult::Cancel);
        return false;
    }
    CNoticeDlg::OnInitDialog();
    field_ = CreateEditField(ScaledRect(kFieldRect));
    field_->SetFont(EditFieldFont(Texts().Font()));
    field_->SetCentred(true);
    // The field starts on the same index as the slider and the Chosen label.
    field_->SetText(ResolutionText(shown_));
    field_->SetFocus();
    return true;
}

void CDPIValueSettingDlg::CreateControls(const Rect&)
{
    auto* title = AddControl(0, std::make_unique<CStaticText>(*this, DpiValueControlId::Label,
                                                              ScaledRect(20, 3, 230, 27), kTitleColor,
                                                              TextFormat::Left, UiText(DialogText::DpiValueTitle)));
    title->SetFont(Scaled(kTitleDesignHeight), Texts().Font().face);
    AddButtonRow(kWideNoticeButtons);
    // Never shown: the dialog ends only by OK and the close button.
    AddButton(DialogControlId::Cancel, {240, 70, 309, 90}, DialogSkin::ButtonNormal, DialogSkin::ButtonHover,
              UiText(DialogText::Cancel))
        ->SetEnabled(false);
    // The table's first and last resolutions, shown at either end of the track.
    AddControl(0, std::make_unique<CStaticText>(*this, DpiValueControlId::Label, ScaledRect(0, 68, 60, 86),
                                                kNormalTextColor, TextFormat::Right, ResolutionText(0)));
    AddControl(0, std::make_unique<CStaticText>(*this, DpiValueControlId::Label, ScaledRect(365, 68, 425, 86),
                                                kNormalTextColor, TextFormat::Left, ResolutionText(Count() - 1)));
    // The label Show rewrites whenever the shown index changes.
    AddControl(0, std::make_unique<CStaticText>(*this, DpiValueControlId::Chosen, ScaledRect(0, 90, 429, 108),
                                                kNormalTextColor, TextFormat::Center, ResolutionText(shown_), 1, 0));
    auto track = std::make_unique<CStaticImage>(*this, DpiValueControlId::Track, ScaledRect(69, 72, 359, 75));
    track->SetImage(DialogSkin::SliderTrack);
    AddControl(0, std::move(track));
    // One slider position per table entry, starting at the shown index.
    auto slider = std::make_unique<CSliderControl>(*this, DpiValueControlId::Slider, ScaledRect(69, 67, 359, 80),
                                                   Count(), Scaled(kSliderLeftExtent), Scaled(kSliderRightExtent));
    slider->SetThumbImage(DialogSkin::SliderThumb);
    slider->SetPos(shown_);
    AddControl(0, std::move(slider));
}

void CDPIValueSettingDlg::Show(int index)
{
    shown_ = index;
    if (auto* chosen = dynamic_cast<CStaticText*>(FindControl(DpiValueControlId::Chosen))) {
        chosen->SetCaption(ResolutionText(index));
        // Only the label's rectangle is repainted.
        InvalidateRect(chosen->GetRect());
    }
    if (field_)
        field_->SetText(ResolutionText(index));
}

void CDPIValueSettingDlg::MoveTo(int index)
{
    CSliderControl* slider = Slider();
    if (!slider)
        return;
    // The index shown is read back from the slider rather than taken as passed, so screen and
    // slider cannot disagree.
    slider->SetPos(index);
    Show(slider->CurrentIndex());
    InvalidateRect(slider->GetRect());
}

void CDPIValueSettingDlg::ApplyTypedValue()
{
    // Read as a decimal conversion reads it: blanks before the number are passed over, anything
    // that is not a number is 0.
    const std::u16string text = field_ ? field_->Text() : std::u16string();
    // find_first_not_of gives npos for empty or all-blank text; the min turns that into an empty
    // view, which reads as 0. For "  800" start is 2.
    const std::size_t start = std::min(text.size(), text.find_first_not_of(u" \t"));
    const std::u16string_view number = std::u16string_view(text).substr(start);
    const int typed = LeadingNumber(number, std::numeric_limits<int>::max()).value_or(0);
    int index = 0;
    // The first resolution not below the typed number, else the last: with 400, 800, 1600, typing
    // 1000 gives index 2, 5000 also gives 2 (the loop stops at Count() - 1) and 0 gives 0.
    while (index < Count() - 1 && table_.Resolution(index) < typed)
        ++index;
    MoveTo(index);
}

MessageResult CDPIValueSettingDlg::OnMessage(std::uint32_t message, WParam wParam, LParam lParam)
{
    // Slider notices arrive with the slider's control id as the message.
    if (message == DpiValueControlId::Slider) {
        if (lParam == ControlEvent::Click) {
            if (const CSliderControl* slider = Slider())
                Show(slider->CurrentIndex());
        } else if (lParam == ControlEvent::Drag) {
            // A drag carries the new index in wParam.
            Show(int(wParam));
        }
        // Slider notices end here and never reach the base.
        return 0;
    }
    return CNoticeDlg::OnMessage(message, wParam, lParam);
}

void CDPIValueSettingDlg::OnMouseMove(unsigned flags, Point p)
{
    CNoticeDlg::OnMouseMove(flags, p);
    // The thumb follows the pointer beyond the slider, but only while it is being dragged: a
    // pointer that wobbles while the OK button is pressed leaves a typed value alone.
    CSliderControl* slider = Slider();
    // flags must equal the left-button flag exactly; a press with any other flag set does not
    // drag.
    if (flags == MouseFlags::LeftButton && slider && slider->DragTo(p.x) != 0)
        Show(slider->CurrentIndex());
}

bool CDPIValueSettingDlg::PreTranslateKeyDown(int virtualKey)
{
    switch (virtualKey) {
    case VirtualKey::Return:
        // Enter applies the typed value but never ends the dialog.
        ApplyTypedValue();
        return true;
    case VirtualKey::Escape:
        return true;
    case VirtualKey::Left:
    case VirtualKey::Right: {
        // Both are always taken, so the caret in the field never moves with them.
        const CSliderControl* slider = Slider();
        if (!slider)
            return true;
        const int step = virtualKey == VirtualKey::Left ? -1 : 1;
        const int next = slider->CurrentIndex() + step;
        // Stepping past either end does nothing: Left at index 0 gives -1 and is ignored.
        if (next >= 0 && next < Count())
            MoveTo(next);
        return true;
    }
    default:
        return CNoticeDlg::PreTranslateKeyDown(virtualKey);
    }
}

void CDPIValueSettingDlg::OnOK()
{
    // The field is applied first, so a typed number that was never confirmed with Enter still
    // decides the result.
    ApplyTypedValue();
    index_ = shown_;
    CNoticeDlg::OnOK();
}

void CDPIValueSettingDlg::OnDestroy()
{
    // The field is a child of the window and goes with it.
    field_.reset();
    CNoticeDlg::OnDestroy();
}

} // namespace tarvik
