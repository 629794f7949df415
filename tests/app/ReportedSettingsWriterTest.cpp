/*
 * Checks how ReportedSettingsWriter carries what the device reports into a Settings store loaded
 * from a fresh temporary data folder. The current sensor is read from the settings. A different
 * reported sensor is written to the configuration, resets every profile's DPI group to that
 * sensor's defaults, and is saved so that a freshly loaded Settings sees it. A reported DPI level
 * or polling rate changes only the current profile in memory and leaves every file on disk
 * untouched.
 */
#include "app/ReportedSettingsWriter.h"

#include "settings/Settings.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>

namespace tarvik {
namespace {

// A settings store started on a fresh data folder (sensor 0x3325, the default profiles written),
// and the writer the device status reports to.
class ReportedSettingsWriterTest : public testing::Test {
protected:
    // The config folder must exist before loading; the result is ignored because a fresh folder is
    // expected to fall back to defaults.
    ReportedSettingsWriterTest()
    {
        std::filesystem::create_directories(folder.Path() / "config");
        (void)settings.LoadConfiguration(folder.Path());
    }

    // Puts a recognisable value into every profile's DPI group, so a later reset visibly replaces
    // it.
    void MarkEveryProfile(std::uint16_t level)
    {
        for (ProfileSettings& profile : settings.Profiles()) {
            profile.XYSetting.fill(level);
            profile.DPIOffOnFlagValue = 0x01;
        }
    }

    // Every file below the data folder with its bytes.
    [[nodiscard]] std::map<std::filesystem::path, std::string> FilesOnDisk() const
    {
        // Maps each path to its bytes, so a before-and-after comparison catches any written, added
        // or removed file.
        std::map<std::filesystem::path, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
            if (entry.is_regular_file())
                files[entry.path()] = test::ReadBytes(entry.path());
        return files;
    }

    test::TempFolder folder;
    UiTextTable texts;
    Settings settings{texts};
    // Declared after settings, so the store it is given already exists.
    ReportedSettingsWriter writer{settings};
};

TEST_F(ReportedSettingsWriterTest, TheCurrentSensorIsTheOneTheSettingsHold)
{
    EXPECT_EQ(writer.CurrentSensorCode(), 0x3325);

    settings.ChangeSensor(0x3360);

    EXPECT_EQ(writer.CurrentSensorCode(), 0x3360);
}

TEST_F(ReportedSettingsWriterTest, AnotherSensorIsStoredInTheConfiguration)
{
    writer.OtherSensorReported(0x3389);

    EXPECT_EQ(settings.SensorCode(), 0x3389);
    EXPECT_EQ(writer.CurrentSensorCode(), 0x3389);
    EXPECT_EQ(settings.Config().Value(ConfigKey::Sensor), u"0x3389");
    EXPECT_EQ(settings.Config().Value(ConfigKey::PreST), u"0xCC76");
}

TEST_F(ReportedSettingsWriterTest, AnotherSensorResetsTheDpiGroupOfEveryProfileAndPersistsIt)
{
    MarkEveryProfile(0x40);

    writer.OtherSensorReported(0x3395);

    // Expected defaults for this sensor; mask 0x3F enables the first six levels.
    const std::array<std::uint16_t, 8> defaults3395 = {0x07, 0x0F, 0x1F, 0x3F, 0x63, 0x63, 0x63, 0x63};
    for (const ProfileSettings& profile : settings.Profiles()) {
        EXPECT_EQ(profile.XYSetting, defaults3395);
        EXPECT_EQ(profile.DPIOffOnFlagValue, 0x3F);
    }

    // A second store loaded from the same folder proves that the reset and the sensor reached
    // disk.
    Settings reloaded(texts);
    (void)reloaded.LoadConfiguration(folder.Path());
    EXPECT_EQ(reloaded.SensorCode(), 0x3395);
    for (const ProfileSettings& profile : reloaded.Profiles()) {
        EXPECT_EQ(profile.XYSetting, defaults3395);
        EXPECT_EQ(profile.DPIOffOnFlagValue, 0x3F);
    }
}

TEST_F(ReportedSettingsWriterTest, TheDpiLevelAndPollingRateReachOnlyTheCurrentProfileAndNotTheDisk)
{
    ASSERT_TRUE(settings.SetCurrentProfileSlot(2));
    const std::map<std::filesystem::path, std::string> filesBefore = FilesOnDisk();
    // A whole copy of the store from before the reports, to compare each untouched slot against.
    ProfileStore others = settings.Profiles();

    writer.DpiLevelReported(5);
    writer.PollingRateReported(1, u"250Hz");

    const ProfileSettings& profile = settings.CurrentProfile();
    EXPECT_EQ(profile.CurrentDPILevelValue, 5);
    EXPECT_EQ(profile.PollingRateValue, (ThreeBytes{1, 0, 0}));
    EXPECT_EQ(profile.PollingRateName, u"250Hz");
    for (int slot = 0; slot < kProfileSlotCount; ++slot) {
        if (slot == 2)
            continue;
        EXPECT_EQ(*settings.Profiles().Profile(slot), *others.Profile(slot)) << slot;
    }
    // Reports change memory only; no file under the data folder is written.
    EXPECT_EQ(FilesOnDisk(), filesBefore);
}

} // namespace
} // namespace tarvik
