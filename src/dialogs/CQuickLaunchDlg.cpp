/*
 * Runs the quick-launch chooser. OnInitDialog loads the frame bitmap once and registers the window
 * in the open-dialog table, and OnDestroy undoes that registration. CreateControls builds the
 * picture-strip buttons from kButtons and adds the path label. A Browse click opens the open-file
 * dialog and keeps the picked file's name and path. OnOK ends the dialog through the base class
 * first, then builds the result block and sends it to the owner together with the path.
 */
#include "dialogs/CQuickLaunchDlg.h"

#include "buttons/ButtonConstants.h"
#include "dialogs/ChooserMessages.h"
#include "dialogs/DialogIds.h"
#include "dialogs/TypedText.h"
#include "settings/SettingsStores.h"
#include "textfile/TextCodec.h"
#include "ui/ControlEvents.h"
#include "ui/OpenDialogTable.h"
#include "ui/controls/CImageButton.h"
#include "ui/controls/CStaticText.h"

namespace tarvik {

namespace {

constexpr ColorRef kPathColor = 0xFFFFFF;
constexpr char16_t kProgramFilter[] = u"Programs (*);;All files (*)";

// A button drawn from a picture strip, with the UI text a screen reader calls it.
struct StripButton {
    unsigned id;
    Rect rect;
    int resource;
    int name;
};

// The rectangles are used as given, without ScaledRect, to match the unscaled window size and
// frame.
constexpr StripButton kButtons[] = {
    {DialogControlId::Close, {276, 4, 291, 19}, DialogResource::QuickLaunchClose, DialogText::CloseWindow},
    {DialogControlId::Ok, {75, 202, 127, 223}, DialogResource::QuickLaunchOk, DialogText::Ok},
    {DialogControlId::Cancel, {139, 202, 230, 223}, DialogResource::QuickLaunchCancel, DialogText::Cancel},
    {QuickLaunchControlId::Browse, {258, 87, 280, 105}, DialogResource::QuickLaunchBrowse, DialogText::Browse},
};

} // namespace

CQuickLaunchDlg::CQuickLaunchDlg(Platform& platform, WindowId owner) : CDlgBase(platform, owner, TheUiTexts())
{
    windowWidth = kSize.width;
    windowHeight = kSize.height;
}

bool CQuickLaunchDlg::OnInitDialog()
{
    // The bitmap is loaded only when none is held yet, so initialising the dialog again reuses it.
    if (!frame_)
        frame_ = GetPlatform().GetGraphics().LoadBitmapResource(DialogResource::QuickLaunchFrame);
    CDlgBase::OnInitDialog();
    OpenDialogs().Register(Window());
    return true;
}

void CQuickLaunchDlg::CreateControls(const Rect&)
{
    for (const StripButton& b : kButtons) {
        auto button = std::make_unique<CImageButton>(*this, b.id, b.rect, u"", TextFormat::Center);
        button->LoadStripFromResource(b.resource);
        button->SetAccessibleName(Texts().Text(b.name));
        AddControl(0, std::move(button));
    }
    AddControl(0, std::make_unique<CStaticText>(*this, QuickLaunchControlId::Path, Rect{26, 87, 256, 105}, kPathColor,
                                                TextFormat::Left, path_));
}

void CQuickLaunchDlg::DrawWindow(Canvas& canvas, const Rect& client)
{
    // The fill comes first, so the client still gets a colour when the frame bitmap failed to
    // load.
    canvas.FillRect(client, averageFrameColor);
    if (frame_)
        canvas.DrawImage(*frame_, {0, 0, kSize.width, kSize.height}, {0, 0, frame_->Width(), frame_->Height()});
    DrawControls(canvas, client);
}

MessageResult CQuickLaunchDlg::OnMessage(std::uint32_t message, WParam wParam, LParam lParam)
{
    // A Browse press arrives as a message whose number is the button's id and whose lParam is the
    // click event.
    if (message == QuickLaunchControlId::Browse && lParam == ControlEvent::Click) {
        Browse();
        return 0;
    }
    return CDlgBase::OnMessage(message, wParam, lParam);
}

void CQuickLaunchDlg::Browse()
{
    FileDialogRequest request;
    request.filter = kProgramFilter;
    request.firstFilterPrograms = true;
    const std::optional<std::filesystem::path> chosen = GetPlatform().GetFileDialogs().OpenFile(Window(), request);
    // A cancelled file dialog leaves the previous name, path and label unchanged.
    if (!chosen)
        return;
    // A file name may hold line breaks; the profile file keeps the path on one line.
    name_ = WithoutLineBreaks(PathToText(chosen->filename()));
    path_ = WithoutLineBreaks(PathToText(*chosen));
    // If the path label cannot be found, the new name and path are still kept; only the display is
    // skipped.
    if (auto* shown = dynamic_cast<CStaticText*>(FindControl(QuickLaunchControlId::Path))) {
        shown->SetCaption(path_);
        InvalidateRect(shown->GetRect());
    }
}

void CQuickLaunchDlg::OnOK()
{
    CDlgBase::OnOK();
    // The block holds the file name and the bytes kQuickLaunch, 0, 0. If Browse never picked a
    // file, both the name and the path sent are empty. PathParam points at path_, so the owner
    // must read it while the message is being handled.
    result_ = PopupResult{name_, {FunctionType::kQuickLaunch, 0x00, 0x00}};
    Host().Send(Owner(), ChooserMessage::QuickLaunchChosen, PathParam(path_), ResultParam(*result_));
}

void CQuickLaunchDlg::OnDestroy()
{
    OpenDialogs().Unregister(Window());
    CDlgBase::OnDestroy();
}

} // namespace tarvik
