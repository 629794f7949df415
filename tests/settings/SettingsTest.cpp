/*
 * Drives Settings start-up and profile-slot management against real files in a temporary folder.
 * The SettingsStart fixture creates data/config, writes config.ini with an editable list of lines
 * and the slot files default0.psf to default4.psf, and then calls LoadConfiguration on the data
 * folder. LoadConfiguration returns false when it has to write a configuration from defaults (a
 * fresh start or a rejected file) and true when it reads or repairs the existing one. Expected
 * file bytes come from fixtures in TARVIK_FIXTURE_DIR, with the data folder path substituted for a
 * placeholder. Further tests cover sensor changes, repair of the profile bookkeeping, damaged slot
 * files, import and export, deleting and adding slots, and the process-wide stores.
 */
#include "ConfigurationFile.h"
#include "ProfileFile.h"
#include "Settings.h"
#include "SettingsStores.h"
#include "SettingsTestSupport.h"
#include "platform/Log.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "textfile/TextCodec.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tarvik {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::Utf16File;
using test::WriteBytes;

// Fixture folder path supplied by the build through the TARVIK_FIXTURE_DIR macro.
const std::filesystem::path kFixtures = TARVIK_FIXTURE_DIR;

class SettingsStart : public testing::Test {
protected:
    SettingsStart()
    {
        // Files live under data/config, and LoadConfiguration is handed the data folder above it.
        std::filesystem::create_directories(ConfigFolder());
    }

    [[nodiscard]] std::filesystem::path DataFolder() const { return folder_.Path() / "data"; }
    [[nodiscard]] std::filesystem::path ConfigFolder() const { return DataFolder() / "config"; }
    [[nodiscard]] std::filesystem::path ConfigFile() const { return ConfigFolder() / "config.ini"; }
    [[nodiscard]] std::filesystem::path SlotFile(int slot) const
    {
        return ConfigFolder() / ("default" + std::to_string(slot) + ".psf");
    }

    // The default configuration for this test's data folder, with `edit` applied to its lines.
    void WriteConfig(const std::function<void(std::vector<std::u16string>&)>& edit = {})
    {
        // A header plus twelve pairs. Edits rely on these positions: 2 is Sensor, 3 PreST, 6
        // CurrentProfile, 7 ProfileShowCount, and 8 to 12 ProfileShowList0 to 4.
        std::vector<std::u16string> lines = {u"[Setting]",        u"NeedPassword=1",     u"Sensor=0x3325",
                                             u"PreST=0xCCDA",     u"Mac_ID=0xFFFFFFFF",  u"DataChange=0x1234",
                                             u"CurrentProfile=0", u"ProfileShowCount=3", u"ProfileShowList0=0",
                                             u"ProfileShowList1=1", u"ProfileShowList2=2", u"ProfileShowList3=3",
                                             u"ProfileShowList4=4"};
        for (int slot = 0; slot < kProfileSlotCount; ++slot)
            lines.push_back(u"ProfileSlot" + std::u16string(1, static_cast<char16_t>(u'0' + slot)) + u"URL="
                            + PathToText(SlotFile(slot)));
        // The edit runs on the list before it is joined, so it can replace, swap, truncate or
        // append lines.
        if (edit)
            edit(lines);
        std::u16string text;
        for (const std::u16string& line : lines)
            text += line + u"\n";
        WriteBytes(ConfigFile(), Utf16File(text));
    }

    // Five slot files whose profiles are recognisable by name and DPI levels.
    void WriteOwnProfiles()
    {
        for (int slot = 0; slot < kProfileSlotCount; ++slot)
            ASSERT_TRUE(WriteProfileFile(SlotFile(slot), OwnProfile(slot)));
    }

    // Starts from slot-0 defaults built by a scratch Settings with the same texts. The profile is
    // renamed "Own N" and all eight levels are set to 0x40 plus the slot, so slot 4 reads 0x44.
    // Both the name and the levels show whether a loaded profile came from the slot file or from
    // defaults.
    [[nodiscard]] ProfileSettings OwnProfile(int slot) const
    {
        Settings scratch(texts_);
        scratch.ResetProfileToDefaults(0, 0);
        ProfileSettings profile = *scratch.Profiles().Profile(0);
        SetProfileName(profile, u"Own " + std::u16string(1, static_cast<char16_t>(u'0' + slot)));
        profile.XYSetting.fill(static_cast<std::uint16_t>(0x40 + slot));
        return profile;
    }

    [[nodiscard]] std::u16string NameOf(const Settings& settings, int slot) const
    {
        return ProfileName(*settings.Profiles().Profile(slot));
    }

    // The fixture holds the placeholder @DATA@ in the same UTF-16 encoding as the file. Both the
    // placeholder and the data folder path are encoded with Utf16File, and their first two bytes
    // are dropped so they match text in the middle of the file. Every occurrence is replaced.
    [[nodiscard]] std::string ConfigFixtureBytes() const
    {
        std::string fixture = ReadBytes(kFixtures / "default-config.ini");
        const std::string placeholder = Utf16File(u"@DATA@").substr(2);
        const std::string data = Utf16File(PathToText(DataFolder())).substr(2);
        for (std::size_t at; (at = fixture.find(placeholder)) != std::string::npos;)
            fixture.replace(at, placeholder.size(), data);
        return fixture;
    }

    TempFolder folder_;
    UiTextTable texts_ = test::NamedTexts();
};

TEST_F(SettingsStart, AFreshStartWritesTheDefaultFilesAndASecondStartReadsThemUnchanged)
{
    Settings first(texts_);
    // A fresh start reports false because nothing was read, but it still writes the configuration
    // and all five slot files.
    EXPECT_FALSE(first.LoadConfiguration(DataFolder()));
    EXPECT_EQ(ReadBytes(ConfigFile()), ConfigFixtureBytes());
    EXPECT_EQ(ReadBytes(SlotFile(0)), ReadBytes(kFixtures / "default-profile.psf"));
    for (int slot = 1; slot < kProfileSlotCount; ++slot)
        EXPECT_TRUE(std::filesystem::exists(SlotFile(slot))) << slot;
    // Slot 4 gets its name from text 89 of NamedTexts.
    EXPECT_EQ(NameOf(first, 4), u"Profile 5");

    std::vector<std::string> written;
    for (int slot = 0; slot < kProfileSlotCount; ++slot)
        written.push_back(ReadBytes(SlotFile(slot)));

    Settings second(texts_);
    // The second start must accept every file the first one wrote and rewrite them byte for byte,
    // with equal profiles, pairs and sensor.
    EXPECT_TRUE(second.LoadConfiguration(DataFolder()));
    EXPECT_EQ(ReadBytes(ConfigFile()), ConfigFixtureBytes());
    for (int slot = 0; slot < kProfileSlotCount; ++slot) {
        EXPECT_EQ(ReadBytes(SlotFile(slot)), written[static_cast<std::size_t>(slot)]) << slot;
        EXPECT_EQ(*second.Profiles().Profile(slot), *first.Profiles().Profile(slot)) << slot;
    }
    EXPECT_EQ(second.Config().pairs, first.Config().pairs);
    EXPECT_EQ(second.SensorCode(), 0x3325);
}

TEST_F(SettingsStart, LinesInAnotherOrderAreStoredByPosition)
{
    WriteOwnProfiles();
    // After the swap, position 2 holds a CurrentProfile key with the value 2, and position 6 holds
    // the Sensor line.
    WriteConfig([](auto& lines) {
        std::swap(lines[2], lines[6]);
        lines[2] = u"CurrentProfile=2";
    });
    Settings settings(texts_);
    EXPECT_TRUE(settings.LoadConfiguration(DataFolder()));
    // Pairs are read by position, not by key. The second pair is taken as the sensor whatever its
    // key says, so SensorCode becomes 2 while pairs[1] keeps the CurrentProfile key.
    EXPECT_EQ(settings.Config().pairs[1], (TextPair{u"CurrentProfile", u"2"}));
    EXPECT_EQ(settings.SensorCode(), 2);
    // PreST no longer matches sensor 2, so the DPI group was reset (sensor 2 has no level table).
    EXPECT_EQ(settings.Config().Value(ConfigKey::PreST), u"0xFFFD");
    EXPECT_EQ(NameOf(settings, 3), u"Own 3");
    EXPECT_EQ(settings.Profiles().Profile(3)->DPIOffOnFlagValue, 0x3F);
}

// One pair beyond the expected set makes the whole configuration rejected. It is copied to
// config.ini.bad and replaced by the defaults. The default slot paths name the same files, so the
// own profiles still load, and the slot files are neither rewritten nor marked bad.
TEST_F(SettingsStart, AnEighteenthLineMeansDamageTheConfigurationReturnsToDefaultsAndTheProfilesStay)
{
    WriteOwnProfiles();
    WriteConfig([](auto& lines) { lines.push_back(u"Extra=1"); });
    const std::string damaged = ReadBytes(ConfigFile());
    const std::string slotFile = ReadBytes(SlotFile(2));
    Settings settings(texts_);
    EXPECT_FALSE(settings.LoadConfiguration(DataFolder()));
    EXPECT_EQ(ReadBytes(ConfigFile()), ConfigFixtureBytes());
    EXPECT_EQ(ReadBytes(ConfigFolder() / "config.ini.bad"), damaged);
    for (int slot = 0; slot < kProfileSlotCount; ++slot)
        EXPECT_EQ(NameOf(settings, slot), OwnProfile(slot).general[0].value) << slot;
    EXPECT_EQ(ReadBytes(SlotFile(2)), slotFile);
    EXPECT_FALSE(std::filesystem::exists(ConfigFolder() / "default2.psf.bad"));
}

TEST_F(SettingsStart, ARejectedFileIsLoggedWithItsReasonButNotItsContents)
{
    WriteOwnProfiles();
    WriteConfig([](auto& lines) { lines[3] = u"my secret password"; });
    WriteBytes(SlotFile(1), Utf16File(u"[Setting]\nProfileName=another secret\n"));
    std::string log;
    // The previous output is restored right after loading, before any expectation can fail.
    LogOutput previous = SetLogOutput({[&log](std::string_view line) { log += line; }, true});
    Settings settings(texts_);
    EXPECT_FALSE(settings.LoadConfiguration(DataFolder()));
    SetLogOutput(std::move(previous));

    EXPECT_NE(log.find("configuration file rejected: " + ConfigFile().string() + ": line 4 is not key=value"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("profile file rejected: " + SlotFile(1).string() + ": the file ends before line 3"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("secret"), std::string::npos) << log;
}

// A file holding only the header is accepted. Every pair takes its default, the completed file
// equals the fixture, and nothing is moved to config.ini.bad.
TEST_F(SettingsStart, AHeaderOnlyFileIsCompletedWithTheDefaultPairsAndWritten)
{
    WriteOwnProfiles();
    WriteBytes(ConfigFile(), Utf16File(u"[Setting]\n"));
    Settings settings(texts_);
    EXPECT_TRUE(settings.LoadConfiguration(DataFolder()));
    EXPECT_EQ(settings.SensorCode(), 0x3325);
    EXPECT_EQ(settings.Config().Value(ConfigKey::PreST), u"0xCCDA");
    EXPECT_EQ(settings.Config().Value(ConfigKey::NeedPassword), u"1");
    EXPECT_EQ(settings.ProfileShowCount(), 3);
    EXPECT_EQ(NameOf(settings, 1), u"Own 1");
    // The sensor matches the profiles' DPI defaults: the levels read from the file stay.
    EXPECT_EQ(settings.Profiles().Profile(1)->XYSetting[0], 0x41);
    EXPECT_EQ(ReadBytes(ConfigFile()), ConfigFixtureBytes());
    EXPECT_FALSE(std::filesystem::exists(ConfigFolder() / "config.ini.bad"));
}

// Truncation keeps the header and the first eight pairs, through ProfileShowList0. The value read
// for CurrentProfile survives, the missing pairs come from SetDefaults, and the completed file is
// what the next start reads.
TEST_F(SettingsStart, AShortFileKeepsWhatItSaysGetsTheRestFromTheDefaultsAndIsReadByTheNextStart)
{
    WriteOwnProfiles();
    WriteConfig([](auto& lines) {
        lines[6] = u"CurrentProfile=2";
        lines.resize(9); // up to ProfileShowList0
    });
    Settings settings(texts_);
    EXPECT_TRUE(settings.LoadConfiguration(DataFolder()));
    EXPECT_EQ(settings.CurrentProfileSlot(), 2);

    Configuration onDisk;
    ASSERT_TRUE(ReadConfigurationFile(ConfigFile(), onDisk));
    Configuration expected;
    expected.SetDefaults(DataFolder());
    expected.SetDecimal(ConfigKey::CurrentProfile, 2);
    EXPECT_EQ(onDisk.pairs, expected.pairs);

    Settings again(texts_);
    EXPECT_TRUE(again.LoadConfiguration(DataFolder()));
    EXPECT_EQ(again.Config().pairs, expected.pairs);
    for (int slot = 0; slot < kProfileSlotCount; ++slot)
        EXPECT_EQ(NameOf(again, slot), OwnProfile(slot).general[0].value) << slot;
}

// A ProfileSlot1URL pointing outside the config folder is replaced by the slot's own file, and the
// configuration is written back as the fixture. Saving afterwards leaves the outside file's bytes
// untouched, which shows the replaced path is the one used.
TEST_F(SettingsStart, AnUntrustedSlotPathIsReplacedAndTheConfigurationRewritten)
{
    WriteOwnProfiles();
    const auto outside = folder_.Path() / "outside.psf";
    ASSERT_TRUE(WriteProfileFile(outside, OwnProfile(4)));
    const std::string outsideBytes = ReadBytes(outside);
    WriteConfig([&](auto& lines) { lines[14] = u"ProfileSlot1URL=" + PathToText(outside); });
    Settings settings(texts_);
    EXPECT_TRUE(settings.LoadConfiguration(DataFolder()));
    EXPECT_EQ(settings.ProfilePath(1), SlotFile(1));
    EXPECT_EQ(NameOf(settings, 1), u"Own 1");
    EXPECT_EQ(ReadBytes(ConfigFile()), ConfigFixtureBytes());
    ASSERT_TRUE(settings.SaveAllProfiles());
    EXPECT_EQ(ReadBytes(outside), outsideBytes);
}

TEST_F(SettingsStart, AMatchingPreStKeepsTheProfilesDpiLevels)
{
    WriteOwnProfiles();
    WriteConfig();
    Settings settings(texts_);
    EXPECT_TRUE(settings.LoadConfiguration(DataFolder()));
    // 0x44 is OwnProfile(4)'s level, so the file's levels were kept.
    EXPECT_EQ(settings.Profiles().Profile(4)->XYSetting[0], 0x44);
    EXPECT_EQ(settings.Config().Value(ConfigKey::PreST), u"0xCCDA");
}

// A sensor code other than the default's gives a new PreST and resets the DPI group of all five
// profiles, which then all read 0x63 at level 4. The names stay, and both the slot files and the
// configuration are rewritten with the new values.
TEST_F(SettingsStart, ANewSensorResetsTheDpiGroupOfEveryProfileAndRecordsIt)
{
    WriteOwnProfiles();
    WriteConfig([](auto& lines) { lines[2] = u"Sensor=0x3395"; });
    Settings settings(texts_);
    EXPECT_TRUE(settings.LoadConfiguration(DataFolder()));
    EXPECT_EQ(settings.Config().Value(ConfigKey::PreST), u"0xCC6A");
    for (int slot = 0; slot < kProfileSlotCount; ++slot) {
        EXPECT_EQ(settings.Profiles().Profile(slot)->XYSetting[4], 0x63) << slot;
        EXPECT_EQ(NameOf(settings, slot).substr(0, 3), u"Own") << slot;
        ProfileSettings onDisk;
        ASSERT_TRUE(ReadProfileFile(SlotFile(slot), onDisk));
        EXPECT_EQ(onDisk.XYSetting[4], 0x63) << slot;
    }
    Configuration onDisk;
    ASSERT_TRUE(ReadConfigurationFile(ConfigFile(), onDisk));
    EXPECT_EQ(onDisk.Value(ConfigKey::PreST), u"0xCC6A");
}

// ChangeSensor updates Sensor and PreST and applies the table once. A second call with the same
// code leaves the hand-set 0x22 in place.
TEST_F(SettingsStart, AReportedSensorChangeIsStoredAndAppliedOnce)
{
    WriteOwnProfiles();
    WriteConfig();
    Settings settings(texts_);
    ASSERT_TRUE(settings.LoadConfiguration(DataFolder()));
    settings.ChangeSensor(0x3212);
    EXPECT_EQ(settings.Config().Value(ConfigKey::Sensor), u"0x3212");
    EXPECT_EQ(settings.Config().Value(ConfigKey::PreST), u"0xCDED");
    EXPECT_EQ(settings.Profiles().Profile(0)->XYSetting[1], 0x0A);
    settings.Profiles().Profile(0)->XYSetting[1] = 0x22;
    settings.ChangeSensor(0x3212);
    EXPECT_EQ(settings.Profiles().Profile(0)->XYSetting[1], 0x22);
}

// lines replaces configuration lines by position, and the other fields are the expected repaired
// bookkeeping.
struct RepairCase {
    const char* name;
    std::vector<std::pair<std::size_t, std::u16string>> lines; // line index, new line
    int currentProfile;
    int showCount;
    std::array<int, 5> showList;
};

// Adds parameters to the file fixture, so each case gets its own temporary folder.
class ConfigurationRepair : public SettingsStart, public testing::WithParamInterface<RepairCase> {};

TEST_P(ConfigurationRepair, BrokenProfileBookkeepingIsRepairedAndTheProfilesKept)
{
    WriteOwnProfiles();
    WriteConfig([](auto& lines) {
        for (const auto& [index, line] : GetParam().lines)
            lines[index] = line;
    });
    Settings settings(texts_);
    EXPECT_TRUE(settings.LoadConfiguration(DataFolder()));
    EXPECT_EQ(settings.CurrentProfileSlot(), GetParam().currentProfile);
    EXPECT_EQ(settings.ProfileShowCount(), GetParam().showCount);
    for (int position = 0; position < kProfileSlotCount; ++position)
        EXPECT_EQ(settings.ProfileShowList(position), GetParam().showList[static_cast<std::size_t>(position)]);
    for (int slot = 0; slot < kProfileSlotCount; ++slot)
        EXPECT_EQ(NameOf(settings, slot), OwnProfile(slot).general[0].value);

    Configuration onDisk;
    ASSERT_TRUE(ReadConfigurationFile(ConfigFile(), onDisk));
    EXPECT_EQ(onDisk.Decimal(ConfigKey::CurrentProfile), GetParam().currentProfile);
    EXPECT_EQ(onDisk.Decimal(ConfigKey::ProfileShowCount), GetParam().showCount);
    for (int position = 0; position < kProfileSlotCount; ++position)
        EXPECT_EQ(onDisk.ProfileShowList(position), GetParam().showList[static_cast<std::size_t>(position)]);
}

// CurrentProfile outside 0 to 4 becomes 0, and ProfileShowCount is clamped to 1 to 5. In the show
// list 3, 3, 9, 1, x, the first 3 and the 1 are kept, the duplicate, the 9 and the x are dropped,
// and the missing slots 0, 2, 4 follow in ascending order, giving 3, 1, 0, 2, 4.
INSTANTIATE_TEST_SUITE_P(
    Files, ConfigurationRepair,
    testing::Values(
        RepairCase{"CurrentProfileTooHigh", {{6, u"CurrentProfile=7"}}, 0, 3, {0, 1, 2, 3, 4}},
        RepairCase{"CurrentProfileNegative", {{6, u"CurrentProfile=-1"}}, 0, 3, {0, 1, 2, 3, 4}},
        RepairCase{"CurrentProfileValidIsKept", {{6, u"CurrentProfile=4"}}, 4, 3, {0, 1, 2, 3, 4}},
        RepairCase{"ShowCountZero", {{7, u"ProfileShowCount=0"}}, 0, 1, {0, 1, 2, 3, 4}},
        RepairCase{"ShowCountTooHigh", {{7, u"ProfileShowCount=9"}}, 0, 5, {0, 1, 2, 3, 4}},
        RepairCase{"ListWithDuplicateAndStranger",
                   {{8, u"ProfileShowList0=3"}, {9, u"ProfileShowList1=3"}, {10, u"ProfileShowList2=9"},
                    {11, u"ProfileShowList3=1"}, {12, u"ProfileShowList4=x"}},
                   0, 3, {3, 1, 0, 2, 4}},
        RepairCase{"ReorderedPermutationIsKept",
                   {{8, u"ProfileShowList0=4"}, {9, u"ProfileShowList1=2"}, {10, u"ProfileShowList2=0"},
                    {11, u"ProfileShowList3=3"}, {12, u"ProfileShowList4=1"}},
                   0, 3, {4, 2, 0, 3, 1}}),
    [](const testing::TestParamInfo<RepairCase>& info) { return info.param.name; });

// The two-line slot file is rejected. Slot 2 returns to defaults named by text 87, is rewritten to
// default2.psf, and the old bytes are kept as default2.psf.bad. Other slots are untouched.
TEST_F(SettingsStart, ADamagedSlotFileReturnsThatSlotToDefaultsAndRewritesIt)
{
    WriteOwnProfiles();
    WriteConfig();
    WriteBytes(SlotFile(2), Utf16File(u"[Setting]\nProfileName=Half\n"));
    Settings settings(texts_);
    EXPECT_TRUE(settings.LoadConfiguration(DataFolder()));
    EXPECT_EQ(NameOf(settings, 2), u"Profile 3");
    EXPECT_EQ(NameOf(settings, 1), u"Own 1");
    ProfileSettings onDisk;
    ASSERT_TRUE(ReadProfileFile(SlotFile(2), onDisk));
    EXPECT_EQ(onDisk, *settings.Profiles().Profile(2));
    EXPECT_EQ(ReadBytes(ConfigFolder() / "default2.psf.bad"), Utf16File(u"[Setting]\nProfileName=Half\n"));
}

// "[setting]" with a lowercase s is rejected. Slot 1 falls back to defaults and its own slot file
// is rewritten, while the damaged file keeps its bytes.
TEST_F(SettingsStart, LoadingADamagedOtherFileRewritesTheSlotsOwnFileNotTheDamagedOne)
{
    WriteOwnProfiles();
    WriteConfig();
    Settings settings(texts_);
    ASSERT_TRUE(settings.LoadConfiguration(DataFolder()));
    const auto damaged = folder_.Path() / "damaged.psf";
    WriteBytes(damaged, Utf16File(u"[setting]\n"));
    EXPECT_FALSE(settings.LoadProfile(1, damaged));
    EXPECT_EQ(NameOf(settings, 1), u"Profile 2");
    EXPECT_EQ(ReadBytes(damaged), Utf16File(u"[setting]\n"));
    ProfileSettings onDisk;
    ASSERT_TRUE(ReadProfileFile(SlotFile(1), onDisk));
    EXPECT_EQ(ProfileName(onDisk), u"Profile 2");
}

// A damaged file and a missing file each make ImportProfile return false, with the slot unchanged
// in memory and on disk.
TEST_F(SettingsStart, AFailedImportChangesNothingInMemoryOrOnDisk)
{
    WriteOwnProfiles();
    WriteConfig();
    Settings settings(texts_);
    ASSERT_TRUE(settings.LoadConfiguration(DataFolder()));
    const ProfileSettings before = *settings.Profiles().Profile(1);
    const std::string slotFileBefore = ReadBytes(SlotFile(1));
    const auto damaged = folder_.Path() / "damaged.psf";
    WriteBytes(damaged, Utf16File(u"[Setting]\nProfileName=Half\n"));

    EXPECT_FALSE(settings.ImportProfile(1, damaged));
    EXPECT_FALSE(settings.ImportProfile(1, folder_.Path() / "missing.psf"));
    EXPECT_EQ(*settings.Profiles().Profile(1), before);
    EXPECT_EQ(ReadBytes(SlotFile(1)), slotFileBefore);
}

TEST_F(SettingsStart, ASuccessfulImportReplacesTheSlotsProfile)
{
    WriteOwnProfiles();
    WriteConfig();
    Settings settings(texts_);
    ASSERT_TRUE(settings.LoadConfiguration(DataFolder()));
    const auto exported = folder_.Path() / "exported.psf";
    // SaveProfile writes slot 4 to any given path, which then serves as the import source.
    ASSERT_TRUE(settings.SaveProfile(4, exported));
    EXPECT_TRUE(settings.ImportProfile(0, exported));
    EXPECT_EQ(NameOf(settings, 0), u"Own 4");
}

TEST_F(SettingsStart, SaveConfigurationRecordsTheCurrentProfile)
{
    Settings settings(texts_);
    (void)settings.LoadConfiguration(DataFolder());
    ASSERT_TRUE(settings.SetCurrentProfileSlot(2));
    // Slots run from 0 to 4, so 5 is refused.
    EXPECT_FALSE(settings.SetCurrentProfileSlot(5));
    ASSERT_TRUE(settings.SaveConfiguration());
    Settings again(texts_);
    EXPECT_TRUE(again.LoadConfiguration(DataFolder()));
    EXPECT_EQ(again.CurrentProfileSlot(), 2);
}

// Every test starts from a fresh start: current slot 0, three shown profiles, and the show list 0
// to 4.
class ProfileSlots : public SettingsStart {
protected:
    ProfileSlots() { (void)settings_.LoadConfiguration(DataFolder()); }

    // Reads all five positions, including those past ProfileShowCount.
    std::vector<int> ShowList() const
    {
        std::vector<int> list;
        for (int position = 0; position < kProfileSlotCount; ++position)
            list.push_back(settings_.ProfileShowList(position));
        return list;
    }

    Settings settings_{texts_};
};

TEST_F(ProfileSlots, DeletingTheMiddleProfileKeepsTheOrderOfTheOthers)
{
    ASSERT_TRUE(settings_.DeleteProfile(1));
    EXPECT_EQ(settings_.ProfileShowCount(), 2);
    // The deleted slot moves behind the unused ones, and the others keep their order: 0, 2, 3, 4,
    // 1.
    EXPECT_EQ(ShowList(), (std::vector<int>{0, 2, 3, 4, 1}));
}

TEST_F(ProfileSlots, TheCurrentAnUnusedOrTheLastProfileCannotBeDeleted)
{
    // Slot 0 is current, slot 4 is not shown, and slot 7 does not exist.
    EXPECT_FALSE(settings_.DeleteProfile(0));
    EXPECT_FALSE(settings_.DeleteProfile(4));
    EXPECT_FALSE(settings_.DeleteProfile(7));
    ASSERT_TRUE(settings_.DeleteProfile(1));
    ASSERT_TRUE(settings_.DeleteProfile(2));
    ASSERT_TRUE(settings_.SetCurrentProfileSlot(3));
    // After two deletions only slot 0 is shown, so even with the current slot moved it cannot be
    // deleted.
    EXPECT_FALSE(settings_.DeleteProfile(0)) << "the last profile in use";
    EXPECT_EQ(settings_.ProfileShowCount(), 1);
}

TEST_F(ProfileSlots, AddingTakesTheFirstFreeSlotResetsItAndNamesIt)
{
    // The marker level shows whether AddProfile resets the slot it takes.
    settings_.Profiles().Profile(3)->XYSetting[0] = 0x77;
    const std::optional<int> slot = settings_.AddProfile(u"Sniper");
    // 3 is the first slot not shown, and its level returns to the default 0x06.
    ASSERT_EQ(slot, 3);
    EXPECT_EQ(settings_.ProfileShowCount(), 4);
    EXPECT_EQ(NameOf(settings_, 3), u"Sniper");
    EXPECT_EQ(settings_.Profiles().Profile(3)->XYSetting[0], 0x06);
}

TEST_F(ProfileSlots, AddingIsRefusedWithAnEmptyNameOrWhenAllFiveAreInUse)
{
    // An empty name is refused. From three shown, two adds reach five and a sixth is refused.
    EXPECT_FALSE(settings_.AddProfile(u""));
    EXPECT_TRUE(settings_.AddProfile(u"Four"));
    EXPECT_TRUE(settings_.AddProfile(u"Five"));
    EXPECT_FALSE(settings_.AddProfile(u"Six"));
    EXPECT_EQ(settings_.ProfileShowCount(), 5);
}

} // namespace
} // namespace tarvik

namespace tarvik {
namespace {

// TheSettings names profiles from TheUiTexts, so text 86 becomes slot 1's name.
// ResetSettingsStores empties both stores, leaving an empty data folder and empty names for the
// tests that follow.
TEST(SettingsStores, TheProcessWideSettingsTakeTheirNamesFromTheProcessWideTextsAndReset)
{
    TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "config");
    TheUiTexts().SetText(86, u"Second");
    (void)TheSettings().LoadConfiguration(folder.Path());
    EXPECT_EQ(ProfileName(*TheSettings().Profiles().Profile(1)), u"Second");
    EXPECT_EQ(UiText(86), u"Second");

    ResetSettingsStores();
    EXPECT_EQ(UiText(86), u"");
    EXPECT_TRUE(TheSettings().DataFolder().empty());
    EXPECT_EQ(ProfileName(*TheSettings().Profiles().Profile(1)), u"");
}

} // namespace
} // namespace tarvik
