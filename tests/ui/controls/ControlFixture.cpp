/*
 * Builds the shared world for the control tests: the fixture constructor resets the global UI
 * scale, settings stores, UI font and selection words, writes solid skin PNGs into a temporary
 * folder, and then creates a headless platform rooted there with a modeless RecordingDialog. The
 * dialog records each message it receives, and tests drain the record with TakeNotifications. The
 * destructor destroys the dialog first, then resets the same globals so the next test starts from
 * zero. Free helpers check pixels on canvases drawn by Drawn.
 */
#include "ControlFixture.h"

#include "settings/SettingsStores.h"
#include "ui/UiScale.h"
#include "ui/controls/SelectionWords.h"

#include <QColor>
#include <QImage>

#include <filesystem>

namespace tarvik::test {
namespace {

// Used both for the dialog's window size and for the canvas that Drawn paints on.
constexpr Size kClientSize{400, 300};

void ResetSelectionWords()
{
    // These accessors return shared global words, so assigning through them resets state seen by
    // every control.
    RadioSelectionMask() = 0;
    DpiLevelMask() = 0;
    SelectedProfileTab() = 0;
}

} // namespace

void WriteSolidPng(const std::filesystem::path& path, Size size, ColorRef color)
{
    QImage image(size.width, size.height, QImage::Format_ARGB32);
    image.fill(QColor(RedOf(color), GreenOf(color), BlueOf(color)));
    // ASSERT_TRUE in a void helper returns only from this function on failure, so the caller keeps
    // running; the path is added to the failure message.
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "PNG")) << path;
}

std::ostream& operator<<(std::ostream& out, const Notification& n)
{
    return out << "{message " << n.message << ", wParam " << n.wParam << ", lParam " << n.lParam << "}";
}

RecordingDialog::RecordingDialog(Platform& platform) : CDlgBase(platform, kNoWindow, TheUiTexts())
{
    windowWidth = kClientSize.width;
    windowHeight = kClientSize.height;
}

void RecordingDialog::DrawWindow(Canvas& canvas, const Rect& client)
{
    canvas.FillRect(client, kBackground);
    DrawControls(canvas, client);
}

MessageResult RecordingDialog::OnMessage(std::uint32_t message, WParam wParam, LParam lParam)
{
    // The message is recorded before the handler and the base class run, so a handler already
    // finds it at the back of the list.
    notifications.push_back({message, wParam, lParam});
    if (handler)
        handler(notifications.back());
    return CDlgBase::OnMessage(message, wParam, lParam);
}

ControlFixture::ControlFixture()
{
    // Globals are set before the platform and dialog exist, so the dialog and every added control
    // start at scale 1.0 with the test font.
    SetUiScale(1.0f);
    ResetSettingsStores();
    TheUiTexts().SetFont({u"DejaVu Sans", 16, FontCharset::Default});
    ResetSelectionWords();

    const auto skins = temp.Path() / "skins";
    // The skins folder is created first because the PNGs are written into it.
    std::filesystem::create_directories(skins);
    WriteSolidPng(temp.Path() / kNormalSkin, kSkinSize, kNormalSkinColor);
    WriteSolidPng(temp.Path() / kHoverSkin, kSkinSize, kHoverSkinColor);
    WriteSolidPng(temp.Path() / kDownSkin, kSkinSize, kDownSkinColor);
    WriteSolidPng(temp.Path() / kDownHoverSkin, kSkinSize, kDownHoverSkinColor);
    WriteSolidPng(temp.Path() / kWideSkin, kWideSkinSize, kNormalSkinColor);

    // The temporary folder serves as the application folder holding the skins, with a home folder
    // beneath it.
    platform = std::make_unique<HeadlessPlatform>(registry, temp.Path(), temp.Path() / "home");
    dialog = MakeDialog<RecordingDialog>(*platform);
    dialog->CreateModeless();
}

ControlFixture::~ControlFixture()
{
    // The dialog goes first so that the globals are reset only once it no longer exists.
    dialog.reset();
    ResetSelectionWords();
    ResetSettingsStores();
}

// std::exchange hands back the record and leaves it empty, so each call returns only what arrived
// since the previous one.
Notifications ControlFixture::TakeNotifications() { return std::exchange(dialog->notifications, {}); }

std::unique_ptr<Canvas> ControlFixture::Drawn(CControlBase& control)
{
    auto canvas = platform->GetGraphics().CreateCanvas(kClientSize);
    // Pixels the control leaves untouched stay kBackground, which lets tests tell drawn pixels
    // apart.
    canvas->FillRect(Rect{0, 0, kClientSize.width, kClientSize.height}, kBackground);
    control.Draw(*canvas, control.GetRect());
    return canvas;
}

int ColumnsOfColor(const Canvas& canvas, const Rect& r, ColorRef color)
{
    // Each column counts at most once, breaking at its first match, and right and bottom are
    // exclusive: with the colour in columns 1 and 3 of a 4-wide rectangle, the result is 2.
    int columns = 0;
    for (int x = r.left; x < r.right; ++x) {
        for (int y = r.top; y < r.bottom; ++y) {
            if (canvas.Pixel({x, y}) == color) {
                ++columns;
                break;
            }
        }
    }
    return columns;
}

bool AllOfColor(const Canvas& canvas, const Rect& r, ColorRef color)
{
    // Returns false at the first mismatch; an empty rectangle gives true.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (canvas.Pixel({x, y}) != color)
                return false;
    return true;
}

Point Corner(const Rect& r) { return {r.left + 1, r.top + 1}; }
// Integer division rounds down: kRect {20, 20, 100, 44} gives (60, 32).
Point Centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

} // namespace tarvik::test
