/*
 * Sets up a headless world for popup tests and reads back what happened. The constructor resets
 * global settings and UI scale, fills the UI texts and font, writes solid-colour PNG row pictures
 * into a temporary skins folder, and then creates the platform over that folder and a modeless
 * PopupOwnerDialog. The dialog records every message, copying a notify message's result block
 * while it is still valid; TakeSent and TakeResult each drain that record, so a call sees only
 * messages since the previous one. The destructor drops the dialog before resetting the global
 * state again.
 */
#include "PopupFixture.h"

#include "settings/SettingsStores.h"
#include "ui/UiScale.h"

#include <QColor>

#include <filesystem>
#include <string>

namespace tarvik::test {
namespace {

constexpr int kUiTextCount = 500;

// The colour is opaque; a failed save fails the test through ASSERT_TRUE, which returns from this
// helper but not from the test.
void WriteSolidPng(const std::filesystem::path& path, Size size, ColorRef color)
{
    QImage image(size.width, size.height, QImage::Format_ARGB32);
    image.fill(QColor(RedOf(color), GreenOf(color), BlueOf(color)));
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "PNG")) << path;
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Received& r)
{
    return out << "{message " << r.message << ", wParam " << r.wParam << ", lParam " << r.lParam << "}";
}

std::ostream& operator<<(std::ostream& out, const Sent& s)
{
    return out << "{message " << s.message << ", wParam " << s.wParam << ", lParam " << s.lParam << "}";
}

PopupOwnerDialog::PopupOwnerDialog(Platform& platform) : CDlgBase(platform, kNoWindow, TheUiTexts())
{
    windowWidth = 400;
    windowHeight = 300;
}

void PopupOwnerDialog::DrawWindow(Canvas& canvas, const Rect& client)
{
    // Black under the controls, so any pixel no control covers reads 0x000000.
    canvas.FillRect(client, 0x000000);
    DrawControls(canvas, client);
}

MessageResult PopupOwnerDialog::OnMessage(std::uint32_t message, WParam wParam, LParam lParam)
{
    Received r{message, wParam, lParam, std::nullopt};
    // The block behind lParam is valid only during this call, so it is copied here; a zero lParam
    // or an unlisted message leaves result empty.
    if (resultMessages.contains(message) && lParam != 0)
        r.result = *ResultOf(lParam);
    received.push_back(r);
    // The handler runs after the message is recorded and before CDlgBase handles it, so it sees
    // this message as the last entry.
    if (handler)
        handler(received.back());
    return CDlgBase::OnMessage(message, wParam, lParam);
}

RowImages TestRowImages()
{
    return {"skins/test_row_nr.png", "skins/test_row_ov.png", "skins/test_rowsub_nr.png", "skins/test_rowsub_ov.png"};
}

std::u16string TestText(int number)
{
    // ASCII widens byte by byte to UTF-16 unchanged, so 42 becomes u"T42".
    const std::string ascii = "T" + std::to_string(number);
    return {ascii.begin(), ascii.end()};
}

PopupFixture::PopupFixture()
{
    SetUiScale(1.0f);
    ResetSettingsStores();
    TheUiTexts().SetFont({u"DejaVu Sans", 12, FontCharset::Default});
    for (int n = 0; n < kUiTextCount; ++n)
        TheUiTexts().SetText(n, TestText(n));

    // The pictures are written under temp, which the platform below receives as its first folder,
    // and the row picture names are relative paths under skins.
    std::filesystem::create_directories(temp.Path() / "skins");
    const RowImages images = TestRowImages();
    WriteSolidPng(temp.Path() / images.normal, kRowPictureSize, kNormalRow);
    WriteSolidPng(temp.Path() / images.hover, kRowPictureSize, kHoverRow);
    WriteSolidPng(temp.Path() / images.markedNormal, kRowPictureSize, kMarkedRow);
    WriteSolidPng(temp.Path() / images.markedHover, kRowPictureSize, kMarkedHoverRow);
    WriteSolidPng(temp.Path() / kTitlePicture, {230, 25}, kTitleRow);

    platform = std::make_unique<HeadlessPlatform>(registry, temp.Path(), temp.Path() / "home");
    dialog = MakeDialog<PopupOwnerDialog>(*platform);
    dialog->CreateModeless();
    dialog->resultMessages = {kNotifyMessage};
}

PopupFixture::~PopupFixture()
{
    // The dialog, with its popups, goes before the global settings and scale are reset.
    dialog.reset();
    ResetSettingsStores();
    SetUiScale(1.0f);
}

Point PopupFixture::RowCentre(const CWndPopup& popup, int index)
{
    const Rect& r = popup.Items().at(std::size_t(index)).row;
    // Integer centre: row {1, 1, 161, 23} gives (81, 12).
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void PopupFixture::ClickRow(const CWndPopup& popup, int index)
{
    Host().Click(popup.Window(), RowCentre(popup, index));
}

void PopupFixture::RightClickRow(const CWndPopup& popup, int index)
{
    Host().RightClick(popup.Window(), RowCentre(popup, index));
}

SentList PopupFixture::TakeSent()
{
    SentList sent;
    for (const Received& r : dialog->received)
        sent.push_back({r.message, r.wParam, r.lParam});
    dialog->received.clear();
    return sent;
}

std::optional<PopupResult> PopupFixture::TakeResult()
{
    std::optional<PopupResult> result;
    // Every result-bearing message is counted and the last one kept; more than one fails the test,
    // and all messages, reported or not, are cleared.
    int reports = 0;
    for (const Received& r : dialog->received) {
        if (r.result) {
            result = r.result;
            ++reports;
        }
    }
    dialog->received.clear();
    EXPECT_LE(reports, 1);
    return result;
}

ColorRef PixelAt(const QImage& image, Point p)
{
    const QRgb c = image.pixel(p.x, p.y);
    return Rgb(std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c)));
}

} // namespace tarvik::test
