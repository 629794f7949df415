#include "app/AppFolders.h"
#include "app/DemoPaths.h"
#include "app/MainWindowIds.h"
#include "platform/headless/HeadlessPlatform.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

namespace fs = std::filesystem;

struct DemoPathsTest : testing::Test {
    test::TempFolder temp;
    fs::path home = temp.path() / "home";
    HeadlessPaths system{temp.path() / "program", home};
};

TEST_F(DemoPathsTest, TheDemoDataFolderLiesBesideTheRealOneUnlessOneIsChosen)
{
    const struct {
        const char* chosen;
        fs::path folder;
    } cases[] = {
        {nullptr, home / "TarvikDemo"},
        {"", home / "TarvikDemo"},
        {"/srv/demo data", "/srv/demo data"},
        {"runs/demo", fs::current_path() / "runs/demo"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DemoDataFolder(system, c.chosen), c.folder) << (c.chosen ? c.chosen : "(not set)");
}

TEST_F(DemoPathsTest, TheProgramRunsInTheDemoFolderAndLeavesTheRealOneAlone)
{
    const DemoPaths demo(system, temp.path() / "demo");
    const AppFolders folders = PrepareAppFolders(demo);
    EXPECT_EQ(folders.data, temp.path() / "demo");
    EXPECT_EQ(folders.config, temp.path() / "demo" / "config");
    EXPECT_EQ(folders.application, temp.path() / "program");
    EXPECT_TRUE(fs::is_directory(folders.config));
    EXPECT_FALSE(fs::exists(home / kDataFolderName));
}

} // namespace
} // namespace tarvik
