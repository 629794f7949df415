// The controls find the pictures the build draws into the skins folder, by the names the
// layouts give them.

#include "ControlFixture.h"

#include "ui/controls/CCheckButton.h"
#include "ui/controls/CComboButton.h"
#include "ui/controls/CStaticImage.h"
#include "ui/controls/CTabControl.h"

namespace tarvik::test {
namespace {

// Members are built in declaration order, so temp and registry exist before platform takes them,
// and dialog, which takes the platform, comes last.
struct ShippedSkins : ::testing::Test {
    TempFolder temp;
    HeadlessInstanceRegistry registry;
    HeadlessPlatform platform{registry, TARVIK_RUNTIME_DIR, temp.Path()};
    RecordingDialog dialog{platform};

    // Reads the picture straight through the platform's graphics, with no control involved, so
    // each control's ImageSize can be checked against the file's real width and height.
    Size FileSize(const char* name)
    {
        const auto image = platform.GetGraphics().LoadImageFile(std::filesystem::path(TARVIK_RUNTIME_DIR) / name);
        return {image->Width(), image->Height()};
    }
};

TEST_F(ShippedSkins, LoadByTheirNamesAndGiveTheirSize)
{
    const Rect r{0, 0, 40, 20};
    CCheckButton check(dialog, 3501, r, u"", TextFormat::Left);
    EXPECT_TRUE(check.SetCheckedImage("skins/check_dn.png"));
    EXPECT_EQ(check.ImageSize(), FileSize("skins/check_dn.png"));
    CTabControl tab(dialog, 2049, r, u"", TextFormat::Left);
    EXPECT_TRUE(tab.SetSelectedHoverImage("skins/profile_slot_ov2.png"));
    EXPECT_EQ(tab.ImageSize(), FileSize("skins/profile_slot_ov2.png"));
    // The combo control is only checked for loading; its size is not compared.
    CComboButton combo(dialog, 1028, 2013, r, u"", TextFormat::Center);
    EXPECT_TRUE(combo.SetHoverImage("skins/combo2_ov.png"));
    CStaticImage mouse(dialog, 3400, r);
    EXPECT_TRUE(mouse.SetImage("skins/mouse/mouse_nr.png"));
    EXPECT_EQ(mouse.ImageSize(), FileSize("skins/mouse/mouse_nr.png"));
    // Equal sizes would also hold if both sides were zero, so this rules out an empty picture.
    EXPECT_NE(mouse.ImageSize(), (Size{0, 0}));
}

} // namespace
} // namespace tarvik::test
