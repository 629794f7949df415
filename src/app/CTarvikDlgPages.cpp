// The main window's settings pages: DPI levels, lighting, polling rate, lift-off, debounce, power
// saving, and the factory reset.
#include "app/CTarvikDlg.h"

#include "app/ColourSlotRule.h"
#include "app/dpi/DpiLevels.h"
#include "app/MainWindowIds.h"
#include "app/MainWindowState.h"
#include "app/PermissionAdvice.h"
#include "app/sensor/SensorSettings.h"
#include "app/sliders/SettingSliders.h"
#include "device/DeviceCommands.h"
#include "device/DeviceLink.h"
#include "device/DeviceStatus.h"
#include "dialogs/CAttentionDlg.h"
#include "dialogs/CFirmwareResetDlg.h"
#include "dialogs/CProgressBarDlg.h"
#include "settings/SettingsStores.h"
#include "ui/ControlEvents.h"
#include "ui/DialogResult.h"
#include "ui/UiScale.h"
#include "ui/controls/CColorSelectCheckButton.h"
#include "ui/controls/CComboButton.h"
#include "ui/controls/CPowerManageButton.h"
#include "ui/popups/CComboLightingPopup.h"
#include "ui/popups/PopupResult.h"

#include <array>

namespace tarvik {

namespace {

using namespace MainControl;

constexpr int kPopupDesignSize = 300;

constexpr bool Within(unsigned id, unsigned first, int count) { return id >= first && id < first + unsigned(count); }


} // namespace

bool CTarvikDlg::OnPageEvent(unsigned id, LParam event)
{
    const bool click = event == ControlEvent::Click;
    if (dpi_->OnControlEvent(id, event)) {
    } else if (Within(id, FirstColourSlot, ColourSlotCount)) {
        OnColourSlotClick(int(id - FirstColourSlot), event);
    } else if (sliders_->OnControlEvent(id, event) || sensor_->OnControlEvent(id, event)) {
    } else if (id == DirectionUp || id == DirectionDown) {
        if (click)
            ApplyHarvested({.dpiAndLighting = true});
    } else if (id == SleepTime || id == LightingOffWhenIdle || id == MotionWakeup) {
        if (click)
            ApplyHarvested({.powerSaving = id != MotionWakeup, .motionWakeup = id == MotionWakeup});
    } else if (id == FactoryReset) {
        if (click)
            OnFactoryReset();
    } else if (id == MacroManager) {
        if (click)
            OnMacroManager();
    } else {
        return false;
    }
    return true;
}

void CTarvikDlg::OnColourSlotClick(int slot, LParam event)
{
    const int timer = AppTimer::FirstColourSlot + slot;
    if (event == ControlEvent::Click) {
        host().startTimer(Window(), timer, AppTimer::ColourSlotDelayMs);
    } else if (event == ControlEvent::DoubleClick) {
        // The double click edits the colour; the toggle its first click started is dropped.
        host().killTimer(Window(), timer);
        OnColourSlotEdit(slot);
    }
}

void CTarvikDlg::OnColourSlotTimer(int slot)
{
    host().killTimer(Window(), AppTimer::FirstColourSlot + slot);
    ProfileSettings& profile = TheSettings().CurrentProfile();
    const std::size_t mode = profile.Lighting1ModeValue[0];
    if (mode >= kLightingModeCount)
        return;
    auto& selected = profile.Lighting1ColorSelected[mode];
    const std::size_t k = std::size_t(slot);
    int refusal = 0;
    if (selected[k] != 0)
        refusal = ColourSlotUnselectRefusal(int(mode), selected);
    selected[k] = selected[k] != 0 && refusal == 0 ? 0 : 1;
    if (auto* control = FindControlAs<CColorSelectCheckButton>(FirstColourSlot + unsigned(slot))) {
        control->selected = selected[k];
        InvalidateRect(control->GetRect());
    }
    if (refusal != 0)
        ShowAttention(refusal);
    RequestApply({.dpiAndLighting = true});
}

void CTarvikDlg::onMouseMove(unsigned flags, Point p)
{
    sliders_->OnMouseMove(flags, p);
    CDlgBase::onMouseMove(flags, p);
}

void CTarvikDlg::onLButtonUp(unsigned flags, Point p)
{
    CDlgBase::onLButtonUp(flags, p);
    sliders_->OnButtonUp();
}

void CTarvikDlg::OnLightingCombo(LParam event)
{
    if (event != ControlEvent::Click)
        return;
    auto* combo = FindControlAs<CComboButton>(LightingMode);
    if (!combo)
        return;
    combo->open = 1;
    ClosePopup(MainPopupSlot::Menu);
    const Rect r = combo->GetRect();
    const int size = Scaled(kPopupDesignSize);
    const Point topLeft = host().clientToScreen(Window(), {r.left, r.bottom});
    CWndPopup::Open(std::make_unique<CComboLightingPopup>(*this, MenuSkins()), MainPopupSlot::Menu,
                    Rect::fromXywh(topLeft.x, topLeft.y, size, size), MainMessage::LightingChosen, LightingMode);
}

void CTarvikDlg::OnLightingModeChosen(const PopupResult* result)
{
    if (!result)
        return;
    SetLighting1Mode(TheSettings().CurrentProfile(), result->text, result->codes);
    ClosePopup(MainPopupSlot::Menu);
    if (auto* combo = FindControlAs<CComboButton>(LightingMode))
        combo->open = 0;
    RefreshControls();
    RequestApply({.dpiAndLighting = true});
}

int CTarvikDlg::ConnectionProblemText() const
{
    const bool receiverOpen = link_->HasFeatureHandle(DeviceIdentity::Receiver);
    if (link_->HasFeatureHandle(DeviceIdentity::Cable) || (receiverOpen && linked_))
        return 0;
    if (receiverOpen)
        return AppText::MouseNotLinked;
    if (link_->AccessDenied())
        return TextId::kHidrawPermissionDenied; // the mouse is there; the user may not open it yet
    return AppText::NoMouseFound;
}

void CTarvikDlg::OnFactoryReset()
{
    if (CFirmwareResetDlg(platform(), Window()).DoModal() != DialogResult::Ok)
        return;
    // Without a way to the mouse nothing was reset: say so instead of pretending.
    int problem = ConnectionProblemText();
    if (problem == 0 && !SendFactoryReset(*link_, commands_)) {
        problem = ConnectionProblemText();
        if (problem == 0)
            problem = AppText::NoMouseFound;
    }
    if (problem != 0) {
        ShowAttention(problem);
        return;
    }
    Settings& settings = TheSettings();
    const int slot = settings.CurrentProfileSlot();
    ProfileSettings& profile = settings.CurrentProfile();
    const std::u16string name = ProfileName(profile);
    settings.ResetProfileToDefaults(slot, unsigned(slot));
    SetProfileName(profile, name);
    (void)settings.SaveProfile(slot, settings.ProfilePath(slot));
    // The mouse now holds its factory settings, which the reset profile describes: nothing waits.
    undelivered_ = {};
    macrosUndelivered_ = false;
    Synchronise();
    ReportDelivery();
    RefreshControls();
    status_->PostponePoll();
    CProgressBarDlg(platform(), UiText(AppText::WritingToMouse), u"", Window()).DoModal();
}

void CTarvikDlg::ShowAttention(int text)
{
    const NoticeContent content = DescribeNotice(text);
    CAttentionDlg notice(platform(), UiText(AppText::AttentionCaption), content.message, Window(), content.lines);
    if (!content.commands.empty())
        notice.OfferCopy(UiText(AppText::CopyCommands), content.commands);
    notice.DoModal();
}

CTarvikDlg::NoticeContent CTarvikDlg::DescribeNotice(int text) const
{
    if (text != TextId::kHidrawPermissionDenied)
        return {UiText(text), CAttentionDlg::kMessageLines, {}};
    const PermissionAdvice advice = AdviseOnPermission(platform().paths());
    const PermissionTexts texts{UiText(text), UiText(AppText::InstallAccessRule), UiText(AppText::AccessThroughGroup),
                                UiText(AppText::MoreInReadme)};
    return {PermissionMessage(advice, texts),
            advice.ruleInstalled ? kGroupPermissionMessageLines : kPermissionMessageLines, CommandLines(advice)};
}

} // namespace tarvik
