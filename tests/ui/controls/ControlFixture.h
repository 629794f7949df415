#pragma once

#include "platform/headless/HeadlessPlatform.h"
#include "ui/CDlgBase.h"
#include "ui/DialogPtr.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace tarvik::test {

// One notification a control sent its dialog.
struct Notification {
    std::uint32_t message;
    WParam wParam;
    LParam lParam;
    friend bool operator==(const Notification&, const Notification&) = default;
};
std::ostream& operator<<(std::ostream& out, const Notification& n);
using Notifications = std::vector<Notification>;

// A dialog with no controls of its own that writes down every message it receives.
class RecordingDialog final : public CDlgBase {
public:
    explicit RecordingDialog(Platform& platform);
    void InitUI(const Rect&) override {}
    void DrawWindow(Canvas& canvas, const Rect& client) override;
    MessageResult OnMessage(std::uint32_t message, WParam wParam, LParam lParam) override;

    Notifications notifications;
    // Runs inside each notification, as a handler of the dialog would.
    std::function<void(const Notification&)> handler;
};

// Solid test skins, one colour per look, so a drawn look can be told by one pixel.
inline constexpr ColorRef kNormalSkinColor = 0x0000C8;     // red 200
inline constexpr ColorRef kHoverSkinColor = 0x00A000;      // green 160
inline constexpr ColorRef kDownSkinColor = 0xC80000;       // blue 200
inline constexpr ColorRef kDownHoverSkinColor = 0xA000A0;  // magenta
inline constexpr ColorRef kBackground = 0x000000;
inline constexpr char kNormalSkin[] = "skins/test_nr.png";
inline constexpr char kHoverSkin[] = "skins/test_ov.png";
inline constexpr char kDownSkin[] = "skins/test_dn.png";
inline constexpr char kDownHoverSkin[] = "skins/test_ov2.png";
inline constexpr char kMissingSkin[] = "skins/no_such_picture.png";
inline constexpr Size kSkinSize{8, 6};
// A second picture of another size and the normal colour.
inline constexpr char kWideSkin[] = "skins/test_wide.png";
inline constexpr Size kWideSkinSize{24, 6};

// Writes a picture of one opaque colour.
void WriteSolidPng(const std::filesystem::path& path, Size size, ColorRef color);

// A full block: captions made of it leave pixels of exactly the text colour.
inline constexpr char16_t kBlock[] = u"\u2588";

// The controls on a headless dialog whose application folder holds the test skins. The UI scale is
// 1.0, the UI font DejaVu Sans at 16 pixels, and every selection word 0.
struct ControlFixture : ::testing::Test {
    TempFolder temp;
    HeadlessInstanceRegistry registry;
    std::unique_ptr<HeadlessPlatform> platform;
    DialogPtr<RecordingDialog> dialog;

    ControlFixture();
    ~ControlFixture() override;

    HeadlessWindowHost& Host() { return platform->Host(); }
    WindowId Window() const { return dialog->Window(); }

    template <typename Control, typename... Args>
    Control& Add(Args&&... args)
    {
        return *dialog->AddControl(0, std::make_unique<Control>(*dialog, std::forward<Args>(args)...));
    }

    // Pointer input through the window host and the dialog's routing.
    void MoveTo(Point p) { Host().MouseMove(Window(), p); }
    void Press(Point p) { Host().MouseDown(Window(), p); }
    void Release(Point p) { Host().MouseUp(Window(), p); }
    void Click(Point p) { Host().Click(Window(), p); }
    Notifications TakeNotifications();

    // The control drawn alone on a black canvas of the dialog's client size.
    std::unique_ptr<Canvas> Drawn(CControlBase& control);
};

// Number of columns of the rectangle holding at least one pixel of exactly the colour.
int ColumnsOfColor(const Canvas& canvas, const Rect& r, ColorRef color);
// Whether every pixel of the rectangle has the colour.
bool AllOfColor(const Canvas& canvas, const Rect& r, ColorRef color);
// A point one pixel inside the top-left corner: on the picture, clear of a vertically centred caption.
Point Corner(const Rect& r);
Point Centre(const Rect& r);

} // namespace tarvik::test
