// The main window's settings pages: DPI levels, lighting, polling rate, lift-off, debounce, power
// saving, and the factory reset.
#include "app/CTarvikDlg.h"

#include "app/MainWindowIds.h"
#include "app/PermissionAdvice.h"
#include "app/dpi/DpiLevels.h"
#include "app/buttons/MacroManagerButton.h"
#include "app/lighting/LightingSettings.h"
#include "app/power/PowerSaving.h"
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

namespace tarvik {

namespace {

using namespace MainControl;

} // namespace

// The page handlers are tried in this order and the first that claims the event ends the search;
// anything none of them claims falls through to the factory reset check below.
bool CTarvikDlg::OnPageEvent(unsigned id, LParam event)
{
    if (dpi_->OnControlEvent(id, event) || lighting_->OnControlEvent(id, event) || sliders_->OnControlEvent(id, event) ||
        sensor_->OnControlEvent(id, event) || powerSaving_->OnControlEvent(id, event) ||
        macroManager_->OnControlEvent(id, event))
        return true;
    // The factory reset control claims all of its events, but only a click starts the reset.
    if (id != FactoryReset)
        return false;
    if (event == ControlEvent::Click)
        OnFactoryReset();
    return true;
}

// The sliders see the move before the base class handles it.
void CTarvikDlg::OnMouseMove(unsigned flags, Point p)
{
    sliders_->OnMouseMove(flags, p);
    CDlgBase::OnMouseMove(flags, p);
}

// On release the base class runs first and the sliders are told afterwards.
void CTarvikDlg::OnLButtonUp(unsigned flags, Point p)
{
    CDlgBase::OnLButtonUp(flags, p);
    sliders_->OnButtonUp();
}

// Returns 0 when the mouse can be reached: a cable handle is open, or a receiver handle is open
// and the last status said the mouse is linked. A receiver without a link gives MouseNotLinked, a
// denied open gives the permission text, and anything else NoMouseFound.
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
    if (CFirmwareResetDlg(GetPlatform(), Window()).DoModal() != DialogResult::Ok)
        return;
    // Without a way to the mouse nothing was reset: say so instead of pretending.
    int problem = ConnectionProblemText();
    // If the send fails the link is checked again, since it may have changed; when that still
    // finds nothing wrong, NoMouseFound is reported so the user never sees a silent failure.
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
    // The profile's name is read before the reset and written back after it, so only the settings
    // go back to their defaults.
    ProfileSettings& profile = settings.CurrentProfile();
    const std::u16string name = ProfileName(profile);
    settings.ResetProfileToDefaults(slot, unsigned(slot));
    SetProfileName(profile, name);
    (void)settings.SaveProfile(slot, settings.ProfilePath(slot));
    // The mouse now holds its factory settings, which the reset profile describes: nothing waits.
    undelivered_ = {};
    // Cleared before Synchronise and ReportDelivery, which both consult ChangesWaiting(), so they
    // see the reset state.
    macrosUndelivered_ = false;
    Synchronise();
    ReportDelivery();
    RefreshControls();
    status_->PostponePoll();
    // The modal progress bar holds the window while the mouse carries out the reset.
    CProgressBarDlg(GetPlatform(), UiText(AppText::WritingToMouse), u"", Window()).DoModal();
}

void CTarvikDlg::ShowAttention(int text)
{
    const NoticeContent content = DescribeNotice(text);
    CAttentionDlg notice(GetPlatform(), UiText(AppText::AttentionCaption), content.message, Window(), content.lines);
    // A copy button is offered only when the notice comes with commands, which only the permission
    // text supplies.
    if (!content.commands.empty())
        notice.OfferCopy(UiText(AppText::CopyCommands), content.commands);
    notice.DoModal();
}

CTarvikDlg::NoticeContent CTarvikDlg::DescribeNotice(int text) const
{
    // Any text but the permission one becomes a plain message with the default line count and no
    // commands.
    if (text != TextId::kHidrawPermissionDenied)
        return {UiText(text), CAttentionDlg::kMessageLines, {}};
    const PermissionAdvice advice = AdviseOnPermission(GetPlatform().GetPaths());
    const PermissionTexts texts{UiText(text), UiText(AppText::InstallAccessRule), UiText(AppText::AccessThroughGroup),
                                UiText(AppText::MoreInReadme)};
    // The line count depends on whether an access rule is already installed, since the message
    // then points to group access instead.
    return {PermissionMessage(advice, texts),
            advice.ruleInstalled ? kGroupPermissionMessageLines : kPermissionMessageLines, CommandLines(advice)};
}

} // namespace tarvik
