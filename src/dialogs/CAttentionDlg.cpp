#include "dialogs/CAttentionDlg.h"

#include "dialogs/DialogIds.h"
#include "platform/Platform.h"
#include "platform/VirtualKeys.h"
#include "settings/SettingsStores.h"
#include "ui/ControlEvents.h"
#include "ui/UiScale.h"
#include "ui/controls/CStaticText.h"
#include "ui/controls/ControlConstants.h"

#include <algorithm>

namespace tarvik {

namespace {

constexpr ColorRef kTitleColor = Rgb(82, 146, 254);
// Rows of the frame picture below the warning sign and above the button area's edge: the ones a
// taller notice stretches.
constexpr int kStretchedFrameTop = 50;
constexpr int kStretchedFrameBottom = 62;
constexpr unsigned kMessageFormat =
    TextFormat::Center | TextFormat::VCenter | TextFormat::WordBreak | TextFormat::EditControl;
// Commands read best from the left edge, one a line.
constexpr unsigned kCommandsMessageFormat =
    TextFormat::Left | TextFormat::VCenter | TextFormat::WordBreak | TextFormat::EditControl;
constexpr Rect kCloseRect{300, 4, 315, 19};
constexpr Rect kOkRect{240, 70, 309, 90};
// A question's OK makes room for Cancel, which takes OK's place at the corner.
constexpr Rect kQuestionOkRect{165, 70, 234, 90};
// Left of OK, wide enough for its caption in every language.
constexpr Rect kCopyRect{100, 70, 230, 90};

Rect Lowered(const Rect& rect, int by) { return {rect.left, rect.top + by, rect.right, rect.bottom + by}; }

} // namespace

Size CAttentionDlg::DesignSizeFor(int messageLines)
{
    return {kDesignSize.width, kDesignSize.height + std::max(0, messageLines - kMessageLines) * kLineHeight};
}

CAttentionDlg::CAttentionDlg(Platform& platform, std::u16string caption, std::u16string message, WindowId owner,
                             int messageLines)
    : CNoticeDlg(platform, owner, DesignSizeFor(messageLines), DialogSkin::WarningFrame, true)
    , caption_(std::move(caption))
    , message_(std::move(message))
    , extraHeight_(DesignSizeFor(messageLines).height - kDesignSize.height)
{
    StretchFrameRows(kStretchedFrameTop, kStretchedFrameBottom, extraHeight_);
    // The caption names the window for the desktop; the title label inside stays empty.
    windowTitle = caption_;
}

void CAttentionDlg::CreateControls(const Rect&)
{
    AddButtonRow({kCloseRect, Lowered(cancelable_ ? kQuestionOkRect : kOkRect, extraHeight_),
                  cancelable_ ? std::optional(Lowered(kOkRect, extraHeight_)) : std::nullopt});
    if (!copyText_.empty())
        AddButton(DialogControlId::Copy, Lowered(kCopyRect, extraHeight_), DialogSkin::ButtonNormal, DialogSkin::ButtonHover,
                  copyLabel_);
    AddControl(0, std::make_unique<CStaticText>(*this, DialogControlId::Title, ScaledRect(21, 11, 175, 31),
                                                kTitleColor, TextFormat::Left, u""));
    // The band between the title strip and the buttons, so that a message of two lines shows whole.
    AddControl(0, std::make_unique<CStaticText>(*this, DialogControlId::Message, ScaledRect(8, 34, 311, 66 + extraHeight_),
                                                kNormalTextColor,
                                                copyText_.empty() ? kMessageFormat : kCommandsMessageFormat, message_));
}

void CAttentionDlg::OfferCopy(std::u16string label, std::u16string text)
{
    copyLabel_ = std::move(label);
    copyText_ = std::move(text);
}

MessageResult CAttentionDlg::OnMessage(std::uint32_t message, WParam wParam, LParam lParam)
{
    if (message == DialogControlId::Copy && lParam == ControlEvent::Click) {
        GetPlatform().GetShell().CopyToClipboard(copyText_);
        return 0;
    }
    return CNoticeDlg::OnMessage(message, wParam, lParam);
}

bool CAttentionDlg::OnInitDialog()
{
    const bool initialised = CNoticeDlg::OnInitDialog();
    if (const CControlBase* message = FindControl(DialogControlId::Message))
        AnnounceChange(*message, AccessibleChange::Alert);
    return initialised;
}

bool CAttentionDlg::PreTranslateKeyDown(int virtualKey)
{
    if (virtualKey == VirtualKey::Return)
        OnOK();
    else if (virtualKey == VirtualKey::Escape)
        OnCancel();
    else
        return CNoticeDlg::PreTranslateKeyDown(virtualKey);
    return true;
}

} // namespace tarvik
