#pragma once

#include "platform/headless/HeadlessPlatform.h"
#include "ui/CDlgBase.h"
#include "ui/DialogPtr.h"
#include "ui/popups/CMenuPopup.h"
#include "ui/popups/CWndPopup.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tarvik::test {

// One message the dialog received; for a choice report, a copy of the result block (it is valid
// only during the call).
struct Received {
    std::uint32_t message;
    WParam wParam;
    LParam lParam;
    std::optional<PopupResult> result;
};
std::ostream& operator<<(std::ostream& out, const Received& r);

// A message without a result block, for comparisons.
struct Sent {
    std::uint32_t message;
    WParam wParam;
    LParam lParam;
    friend bool operator==(const Sent&, const Sent&) = default;
};
std::ostream& operator<<(std::ostream& out, const Sent& s);
using SentList = std::vector<Sent>;

// A dialog that writes down every message it receives. Messages listed in resultMessages carry a
// result block when lParam is not 0.
class PopupOwnerDialog final : public CDlgBase {
public:
    explicit PopupOwnerDialog(Platform& platform);
    void InitUI(const Rect&) override {}
    void DrawWindow(Canvas& canvas, const Rect& client) override;
    MessageResult OnMessage(std::uint32_t message, WParam wParam, LParam lParam) override;

    std::set<std::uint32_t> resultMessages;
    std::vector<Received> received;
    // Runs inside each message, as a handler of the dialog would.
    std::function<void(const Received&)> handler;
};

// Solid row pictures, one colour each, so a drawn look can be told by one pixel.
inline constexpr ColorRef kNormalRow = 0x0000C8;
inline constexpr ColorRef kHoverRow = 0x00A000;
inline constexpr ColorRef kMarkedRow = 0xC80000;
inline constexpr ColorRef kMarkedHoverRow = 0xA000A0;
inline constexpr ColorRef kTitleRow = 0x606060;
inline constexpr Size kRowPictureSize{190, 22};
RowImages TestRowImages();
inline constexpr char kTitlePicture[] = "skins/test_title.png";
inline constexpr char kMissingPicture[] = "skins/no_such_picture.png";

// The screen point popups are opened at, and the opener's notify message and id.
inline constexpr Point kOpenAt{300, 200};
inline constexpr std::uint32_t kNotifyMessage = 1027;
inline constexpr unsigned kOpenerId = 2014;

// UI text n reads "T<n>" during the tests.
std::u16string TestText(int number);

// Popups on a headless dialog at UI scale 1.0.
struct PopupFixture : ::testing::Test {
    TempFolder temp;
    HeadlessInstanceRegistry registry;
    std::unique_ptr<HeadlessPlatform> platform;
    DialogPtr<PopupOwnerDialog> dialog;

    PopupFixture();
    ~PopupFixture() override;

    HeadlessWindowHost& Host() { return platform->Host(); }

    template <typename Popup, typename... Args>
    Popup& Open(int slot, Args&&... args)
    {
        auto popup = std::make_unique<Popup>(*dialog, std::forward<Args>(args)...);
        return static_cast<Popup&>(CWndPopup::Open(std::move(popup), slot, Rect::FromXywh(kOpenAt.x, kOpenAt.y, 300, 300),
                                                   kNotifyMessage, kOpenerId));
    }

    // Pointer input on the popup's window, at the centre of row `index` unless a point is given.
    static Point RowCentre(const CWndPopup& popup, int index);
    void MoveTo(const CWndPopup& popup, Point p) { Host().MouseMove(popup.Window(), p); }
    void ClickRow(const CWndPopup& popup, int index);
    void RightClickRow(const CWndPopup& popup, int index);

    // Every message since the last call, without result blocks.
    SentList TakeSent();
    // The result block of the only choice report since the last call.
    std::optional<PopupResult> TakeResult();
};

ColorRef PixelAt(const QImage& image, Point p);

} // namespace tarvik::test
