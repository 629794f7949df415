// What each control draws for each look: which picture, which caption, which text colour; and what
// a missing or released picture leaves.

#include "ControlFixture.h"

#include "ui/ControlEvents.h"
#include "ui/UiScale.h"
#include "ui/controls/CCheckButton.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/controls/CColorSelectCheckButton.h"
#include "ui/controls/CComboButton.h"
#include "ui/controls/CImageButton.h"
#include "ui/controls/CLinkButton.h"
#include "ui/controls/CStaticImage.h"
#include "ui/controls/CStaticText.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvik::test {
namespace {

// Every control under test sits here unless a test moves it.
constexpr Rect kRect{20, 20, 140, 44};
// Well outside kRect, so moving the pointer here leaves no control hot.
constexpr Point kAway{300, 250};

// Captions of different block counts differ in drawn width, so the width drawn in a colour tells
// which caption was drawn.
std::u16string Blocks(int n) { return std::u16string(std::size_t(n), kBlock[0]); }

// Where Put leaves the pointer: outside the control, over its centre, or pressed at its centre.
enum class Pointer { Away, Over, Pressed };

struct LooksFixture : ControlFixture {
    void Put(Pointer pointer, const Rect& r)
    {
        // Moving over the control comes before the press, so the control is hot when it is
        // pressed.
        MoveTo(pointer == Pointer::Away ? kAway : Centre(r));
        if (pointer == Pointer::Pressed)
            Press(Centre(r));
    }
    // Whether the canvas shows, in the colour, a caption as wide as the text (full blocks).
    ::testing::AssertionResult ShowsBlocks(const Canvas& canvas, const Rect& r, ColorRef color, int blocks,
                                           const FontSpec& font)
    {
        const int columns = ColumnsOfColor(canvas, r, color);
        const int expected = canvas.MeasureText(Blocks(blocks), font).width;
        // Up to two columns of difference either way between the measured width and the drawn
        // width still count as a match.
        if (std::abs(columns - expected) <= 2)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << columns << " columns of the colour, expected about " << expected;
    }
};

struct CheckLookCase {
    std::string name;
    int checked;
    Pointer pointer;
    ColorRef picture;
    ColorRef text;
    int blocks; // caption 1 block, unchecked text 3, checked text 2
};
std::ostream& operator<<(std::ostream& out, const CheckLookCase& c) { return out << c.name; }

std::string CaseName(const ::testing::TestParamInfo<CheckLookCase>& info) { return info.param.name; }

// Pressing an unchecked button already shows the checked picture and text. A checked button looks
// the same whether or not the pointer is over it.
const CheckLookCase kCheckLooks[] = {
    {"UncheckedNormal", 0, Pointer::Away, kNormalSkinColor, kNormalTextColor, 3},
    {"UncheckedHover", 0, Pointer::Over, kHoverSkinColor, kHoverTextColor, 3},
    {"UncheckedPressed", 0, Pointer::Pressed, kDownSkinColor, kPressedTextColor, 2},
    {"CheckedNormal", 1, Pointer::Away, kDownSkinColor, kPressedTextColor, 2},
    {"CheckedHover", 1, Pointer::Over, kDownSkinColor, kPressedTextColor, 2},
};

struct CheckButtonLooks : LooksFixture, ::testing::WithParamInterface<CheckLookCase> {
    CCheckButton& Make()
    {
        auto& c = Add<CCheckButton>(3001u, kRect, Blocks(1), TextFormat::Left);
        (void)c.SetNormalImage(kNormalSkin);
        (void)c.SetHoverImage(kHoverSkin);
        (void)c.SetCheckedImage(kDownSkin);
        return c;
    }
};

TEST_P(CheckButtonLooks, PictureColorAndTextFollowTheLook)
{
    const CheckLookCase& c = GetParam();
    CCheckButton& button = Make();
    // Separate texts for unchecked (3 blocks) and checked (2 blocks) replace the one-block
    // caption.
    button.SetTexts(Blocks(3), Blocks(2));
    button.SetChecked(c.checked != 0);
    Put(c.pointer, kRect);
    const auto canvas = Drawn(button);
    // The corner pixel shows which picture was drawn.
    EXPECT_EQ(canvas->Pixel(Corner(kRect)), c.picture);
    EXPECT_TRUE(ShowsBlocks(*canvas, kRect, c.text, c.blocks, button.Font()));
}

TEST_P(CheckButtonLooks, WithoutTextsTheCaptionShowsInEveryLook)
{
    const CheckLookCase& c = GetParam();
    CCheckButton& button = Make();
    button.SetChecked(c.checked != 0);
    Put(c.pointer, kRect);
    // With no separate texts, the one-block caption appears in every look, still in that look's
    // text colour.
    EXPECT_TRUE(ShowsBlocks(*Drawn(button), kRect, c.text, 1, button.Font()));
}

INSTANTIATE_TEST_SUITE_P(EveryLook, CheckButtonLooks, ::testing::ValuesIn(kCheckLooks), CaseName);

TEST_F(LooksFixture, ACheckButtonClickTogglesCheckedBeforeReporting)
{
    auto& button = Add<CCheckButton>(3501u, kRect, u"", TextFormat::Left);
    // -1 means the handler has not seen a click yet.
    int checkedSeenByHandler = -1;
    dialog->handler = [&](const Notification& n) {
        if (n.lParam == ControlEvent::Click)
            checkedSeenByHandler = button.IsChecked() ? 1 : 0;
    };
    Click(Centre(kRect));
    EXPECT_TRUE(button.IsChecked());
    // The handler already sees the new checked state, so the toggle happens before the click is
    // reported.
    EXPECT_EQ(checkedSeenByHandler, 1);
    Click(Centre(kRect));
    EXPECT_FALSE(button.IsChecked());
}

TEST_F(LooksFixture, AHeaderCanDrawItsCheckedCaptionWhite)
{
    auto& header = Add<CCheckButton>(3001u, kRect, Blocks(1), TextFormat::Left);
    (void)header.SetNormalImage(kNormalSkin);
    (void)header.SetCheckedImage(kDownSkin);
    // checkedColor replaces the text colour the button uses while checked.
    header.checkedColor = kHoverTextColor;
    header.SetChecked(true);
    EXPECT_TRUE(ShowsBlocks(*Drawn(header), kRect, kHoverTextColor, 1, header.Font()));
}

TEST_F(LooksFixture, ACheckButtonWithoutPicturesDrawsNothing)
{
    auto& button = Add<CCheckButton>(3001u, kRect, Blocks(1), TextFormat::Left);
    // With no picture set, the whole rectangle, caption included, stays the background colour.
    EXPECT_TRUE(AllOfColor(*Drawn(button), kRect, kBackground));
}

struct ImageLookCase {
    std::string name;
    Pointer pointer;
    ColorRef picture;
    ColorRef text;
};
std::ostream& operator<<(std::ostream& out, const ImageLookCase& c) { return out << c.name; }

std::string ImageCaseName(const ::testing::TestParamInfo<ImageLookCase>& info) { return info.param.name; }

struct ImageButtonLooks : LooksFixture, ::testing::WithParamInterface<ImageLookCase> {};

TEST_P(ImageButtonLooks, PressedKeepsTheHoverPictureWithAYellowCaption)
{
    auto& button = Add<CImageButton>(2045u, kRect, Blocks(2), TextFormat::Center);
    EXPECT_TRUE(button.SetNormalImage(kNormalSkin));
    EXPECT_TRUE(button.SetHoverImage(kHoverSkin));
    Put(GetParam().pointer, kRect);
    const auto canvas = Drawn(button);
    EXPECT_EQ(canvas->Pixel(Corner(kRect)), GetParam().picture);
    EXPECT_TRUE(ShowsBlocks(*canvas, kRect, GetParam().text, 2, button.Font()));
}

// Pressed keeps the hover picture but switches to the pressed text colour.
INSTANTIATE_TEST_SUITE_P(EveryState, ImageButtonLooks,
                         ::testing::Values(ImageLookCase{"Normal", Pointer::Away, kNormalSkinColor, kNormalTextColor},
                                           ImageLookCase{"Hover", Pointer::Over, kHoverSkinColor, kHoverTextColor},
                                           ImageLookCase{"Pressed", Pointer::Pressed, kHoverSkinColor,
                                                         kPressedTextColor}),
                         ImageCaseName);

TEST_F(LooksFixture, TheCaptionKeepsClearOfTheInsets)
{
    auto& button = Add<CImageButton>(2045u, kRect, Blocks(1), TextFormat::Left);
    (void)button.SetNormalImage(kNormalSkin);
    // The first 10 columns are the inset and must hold none of the caption colour, while the
    // caption still shows further right.
    button.textLeftInset = 10;
    const auto canvas = Drawn(button);
    EXPECT_EQ(ColumnsOfColor(*canvas, Rect{kRect.left, kRect.top, kRect.left + 10, kRect.bottom}, kNormalTextColor),
              0);
    EXPECT_GT(ColumnsOfColor(*canvas, kRect, kNormalTextColor), 0);
}

TEST_F(LooksFixture, AMissingPictureDrawsNothingButTheCaptionAndTheButtonStillReports)
{
    auto& button = Add<CImageButton>(2001u, kRect, Blocks(1), TextFormat::Center);
    // A picture that fails to load makes its setter return false.
    EXPECT_FALSE(button.SetNormalImage(kMissingSkin));
    EXPECT_FALSE(button.SetHoverImage(kMissingSkin));
    const auto canvas = Drawn(button);
    EXPECT_EQ(canvas->Pixel(Corner(kRect)), kBackground);
    EXPECT_TRUE(ShowsBlocks(*canvas, kRect, kNormalTextColor, 1, button.Font()));
    Click(Centre(kRect));
    // Both pictures failed to load, yet the click is still reported to the dialog.
    EXPECT_EQ(TakeNotifications().back(), (Notification{2001, 2001, ControlEvent::Click}));
}

TEST_F(LooksFixture, AButtonWithoutAnyPictureDrawsNothing)
{
    auto& button = Add<CImageButton>(2001u, kRect, Blocks(1), TextFormat::Center);
    EXPECT_TRUE(AllOfColor(*Drawn(button), kRect, kBackground));
}

TEST_F(LooksFixture, TheImageSizeIsThatOfTheLastPictureThatLoaded)
{
    auto& button = Add<CImageButton>(2001u, kRect, u"", TextFormat::Center);
    // ImageSize follows the last load that worked. A failed hover load keeps the wide size, while
    // a good one replaces it even though it came second.
    EXPECT_EQ(button.ImageSize(), (Size{0, 0}));
    EXPECT_TRUE(button.SetNormalImage(kWideSkin));
    EXPECT_EQ(button.ImageSize(), kWideSkinSize);
    EXPECT_FALSE(button.SetHoverImage(kMissingSkin));
    EXPECT_EQ(button.ImageSize(), kWideSkinSize);
    EXPECT_TRUE(button.SetHoverImage(kHoverSkin));
    EXPECT_EQ(button.ImageSize(), kSkinSize);
}

TEST_F(LooksFixture, AStripDrawsTheCellOfTheStateAndNoCaption)
{
    const auto strip = platform->GetGraphics().LoadPngResource(187);
    ASSERT_FALSE(strip->IsNull());
    // The button is made exactly one cell wide, the strip's width divided by the cell count, and
    // as tall as the strip.
    const int cell = strip->Width() / kStripCellCount;
    const Rect r = Rect::FromXywh(20, 20, cell, strip->Height());
    auto& button = Add<CImageButton>(2001u, r, Blocks(1), TextFormat::Center);
    (void)button.SetNormalImage(kNormalSkin);
    EXPECT_TRUE(button.LoadStripFromResource(187));
    for (Pointer pointer : {Pointer::Away, Pointer::Over, Pointer::Pressed}) {
        Put(pointer, r);
        const int state = button.State();
        auto expected = platform->GetGraphics().CreateCanvas({400, 300});
        expected->FillRect({0, 0, 400, 300}, kBackground);
        // The expected image is the background with the cell chosen by State(), taken from x
        // offset state times cell width. No caption and no normal picture may show.
        expected->DrawImage(*strip, r, Rect::FromXywh(state * cell, 0, cell, strip->Height()));
        const auto canvas = Drawn(button);
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                ASSERT_EQ(canvas->Pixel({x, y}), expected->Pixel({x, y}))
                    << "state " << state << " at " << x << "," << y;
        // Releasing the pointer away clears the press before the next state is tried.
        Release(kAway);
    }
}

TEST_F(LooksFixture, AMissingStripResourceLeavesThePictures)
{
    auto& button = Add<CImageButton>(2001u, kRect, u"", TextFormat::Center);
    (void)button.SetNormalImage(kNormalSkin);
    // A strip resource that fails to load leaves the normal picture in use.
    EXPECT_FALSE(button.LoadStripFromResource(9999));
    EXPECT_EQ(Drawn(button)->Pixel(Corner(kRect)), kNormalSkinColor);
}

TEST_F(LooksFixture, ReleasedPicturesAreNotDrawn)
{
    auto& button = Add<CImageButton>(2001u, kRect, Blocks(1), TextFormat::Center);
    (void)button.SetNormalImage(kNormalSkin);
    auto& combo = Add<CComboButton>(1028u, 2013u, kRect.Translated(0, 40), Blocks(1), TextFormat::Center);
    (void)combo.SetNormalImage(kNormalSkin);
    // Once the dialog releases every picture, the image button draws nothing, not even its
    // caption. The combo still draws its caption on the background.
    dialog->ReleaseAllImages();
    EXPECT_TRUE(AllOfColor(*Drawn(button), kRect, kBackground));
    const auto canvas = Drawn(combo);
    EXPECT_EQ(canvas->Pixel(Corner(combo.GetRect())), kBackground);
    EXPECT_TRUE(ShowsBlocks(*canvas, combo.GetRect(), kNormalTextColor, 1, combo.Font()));
}

struct ComboLooks : LooksFixture {
    // Created in the member initialiser, so the constructor body can give the combo its pictures.
    CComboButton& combo = Add<CComboButton>(1028u, 2013u, kRect, Blocks(2), TextFormat::Center);
    ComboLooks()
    {
        (void)combo.SetNormalImage(kNormalSkin);
        (void)combo.SetHoverImage(kHoverSkin);
    }
};

TEST_F(ComboLooks, NormalGreyHoverOrOpenWhite)
{
    auto canvas = Drawn(combo);
    EXPECT_EQ(canvas->Pixel(Corner(kRect)), kNormalSkinColor);
    EXPECT_TRUE(ShowsBlocks(*canvas, kRect, kNormalTextColor, 2, combo.Font()));
    // An open combo takes the hover picture and hover text colour, as if the pointer were over it.
    combo.SetOpen(true);
    canvas = Drawn(combo);
    EXPECT_EQ(canvas->Pixel(Corner(kRect)), kHoverSkinColor);
    EXPECT_TRUE(ShowsBlocks(*canvas, kRect, kHoverTextColor, 2, combo.Font()));
    combo.SetOpen(false);
    MoveTo(Centre(kRect));
    // Once closed, hovering alone also brings the hover picture.
    EXPECT_EQ(Drawn(combo)->Pixel(Corner(kRect)), kHoverSkinColor);
}

TEST_F(ComboLooks, ShowDisableReplacesTheCaption)
{
    auto& reference = Add<CComboButton>(1028u, 2014u, kRect, u"Disable", TextFormat::Center);
    (void)reference.SetNormalImage(kNormalSkin);
    // The combo must now match, pixel for pixel, the reference combo whose caption reads
    // "Disable". The check that not every pixel is the skin colour shows something besides the
    // picture was drawn.
    combo.showDisable = 1;
    const auto shown = Drawn(combo);
    const auto expected = Drawn(reference);
    EXPECT_FALSE(AllOfColor(*shown, kRect, kNormalSkinColor));
    for (int y = kRect.top; y < kRect.bottom; ++y)
        for (int x = kRect.left; x < kRect.right; ++x)
            ASSERT_EQ(shown->Pixel({x, y}), expected->Pixel({x, y})) << x << "," << y;
}

TEST_F(LooksFixture, ALinkColorsItsCaptionByState)
{
    auto& link = Add<CLinkButton>(kRect, Blocks(2), TextFormat::Center);
    // A link button made without an id gets ControlId::LinkButton.
    EXPECT_EQ(link.Id(), ControlId::LinkButton);
    for (auto [pointer, color] : {std::pair{Pointer::Away, kNormalTextColor}, std::pair{Pointer::Over, kHoverTextColor},
                                   std::pair{Pointer::Pressed, kPressedTextColor}}) {
        Put(pointer, kRect);
        EXPECT_TRUE(ShowsBlocks(*Drawn(link), kRect, color, 2, link.Font()));
        Release(kAway);
    }
}

TEST_F(LooksFixture, AColorSwatchFillsOnlyItsSwatch)
{
    const Rect swatch{30, 25, 60, 35};
    auto& button = Add<CColorSelectButton>(3270u, kRect, swatch);
    EXPECT_EQ(button.color, kDefaultSwatchColor);
    button.color = Rgb(10, 20, 30);
    const auto canvas = Drawn(button);
    EXPECT_TRUE(AllOfColor(*canvas, swatch, Rgb(10, 20, 30)));
    // Outside the swatch the button paints nothing, so the corner stays the background colour.
    EXPECT_EQ(canvas->Pixel(Corner(kRect)), kBackground);
}

struct FrameCase {
    float scale;
    int inset;
};
std::ostream& operator<<(std::ostream& out, const FrameCase& c) { return out << "scale " << c.scale; }

struct ColorFrameLooks : LooksFixture, ::testing::WithParamInterface<FrameCase> {};

TEST_P(ColorFrameLooks, TheSwatchSitsInsideTheFramePictureOfTheSelection)
{
    SetUiScale(GetParam().scale);
    const int inset = GetParam().inset;
    auto& slot = Add<CColorSelectCheckButton>(3180u, kRect);
    (void)slot.SetNormalImage(kNormalSkin);
    (void)slot.SetSelectedImage(kDownSkin);
    slot.color = Rgb(1, 2, 3);
    // The swatch is kRect shrunk by the inset on each side. The insets 3, 4 and 6 at scales 1, 1.5
    // and 2 agree with 3 scaled and truncated, since 4.5 becomes 4.
    const Rect swatch{kRect.left + inset, kRect.top + inset, kRect.right - inset, kRect.bottom - inset};
    EXPECT_EQ(slot.Swatch(), swatch);
    for (int selected : {0, 1}) {
        slot.selected = selected;
        const auto canvas = Drawn(slot);
        EXPECT_TRUE(AllOfColor(*canvas, swatch, Rgb(1, 2, 3)));
        // The band above the swatch shows the frame picture, the down picture when selected and
        // the normal one otherwise.
        EXPECT_TRUE(AllOfColor(*canvas, Rect{kRect.left, kRect.top, kRect.right, swatch.top},
                                selected ? kDownSkinColor : kNormalSkinColor));
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ColorFrameLooks,
                         ::testing::Values(FrameCase{1.0f, 3}, FrameCase{1.5f, 4}, FrameCase{2.0f, 6}));

TEST_F(LooksFixture, ADoubleClickOnAColorSlotReportsEvent10)
{
    auto& slot = Add<CColorSelectCheckButton>(3181u, kRect);
    Host().DoubleClick(Window(), Centre(kRect));
    const Notifications sent = TakeNotifications();
    EXPECT_NE(std::find(sent.begin(), sent.end(), Notification{3181, 0, ControlEvent::DoubleClick}), sent.end());
    // After the double click the slot is left hovered, since the pointer is still over it.
    EXPECT_EQ(slot.State(), ButtonState::Hover);
}

TEST_F(LooksFixture, ALabelDrawsItsTextAndTakesANewCaptionWithoutRepainting)
{
    auto& label = Add<CStaticText>(3405u, kRect, Rgb(0, 200, 100), TextFormat::Left, Blocks(2));
    EXPECT_TRUE(ShowsBlocks(*Drawn(label), kRect, Rgb(0, 200, 100), 2, label.Font()));
    // Earlier repaints are drained first, so an empty list afterwards proves SetCaption itself
    // invalidated nothing.
    Host().TakeInvalidated(Window());
    label.SetCaption(Blocks(3));
    EXPECT_TRUE(Host().TakeInvalidated(Window()).empty());
    EXPECT_TRUE(ShowsBlocks(*Drawn(label), kRect, Rgb(0, 200, 100), 3, label.Font()));
}

struct StateSetterCase {
    const char* name;
    std::function<void(CCheckButton&, CComboButton&, bool)> set;
    std::function<bool(const CCheckButton&, const CComboButton&)> get;
    bool initial;
};

// A control repaints itself when a state it is told changes, so no caller has to remember to.
TEST_F(LooksFixture, AStateChangeRepaintsTheControlAndTheSameStateNothing)
{
    // Each case names a state, how to set it and read it, and the value a new control starts with.
    // Setting that starting value first must cause no repaint.
    const StateSetterCase cases[] = {
        {"visible", [](auto& check, auto&, bool v) { check.SetVisible(v); },
         [](const auto& check, const auto&) { return check.IsVisible(); }, true},
        {"enabled", [](auto& check, auto&, bool v) { check.SetEnabled(v); },
         [](const auto& check, const auto&) { return check.IsEnabled(); }, true},
        {"checked", [](auto& check, auto&, bool v) { check.SetChecked(v); },
         [](const auto& check, const auto&) { return check.IsChecked(); }, false},
        {"open", [](auto&, auto& combo, bool v) { combo.SetOpen(v); },
         [](const auto&, const auto& combo) { return combo.IsOpen(); }, false},
    };
    const Rect comboRect = kRect.Translated(0, 40);
    auto& check = Add<CCheckButton>(3001u, kRect, Blocks(1), TextFormat::Left);
    auto& combo = Add<CComboButton>(1028u, 2013u, comboRect, Blocks(1), TextFormat::Left);
    for (const StateSetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the combo has the open state, so that case's repaint is the combo's rectangle.
        const Rect own = c.name == std::string_view("open") ? comboRect : kRect;
        Host().TakeInvalidated(Window());
        c.set(check, combo, c.initial);
        EXPECT_TRUE(Host().TakeInvalidated(Window()).empty()) << "the state it has";
        c.set(check, combo, !c.initial);
        EXPECT_EQ(c.get(check, combo), !c.initial);
        // Each real change invalidates the control's own rectangle, exactly once.
        EXPECT_EQ(Host().TakeInvalidated(Window()), std::vector<Rect>{own});
        c.set(check, combo, c.initial);
        EXPECT_EQ(c.get(check, combo), c.initial);
        EXPECT_EQ(Host().TakeInvalidated(Window()), std::vector<Rect>{own});
    }
}

TEST_F(LooksFixture, APictureIsStretchedToTheRectangle)
{
    auto& picture = Add<CStaticImage>(3400u, kRect);
    EXPECT_TRUE(picture.SetImage(kWideSkin));
    // Every pixel of the rectangle is the picture's colour, so the picture covers the whole
    // rectangle.
    EXPECT_TRUE(AllOfColor(*Drawn(picture), kRect, kNormalSkinColor));
}

} // namespace
} // namespace tarvik::test
