/*
 * Runs the palette picker: the window is painted with the average frame colour, an optional
 * canvas, the palette picture scaled to the design size, the controls, and last a preview square
 * in current_. A press inside a pick area redraws the whole window into an off-screen canvas and
 * reads the pixel under the pointer, so current_ follows what the dialog itself drew. Three labels
 * show current_'s red, green and blue bytes as decimal text. chosen_ only changes in OnOK, so
 * closing any other way leaves the starting colour.
 */
#include "dialogs/CColorPaletteDlg.h"

#include "dialogs/DialogIds.h"
#include "platform/VirtualKeys.h"
#include "settings/SettingsStores.h"
#include "textfile/NumberText.h"
#include "ui/UiScale.h"
#include "ui/controls/CStaticText.h"

#include <algorithm>
#include <array>

namespace tarvik {

namespace {

constexpr char16_t kComponentFace[] = u"Tahoma";
constexpr int kComponentDesignHeight = 16;
// Keeps the low 24 bits, so picked pixels, kGround and the starting colour compare whatever the
// top byte held.
constexpr ColorRef kColorMask = 0xFFFFFF;
constexpr Rect kPreview{245, 212, 303, 270};
// Two design-pixel regions where a press picks a colour; each is scaled before the hit test.
constexpr std::array kPickAreas{Rect{18, 26, 222, 270}, Rect{244, 26, 473, 190}};

// One value label: its control id, its design rectangle, and the function that takes its byte out
// of a colour.
struct Component {
    unsigned id;
    Rect rect;
    std::uint8_t (*of)(ColorRef);
};

constexpr std::array kComponents{
    Component{PaletteControlId::Red, {320, 212, 373, 230}, RedOf},
    Component{PaletteControlId::Green, {320, 235, 373, 253}, GreenOf},
    Component{PaletteControlId::Blue, {320, 258, 373, 276}, BlueOf},
};

} // namespace

// The frame file is empty because DrawWindow is replaced and never calls DrawFrame; current_ is
// masked at once, chosen_ keeps the colour as passed until OK.
CColorPaletteDlg::CColorPaletteDlg(Platform& platform, WindowId owner, ColorRef color)
    : CNoticeDlg(platform, owner, kDesignSize, {}, true), current_(color & kColorMask), chosen_(color)
{
}

CColorPaletteDlg::~CColorPaletteDlg() = default;

bool CColorPaletteDlg::OnInitDialog()
{
    CNoticeDlg::OnInitDialog();
    LoadFrameFromResource(DialogResource::Palette);
    // DrawWindow draws the picture only when this left palette_ non-null.
    palette_ = GetPlatform().GetGraphics().LoadBitmapResource(DialogResource::Palette);
    return true;
}

void CColorPaletteDlg::CreateControls(const Rect&)
{
    AddButton(DialogControlId::Close, {480, 6, 495, 21}, DialogSkin::CloseNormal, DialogSkin::CloseHover, u"");
    AddButton(DialogControlId::Ok, {391, 234, 460, 254}, DialogSkin::ButtonNormal, DialogSkin::ButtonHover,
              UiText(DialogText::Ok));
    for (const Component& c : kComponents) {
        // Each label starts with its byte of the masked starting colour; ShowComponents rewrites
        // them after a pick.
        auto* label = AddControl(0, std::make_unique<CStaticText>(*this, c.id, ScaledRect(c.rect), kNormalTextColor,
                                                                  TextFormat::Center, DecimalText(c.of(current_))));
        label->SetFont(Scaled(kComponentDesignHeight), kComponentFace);
    }
}

void CColorPaletteDlg::DrawWindow(Canvas& target, const Rect& client)
{
    target.FillRect(client, averageFrameColor);
    if (canvas) {
        const Size size = canvas->GetSize();
        // Copies only the overlap of canvas and client: a 600 by 300 canvas in a 500 by 291 client
        // copies 500 by 291.
        const int width = std::min(size.width, client.Width());
        const int height = std::min(size.height, client.Height());
        target.DrawCanvas(*canvas, {0, 0, width, height}, {0, 0, width, height});
    }
    if (palette_) {
        target.DrawImage(*palette_, ScaledRect(Rect{0, 0, kDesignSize.width, kDesignSize.height}),
                         {0, 0, palette_->Width(), palette_->Height()});
    }
    DrawControls(target, client);
    // Drawn after the controls so nothing covers the preview.
    target.FillRect(ScaledRect(kPreview), current_);
}

void CColorPaletteDlg::OnLButtonDown(unsigned flags, Point p)
{
    // p is in client pixels, so each design area is scaled before Contains.
    const bool onPalette = std::any_of(kPickAreas.begin(), kPickAreas.end(),
                                       [p](const Rect& area) { return ScaledRect(area).Contains(p); });
    if (onPalette) {
        // What the dialog shows at the point, drawn afresh: the screen may show another window
        // there, or nothing a program may read.
        const Rect client = Host().ClientRect(Window());
        const std::unique_ptr<Canvas> drawn = GetPlatform().GetGraphics().CreateCanvas(client.GetSize());
        DrawWindow(*drawn, client);
        // The pixel comes from the fresh drawing, masked the same way as kGround.
        const ColorRef picked = drawn->Pixel(p) & kColorMask;
        if (picked != kGround) {
            current_ = picked;
            ShowComponents();
            // Repaints the whole window so the preview square shows the new colour.
            Host().InvalidateAll(Window());
        }
    }
    // The base still receives every press, picked or not.
    CNoticeDlg::OnLButtonDown(flags, p);
}

void CColorPaletteDlg::ShowComponents()
{
    for (const Component& c : kComponents) {
        // A missing id or a control that is not a CStaticText gives null from dynamic_cast, and
        // that label is skipped.
        if (auto* label = dynamic_cast<CStaticText*>(FindControl(c.id)))
            label->SetCaption(DecimalText(c.of(current_)));
    }
}

bool CColorPaletteDlg::PreTranslateKeyDown(int virtualKey)
{
    // Enter takes the colour through OnOK; both Enter and Escape are then swallowed, so Escape
    // does nothing.
    if (virtualKey == VirtualKey::Return)
        OnOK();
    return virtualKey == VirtualKey::Return || virtualKey == VirtualKey::Escape
        || CNoticeDlg::PreTranslateKeyDown(virtualKey);
}

void CColorPaletteDlg::OnOK()
{
    // Copied before the base OnOK so Color() holds the pick once the dialog has ended.
    chosen_ = current_;
    CNoticeDlg::OnOK();
}

} // namespace tarvik
