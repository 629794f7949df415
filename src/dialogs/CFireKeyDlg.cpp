/*
 * Collects the two rapid-fire values in two edit fields made in OnInitDialog, starting at 50 and
 * 0. A typed non-digit posts one DigitsOnlyWarning, shown later from OnMessage rather than inside
 * the field's character handler. A repeating timer and OnOK both clamp values above kMaximum. OnOK
 * then checks both fields start with a number and the first reaches kFirstMinimum, sends the owner
 * the label and value bytes, and ends. noticeOpen_ keeps notices from stacking and pauses the
 * clamp while one is open.
 */
#include "dialogs/CFireKeyDlg.h"

#include "buttons/ButtonConstants.h"
#include "dialogs/CAttentionDlg.h"
#include "dialogs/ChooserMessages.h"
#include "dialogs/DialogIds.h"
#include "dialogs/TypedText.h"
#include "platform/EditField.h"
#include "platform/VirtualKeys.h"
#include "settings/SettingsStores.h"
#include "textfile/NumberText.h"
#include "ui/UiFonts.h"
#include "ui/UiScale.h"
#include "ui/controls/CStaticText.h"

namespace tarvik {

namespace {

constexpr ColorRef kTitleColor = 0xFFFFFF;
// Indexed by Field: First then Second.
constexpr Rect kFieldRects[] = {{70, 50, 168, 72}, {250, 50, 348, 72}};
// The start text of each field, by Field.
constexpr char16_t kFieldStart[][3] = {u"50", u"0"};
// The range notice for each field, by Field.
constexpr int kRangeText[] = {DialogText::FirstValueRange, DialogText::SecondValueRange};
// Enough to tell a value above the maximum; longer numbers read as this.
constexpr int kReadLimit = CFireKeyDlg::kMaximum + 1;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

} // namespace

CFireKeyDlg::CFireKeyDlg(Platform& platform, WindowId owner)
    : CNoticeDlg(platform, owner, kDesignSize, DialogSkin::CommonFrame, true)
{
}

CFireKeyDlg::~CFireKeyDlg() = default;

bool CFireKeyDlg::OnInitDialog()
{
    CNoticeDlg::OnInitDialog();
    for (const Field field : {First, Second}) {
        auto edit = CreateEditField(ScaledRect(kFieldRects[field]));
        edit->SetFont(EditFieldFont(Texts().Font()));
        edit->SetCentred(true);
        edit->SetText(kFieldStart[field]);
        edit->SetCharacterHandler([this](char16_t c) {
            // The flag lets only one warning be posted until OnMessage shows it, however many
            // non-digits arrive first.
            if (!IsDigit(c) && !digitsWarningPosted_) {
                digitsWarningPosted_ = true;
                Host().Post(Window(), DialogMessage::DigitsOnlyWarning, 0, 0);
            }
        });
        fields_[field] = std::move(edit);
    }
    fields_[First]->SetFocus();
    // The clamp runs on this timer for as long as the window exists.
    Host().StartTimer(Window(), kFireKeyClampTimer, kFireKeyClampPeriodMs);
    return true;
}

void CFireKeyDlg::CreateControls(const Rect&)
{
    AddControl(0, std::make_unique<CStaticText>(*this, DialogControlId::Title, ScaledRect(20, 3, 230, 27),
                                                kTitleColor, TextFormat::Left, UiText(DialogText::RapidFireTitle)));
    AddButtonRow(kWideNoticeButtons);
    AddControl(0, std::make_unique<CStaticText>(*this, DialogControlId::Label, ScaledRect(70, 30, 280, 48),
                                                kNormalTextColor, TextFormat::Left,
                                                UiText(DialogText::FirstValueLabel)));
    AddControl(0, std::make_unique<CStaticText>(*this, DialogControlId::Label, ScaledRect(250, 30, 419, 48),
                                                kNormalTextColor, TextFormat::Left,
                                                UiText(DialogText::SecondValueLabel)));
    AddControl(0, std::make_unique<CStaticText>(*this, DialogControlId::Label, ScaledRect(70, 75, 420, 111),
                                                kNormalTextColor, TextFormat::Left | TextFormat::WordBreak,
                                                UiText(DialogText::RapidFireHint)));
}

MessageResult CFireKeyDlg::OnMessage(std::uint32_t message, WParam wParam, LParam lParam)
{
    if (message == DialogMessage::DigitsOnlyWarning) {
        ShowNotice(DialogText::DigitsOnly);
        // Cleared only after the modal notice closes, so non-digits typed meanwhile post nothing
        // more.
        digitsWarningPosted_ = false;
        return 0;
    }
    return CNoticeDlg::OnMessage(message, wParam, lParam);
}

void CFireKeyDlg::OnTimer(int timerId)
{
    // ShowNotice is modal, so ticks can arrive while a notice is open; they are skipped.
    if (timerId == kFireKeyClampTimer && !noticeOpen_)
        ClampValues();
}

void CFireKeyDlg::ClampValues()
{
    for (const Field field : {First, Second}) {
        const std::optional<int> value = LeadingNumber(FieldOf(field).Text(), kReadLimit);
        // A field reading 300 is over 255: its text becomes "255" and its range notice shows.
        if (value && *value > kMaximum) {
            FieldOf(field).SetText(DecimalText(kMaximum));
            // Both fields over 255 give two notices in turn: the second opens after the first
            // closes and noticeOpen_ is false again.
            ShowNotice(kRangeText[field]);
        }
    }
}

void CFireKeyDlg::ShowNotice(int text)
{
    // A notice asked for while one is open is dropped, not queued.
    if (noticeOpen_)
        return;
    noticeOpen_ = true;
    // This dialog owns the notice.
    CAttentionDlg notice(GetPlatform(), UiText(DialogText::Attention), UiText(text), Window());
    notice.DoModal();
    noticeOpen_ = false;
}

bool CFireKeyDlg::PreTranslateKeyDown(int virtualKey)
{
    // Neither key ends the dialog: the values are only taken by the OK button.
    return virtualKey == VirtualKey::Return || virtualKey == VirtualKey::Escape
        || CNoticeDlg::PreTranslateKeyDown(virtualKey);
}

void CFireKeyDlg::OnOK()
{
    ClampValues();
    const std::optional<int> first = LeadingNumber(FieldOf(First).Text(), kReadLimit);
    const std::optional<int> second = LeadingNumber(FieldOf(Second).Text(), kReadLimit);
    // Nothing is read when the text does not start with a number; the dialog stays open.
    if (!first || !second) {
        ShowNotice(DialogText::DigitsOnly);
        return;
    }
    // Only the first value has a lower bound; the second may be 0.
    if (*first < kFirstMinimum) {
        ShowNotice(DialogText::FirstValueRange);
        return;
    }
    std::u16string label = UiText(DialogText::RapidFire);
    // A trailing '+' is dropped from the label: "X+" becomes "X".
    if (!label.empty() && label.back() == u'+')
        label.pop_back();
    // An empty label sends nothing, but the dialog still ends with OK.
    if (!label.empty()) {
        // ClampValues just ran, so both values are at most 255 and fit a byte.
        result_ = PopupResult{label, {FunctionType::kRapidFire, std::uint8_t(*first), std::uint8_t(*second)}};
        // Sent, not posted: the owner handles it before the dialog ends.
        Host().Send(Owner(), ChooserMessage::RapidFireChosen, 0, ResultParam(*result_));
    }
    CNoticeDlg::OnOK();
}

void CFireKeyDlg::OnDestroy()
{
    // The fields are children of the window and go with it.
    for (auto& field : fields_)
        field.reset();
    CNoticeDlg::OnDestroy();
}

} // namespace tarvik
