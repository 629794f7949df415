#pragma once

#include "app/AppFolders.h"
#include "app/CTarvikApp.h"
#include "app/CTarvikDlg.h"
#include "app/MainWindowIds.h"
#include "macros/MacroStores.h"
#include "platform/headless/HeadlessPlatform.h"
#include "settings/ConfigurationFile.h"
#include "settings/SettingsStores.h"
#include "ui/DialogResult.h"
#include "ui/OpenDialogTable.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace tarvik::test {

// The whole program on the headless host, with its data in a temporary home folder and the
// language files and pictures the build ships.
struct AppFixture : ::testing::Test {
    TempFolder temp;
    HeadlessInstanceRegistry registry;
    std::filesystem::path home = temp.Path() / "home";

    AppFixture()
    {
        ResetSettingsStores();
        ResetMacroStores();
        OpenDialogs().Clear();
    }

    std::unique_ptr<HeadlessPlatform> PlatformAt(const std::filesystem::path& userDataBase)
    {
        return std::make_unique<HeadlessPlatform>(registry, std::filesystem::path(TARVIK_RUNTIME_DIR), userDataBase);
    }

    // A screen whose size makes the program choose the UI scale (1.0, 1.5 or 2.0).
    static void SetScreenForScale(HeadlessWindowHost& host, float scale)
    {
        const Size screen = scale >= 2.0f ? Size{2560, 1700} : scale >= 1.5f ? Size{2000, 1300} : Size{1920, 1040};
        host.SetScreen(screen, Rect::FromXywh(0, 0, screen.width, screen.height), 96.0);
    }

    std::filesystem::path DataFolder() const { return home / kDataFolderName; }
    std::filesystem::path ConfigFile() const { return DataFolder() / "config" / "config.ini"; }

    void WriteStartMode(const std::u16string& needPassword)
    {
        std::filesystem::create_directories(DataFolder() / "config");
        Configuration configuration;
        configuration.SetDefaults(DataFolder());
        configuration.SetValue(ConfigKey::NeedPassword, needPassword);
        ASSERT_TRUE(WriteConfigurationFile(ConfigFile(), configuration));
    }

    // The progress bar after a pass that wrote to the mouse fills and closes by itself.
    static void ExpectProgressBar(HeadlessWindowHost& host)
    {
        host.ExpectModal([&host](WindowId) {
            for (int i = 0; i < 100 && host.ActiveModalRuns() > 0; ++i)
                host.Advance(10);
        });
    }

    // Starts the program on the platform and plays `whileRunning` inside its main loop, which then
    // ends (unless the script ended it already).
    static void Run(HeadlessPlatform& platform, const std::function<void(CTarvikDlg&)>& whileRunning)
    {
        HeadlessWindowHost& host = platform.Host();
        host.ExpectModal([&](WindowId window) {
            auto* dialog = dynamic_cast<CTarvikDlg*>(host.HandlerOf(window));
            ASSERT_NE(dialog, nullptr);
            whileRunning(*dialog);
            if (!host.QuitPosted())
                host.EndModal(window, DialogResult::Ok);
        });
        EXPECT_FALSE(CTarvikApp(platform).InitInstance());
        EXPECT_EQ(host.UnplayedModalScripts(), 0u);
    }
};

} // namespace tarvik::test
