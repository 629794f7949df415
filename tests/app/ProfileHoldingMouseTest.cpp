/*
 * Checks that when the mouse already holds the current profile, starting the program sends it no
 * settings frames, and that the first press of the mouse's DPI button moves on from the profile's
 * stored level while leaving its polling rate alone. Each case clears the settings and macro
 * stores, starts from its own data folder, and for a saved profile writes slot 0's file before the
 * platform is built so that start-up loads it. A virtual mouse sits behind a ProfileHoldingMouse
 * transport, and the dialog is driven inside Run.
 */
#include "AppFixture.h"

#include "app/COSDDialog.h"
#include "app/ProfileHoldingMouse.h"
#include "device/virtual/VirtualMouse.h"
#include "settings/ProfileFile.h"

#include <optional>
#include <string>

namespace tarvik {
namespace {

// The demo's mouse on its cable, started with a data folder whose current profile (slot 0) is
// given, or with a new data folder (whose defaults are 500 Hz and the second of six levels).
struct ProfileHoldingMouseTest : test::AppFixture {
    struct Profile {
        std::uint8_t dpiMask;
        std::uint8_t dpiOrdinal; // among the enabled levels
        std::uint8_t pollingIndex;
    };

    // Builds a whole profile from slot 0's defaults in a throwaway Settings, then overrides only
    // the DPI mask, the level ordinal and the polling index, so every other field keeps its
    // default.
    static ProfileSettings ProfileWith(const Profile& wanted)
    {
        UiTextTable texts;
        Settings scratch(texts);
        scratch.ResetProfileToDefaults(0, 0);
        ProfileSettings profile = *scratch.Profiles().Profile(0);
        profile.DPIOffOnFlagValue = wanted.dpiMask;
        profile.CurrentDPILevelValue = wanted.dpiOrdinal;
        // The rate index goes in the first byte only, and the other two bytes are zeroed.
        profile.PollingRateValue = {wanted.pollingIndex, 0, 0};
        return profile;
    }

    // Everything the mouse received that is not a status query.
    static std::vector<std::uint8_t> SettingsFramesReceived(const VirtualMouse& mouse)
    {
        // Keeps each frame's command byte in the order it was received, leaving out status
        // queries.
        std::vector<std::uint8_t> codes;
        for (const ReceivedFrame& frame : mouse.Frames())
            if (frame.bytes[Frame::kCommandAt] != Command::kStatusQuery)
                codes.push_back(frame.bytes[Frame::kCommandAt]);
        return codes;
    }
};

TEST_F(ProfileHoldingMouseTest, TheFirstDpiButtonPressMovesOnFromTheProfilesLevelAndKeepsItsRate)
{
    // Worked example: mask 0x2D is binary 101101, so bits 0, 2, 3 and 5 are set and four levels
    // are enabled. Ordinal 2 is the third of them, so a press gives 3, and ordinal 3 is the last,
    // so a press wraps to 0. Mask 0x41 enables two levels, so ordinal 0 moves to 1.
    struct Case {
        const char* name;
        std::optional<Profile> saved; // none: the first start
        int ordinalAfterPress;
        std::u16string pollingShown;
    } const cases[] = {
        {"500 Hz, the third of levels 1, 3, 4, 6", Profile{0x2D, 2, 2}, 3, u"500Hz"},
        {"125 Hz, the last enabled level wraps round", Profile{0x2D, 3, 0}, 0, u"125Hz"},
        {"250 Hz, the first of two levels", Profile{0x41, 0, 1}, 1, u"250Hz"},
        {"first start: 500 Hz, the second of six levels", std::nullopt, 2, u"500Hz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both stores are cleared and each case gets a subfolder named after it, so no case sees
        // another's files or cached settings.
        ResetSettingsStores();
        ResetMacroStores();
        home = temp.Path() / c.name;
        WriteStartMode(u"0");
        if (c.saved) {
            ASSERT_TRUE(WriteProfileFile(DataFolder() / "config" / "default0.psf", ProfileWith(*c.saved)));
        }
        std::unique_ptr<HeadlessPlatform> platform = PlatformAt(home);
        HeadlessWindowHost& host = platform->Host();
        host.SetScreen({1920, 1040}, {0, 0, 1920, 1040}, 96);
        VirtualMouse mouse(host);
        ProfileHoldingMouse transport(mouse);
        platform->SetHidTransport(transport);
        mouse.Plug(DeviceIdentity::Cable);

        Run(*platform, [&](CTarvikDlg& dialog) {
            // Gives the start-up exchange virtual time to run; only status queries may reach the
            // mouse during it.
            host.Advance(100);
            EXPECT_EQ(SettingsFramesReceived(mouse), std::vector<std::uint8_t>{}) << "the mouse held it all";
            // Taken by value, because after is a reference to the same current profile and would
            // otherwise show the changed rate.
            const ProfileSettings before = TheSettings().CurrentProfile();

            mouse.PressDpiButton();
            // The press reaches the window as posted work, so the test waits for it and then
            // processes it before reading the results.
            ASSERT_TRUE(host.WaitForPosted(5000));
            host.ProcessPending();
            const ProfileSettings& after = TheSettings().CurrentProfile();
            EXPECT_EQ(dialog.WorkingDpiLevel(), c.ordinalAfterPress);
            EXPECT_EQ(after.CurrentDPILevelValue, c.ordinalAfterPress);
            EXPECT_EQ(after.PollingRateValue[0], before.PollingRateValue[0]);
            ASSERT_NE(dialog.OnScreenDisplay(), nullptr);
            EXPECT_EQ(dialog.OnScreenDisplay()->Texts().polling, c.pollingShown);
        });
    }
}

} // namespace
} // namespace tarvik
