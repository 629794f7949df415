/*
 * Gives the notice dialogs their shared window size, frame painting, open-dialog registration and
 * skinned buttons. The constructor turns the design size into scaled window dimensions.
 * OnInitDialog registers the window when registered_ is set, and OnDestroy unregisters it under
 * the same flag. DrawWindow paints the frame, then the controls; DrawFrame draws the frame picture
 * whole, or in three horizontal bands once StretchFrameRows has set an extra height.
 */
#include "dialogs/CNoticeDlg.h"

#include "dialogs/DialogIds.h"
#include "settings/SettingsStores.h"
#include "ui/OpenDialogTable.h"
#include "ui/UiScale.h"
#include "ui/controls/CImageButton.h"

namespace tarvik {

CNoticeDlg::CNoticeDlg(Platform& platform, WindowId owner, Size designSize, std::filesystem::path frameFile,
                       bool registered)
    : CDlgBase(platform, owner, TheUiTexts()), designSize_(designSize), frameFile_(std::move(frameFile)), registered_(registered)
{
    // The window size is the design size at the UI scale.
    windowWidth = Scaled(designSize.width);
    windowHeight = Scaled(designSize.height);
}

bool CNoticeDlg::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    // registered_ is fixed at construction, so registration here and removal in OnDestroy always
    // pair up.
    if (registered_)
        OpenDialogs().Register(Window());
    return true;
}

void CNoticeDlg::DrawWindow(Canvas& canvas, const Rect& client)
{
    DrawFrame(canvas, client);
    DrawControls(canvas, client);
}

void CNoticeDlg::DrawFrame(Canvas& canvas, const Rect& client)
{
    canvas.FillRect(client, averageFrameColor);
    // The frame is read at every paint; a missing one leaves the plain background.
    const auto frame = GetPlatform().GetGraphics().LoadBitmapFile(SkinPath(frameFile_));
    // Without stretch rows the whole picture covers the design size.
    if (stretchExtra_ == 0) {
        canvas.DrawImage(*frame, ScaledRect(0, 0, designSize_.width, designSize_.height),
                         {0, 0, frame->Width(), frame->Height()});
        return;
    }
    // The picture was drawn for the design height less the extra rows.
    const int frameDesignHeight = designSize_.height - stretchExtra_;
    // Maps a frame design row to a picture row: with 32 extra rows in a design height of 134,
    // frameDesignHeight is 102, and on a 204-row picture row(30) is 60.
    const auto row = [&](int designY) { return designY * frame->Height() / frameDesignHeight; };
    const int width = designSize_.width;
    canvas.DrawImage(*frame, ScaledRect(0, 0, width, stretchTop_), {0, 0, frame->Width(), row(stretchTop_)});
    // The middle band is stretched by the extra height: with top 30, bottom 70 and extra 32 it
    // covers design rows 30 to 102.
    canvas.DrawImage(*frame, ScaledRect(0, stretchTop_, width, stretchBottom_ + stretchExtra_),
                     {0, row(stretchTop_), frame->Width(), row(stretchBottom_)});
    // The bottom band keeps its height and moves down by the extra rows, to design rows 102 to 134
    // in the same example.
    canvas.DrawImage(*frame, ScaledRect(0, stretchBottom_ + stretchExtra_, width, designSize_.height),
                     {0, row(stretchBottom_), frame->Width(), frame->Height()});
}

void CNoticeDlg::StretchFrameRows(int top, int bottom, int extra)
{
    stretchTop_ = top;
    stretchBottom_ = bottom;
    stretchExtra_ = extra;
}

void CNoticeDlg::OnDestroy()
{
    if (registered_)
        OpenDialogs().Unregister(Window());
    CDlgBase::OnDestroy();
}

CImageButton* CNoticeDlg::AddButton(unsigned id, const Rect& designRect, const char* normal, const char* hover,
                                    const std::u16string& caption)
{
    auto button = std::make_unique<CImageButton>(
        *this, id, ScaledRect(designRect.left, designRect.top, designRect.right, designRect.bottom), caption,
        TextFormat::Center);
    button->SetNormalImage(normal);
    button->SetHoverImage(hover);
    // A close button with no caption still gets a name for screen readers.
    if (id == DialogControlId::Close && caption.empty())
        button->SetAccessibleName(Texts().Text(DialogText::CloseWindow));
    return AddControl(0, std::move(button));
}

void CNoticeDlg::AddButtonRow(const DialogButtonRow& row)
{
    AddButton(DialogControlId::Close, row.close, DialogSkin::CloseNormal, DialogSkin::CloseHover, u"");
    AddButton(DialogControlId::Ok, row.ok, DialogSkin::ButtonNormal, DialogSkin::ButtonHover,
              Texts().Text(DialogText::Ok));
    // Cancel only when the row gives it a rectangle.
    if (row.cancel)
        AddButton(DialogControlId::Cancel, *row.cancel, DialogSkin::ButtonNormal, DialogSkin::ButtonHover,
                  Texts().Text(DialogText::Cancel));
}

} // namespace tarvik
