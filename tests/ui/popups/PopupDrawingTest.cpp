// How rows look: row pictures by hover and mark, the text colours, separators, the frame, and the
// profile list's flat fills.

#include "PopupFixture.h"

#include "ui/controls/ControlConstants.h"
#include "ui/popups/CComboPopup.h"
#include "ui/popups/CComboProfilePopup.h"
#include "ui/popups/CDPIPopup.h"

namespace tarvik::test {
namespace {

// A point on a row's picture, clear of its centred text.
Point RowCorner(const CWndPopup& popup, int index)
{
    // at() throws on a bad index instead of reading past the list.
    const Rect& r = popup.Items().at(std::size_t(index)).row;
    return {r.left + 2, r.top + 2};
}

// Scans the half-open rectangle, left and top included, right and bottom excluded, for an exact
// RGB match.
bool HasColor(const QImage& image, const Rect& r, ColorRef color)
{
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (PixelAt(image, {x, y}) == color)
                return true;
    return false;
}

class SeparatedPopup final : public CMenuPopup {
public:
    SeparatedPopup(CDlgBase& owner, const RowImages& images) : CMenuPopup(owner, PopupKind::Dpi, images, {}) {}
    // The middle item, empty and with 1 as its second argument, is the separator read as
    // Items()[1]; the other two carry full-block captions.
    void InitItems() override
    {
        AddItem(u"\u2588", 0, 1, 0);
        AddItem(u"", 1, 0, 0);
        AddItem(u"\u2588", 0, 2, 1);
    }
};

using PopupDrawing = PopupFixture;

TEST_F(PopupDrawing, TheHoveredRowShowsItsHoverPictureAndMarkedRowsTheirOwn)
{
    auto& menu = Open<CComboPopup>(0, TestRowImages());
    MoveTo(menu, RowCentre(menu, 5)); // the DPI submenu row, marked
    const QImage image = Host().Snapshot(menu.Window());
    // Row 0 is neither hovered nor marked; row 10, like row 5, is marked, so it shows the marked
    // picture while hovered row 5 shows the marked hover one.
    EXPECT_EQ(PixelAt(image, RowCorner(menu, 0)), kNormalRow);
    EXPECT_EQ(PixelAt(image, RowCorner(menu, 5)), kMarkedHoverRow);
    EXPECT_EQ(PixelAt(image, RowCorner(menu, 10)), kMarkedRow);
    // Moving to row 1 gives it the hover picture and drops row 5 back to its plain marked picture.
    MoveTo(menu, RowCentre(menu, 1));
    const QImage after = Host().Snapshot(menu.Window());
    EXPECT_EQ(PixelAt(after, RowCorner(menu, 1)), kHoverRow);
    EXPECT_EQ(PixelAt(after, RowCorner(menu, 5)), kMarkedRow);
}

TEST_F(PopupDrawing, RowTextIsWhiteWhenHoveredAndGreyOtherwise)
{
    auto& popup = Open<SeparatedPopup>(0, TestRowImages());
    MoveTo(popup, RowCentre(popup, 2));
    const QImage image = Host().Snapshot(popup.Window());
    // The unhovered caption shows only the normal text colour; the hovered row 2 shows the hover
    // colour.
    EXPECT_TRUE(HasColor(image, popup.Items()[0].row, kNormalTextColor));
    EXPECT_FALSE(HasColor(image, popup.Items()[0].row, kHoverTextColor));
    EXPECT_TRUE(HasColor(image, popup.Items()[2].row, kHoverTextColor));
}

TEST_F(PopupDrawing, SeparatorsAreBlueLinesInABlackFrame)
{
    auto& popup = Open<SeparatedPopup>(0, TestRowImages());
    const QImage image = Host().Snapshot(popup.Window());
    const Rect line = popup.Items()[1].row;
    EXPECT_EQ(PixelAt(image, {line.left, line.top}), kSeparatorColor);
    // The pixel just above the line is black, so the line is one colour on the black background,
    // and the window's two far corners are the black frame.
    EXPECT_EQ(PixelAt(image, {line.left, line.top - 1}), 0x000000u);
    EXPECT_EQ(PixelAt(image, {0, 0}), 0x000000u);
    EXPECT_EQ(PixelAt(image, {image.width() - 1, image.height() - 1}), 0x000000u);
}

TEST_F(PopupDrawing, AMissingRowPictureLeavesTheRowBlackButKeepsItsText)
{
    RowImages images = TestRowImages();
    images.normal = kMissingPicture;
    auto& popup = Open<CDPIPopup>(0, images);
    const QImage image = Host().Snapshot(popup.Window());
    // With no normal picture the row corner is left black, yet the caption is still drawn in the
    // normal text colour.
    EXPECT_EQ(PixelAt(image, RowCorner(popup, 0)), 0x000000u);
    EXPECT_TRUE(HasColor(image, popup.Items()[0].row, kNormalTextColor));
}

TEST_F(PopupDrawing, TheProfileListFillsEachKindOfRowInItsOwnColor)
{
    // Captions of full blocks leave pixels of exactly the text colour.
    auto& list = Open<CComboProfilePopup>(
        0, kTitlePicture, ProfileListRows{u"Profiles", {u"\u2588", u"\u2588", u"\u2588"}, u"\u2588", 2});
    MoveTo(list, RowCentre(list, 3));
    const QImage image = Host().Snapshot(list.Window());
    // Row 0 shows the title picture, row 2 the current fill, row 3 the hover fill while the
    // pointer is on it, rows 1 and 4 the plain profile fill, and row 6 the action fill without
    // hover text.
    EXPECT_EQ(PixelAt(image, RowCorner(list, 0)), kTitleRow);
    EXPECT_EQ(PixelAt(image, RowCorner(list, 1)), kProfileRowFill);
    EXPECT_EQ(PixelAt(image, RowCorner(list, 2)), kProfileCurrentRowFill);
    EXPECT_EQ(PixelAt(image, RowCorner(list, 3)), kProfileHoverRowFill);
    EXPECT_EQ(PixelAt(image, RowCorner(list, 4)), kProfileRowFill);
    EXPECT_EQ(PixelAt(image, RowCorner(list, 6)), kProfileActionRowFill);
    EXPECT_TRUE(HasColor(image, list.Items()[3].row, kHoverTextColor));
    EXPECT_FALSE(HasColor(image, list.Items()[6].row, kHoverTextColor));
}

} // namespace
} // namespace tarvik::test
