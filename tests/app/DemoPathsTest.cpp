/*
 * Checks where demo mode keeps its data. DemoDataFolder takes an optional chosen path and
 * otherwise uses a TarvikDemo folder in the home folder. PrepareAppFolders, given DemoPaths, puts
 * data and config under the demo folder and keeps the program folder, without ever creating the
 * real data folder.
 */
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
    fs::path home = temp.Path() / "home";
    HeadlessPaths system{temp.Path() / "program", home};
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
    // A null or empty choice falls back to the home default. A relative one such as "runs/demo"
    // resolves against the current working directory.
    for (const auto& c : cases)
        EXPECT_EQ(DemoDataFolder(system, c.chosen), c.folder) << (c.chosen ? c.chosen : "(not set)");
}

TEST_F(DemoPathsTest, TheProgramRunsInTheDemoFolderAndLeavesTheRealOneAlone)
{
    const DemoPaths demo(system, temp.Path() / "demo");
    const AppFolders folders = PrepareAppFolders(demo);
    EXPECT_EQ(folders.data, temp.Path() / "demo");
    EXPECT_EQ(folders.config, temp.Path() / "demo" / "config");
    EXPECT_EQ(folders.application, temp.Path() / "program");
    EXPECT_TRUE(fs::is_directory(folders.config));
    // The demo run created folders only under the demo path, so the real data folder under home
    // must still be absent.
    EXPECT_FALSE(fs::exists(home / kDataFolderName));
}

} // namespace
} // namespace tarvik
