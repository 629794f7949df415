/*
 * Starts the whole program on a data folder damaged beforehand and checks what it leaves on disk.
 * Profiles that read stay byte for byte, and unreadable files are kept under .bad names while
 * their slots start over. The configuration comes out whole, and nothing under the outside folder
 * changes. Each case starts twice, so a repair that does not hold shows up on the second start.
 * Further tests check folder and file permissions, leftover temporary files, a slot with no room
 * for a copy, and files that are links.
 */
#include "AppFixture.h"

#include "dialogs/CAttentionDlg.h"
#include "macros/MacroLibraryFile.h"
#include "macros/MacroStores.h"
#include "settings/ProfileFile.h"
#include "textfile/AtomicFileWriter.h"
#include "textfile/BadCopy.h"
#include "textfile/TextCodec.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tarvik {
namespace {

namespace fs = std::filesystem;

// Two bytes per UTF-16 unit, low byte first: u"A" gives 0x41 then 0x00. No byte order mark is
// added; Utf16File puts FF FE in front for that.
std::string Utf16(std::u16string_view text)
{
    std::string bytes;
    for (char16_t unit : text) {
        bytes += char(unit & 0xFF);
        bytes += char(unit >> 8);
    }
    return bytes;
}

std::string Utf16File(std::u16string_view text) { return "\xFF\xFE" + Utf16(text); }

// Replaces the whole content with exactly these bytes; binary mode keeps line ends untranslated.
void WriteBytes(const fs::path& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

// The whole file as raw bytes; a path that cannot be opened gives an empty string.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What lies below a folder, entry by entry, without following links: enough to tell that nothing
// was written, replaced or added there.
std::map<std::string, std::string> Snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> entries;
    std::error_code error;
    // Errors end the walk instead of throwing, so a folder that cannot be listed yields what was
    // gathered up to then.
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const fs::path& path = it->path();
        const std::string name = fs::relative(path, folder).string();
        // symlink_status looks at the entry itself, so a link is recorded by its target text and
        // never opened. A FIFO is only noted, because reading one with no writer would block.
        const fs::file_status status = fs::symlink_status(path);
        if (fs::is_symlink(status))
            entries[name] = "link to " + fs::read_symlink(path).string();
        else if (fs::is_directory(status))
            entries[name] = "folder";
        else if (fs::is_fifo(status))
            entries[name] = "fifo";
        else
            entries[name] = "file " + ReadBytes(path);
    }
    return entries;
}

// One start of the program with damaged, missing or hostile things in its data folder.
struct DamagedStart : test::AppFixture {
    // A folder beside home that the program has no reason to touch. Cases put link targets and
    // foreign files there, and Snapshot compares it before and after each start.
    fs::path outside = temp.Path() / "outside";

    fs::path Config() const { return DataFolder() / "config"; }
    fs::path SlotFile(int slot) const { return Config() / ("default" + std::to_string(slot) + ".psf"); }
    fs::path LibraryFile() const { return Config() / "MacroLibraryFile.mlf"; }

    // A default profile from a scratch Settings, named 'Own N'. A slot that kept the user's file
    // can then be told by name from one that started over. OwnProfile(9) gives 'Own 9', a name
    // that no real slot uses.
    static ProfileSettings OwnProfile(int slot)
    {
        UiTextTable texts;
        Settings scratch(texts);
        scratch.ResetProfileToDefaults(0, 0);
        ProfileSettings profile = *scratch.Profiles().Profile(0);
        SetProfileName(profile, u"Own " + std::u16string(1, char16_t(u'0' + slot)));
        return profile;
    }

    // The user's own settings, all intact: a configuration, five profiles, a macro library.
    void WriteOwnData()
    {
        // Created here so that every damage function can put files in it.
        fs::create_directories(outside);
        // A valid configuration with default values and password mode 1, written before the
        // profiles and library.
        WriteStartMode(u"1");
        for (int slot = 0; slot < kProfileSlotCount; ++slot)
            ASSERT_TRUE(WriteProfileFile(SlotFile(slot), OwnProfile(slot)));
        MacroLibrary library;
        MacroItemLocation location;
        ASSERT_EQ(library.AddMacro(u"Mine", location), AddResult::Added);
        ASSERT_TRUE(SaveLibrary(LibraryFile(), library, MacroItemLocation{}));
    }

    // Clears the global settings and macro stores, so each start reads from disk instead of
    // reusing what the last start left in memory.
    void Start()
    {
        ResetSettingsStores();
        ResetMacroStores();
        auto platform = PlatformAt(home);
        Run(*platform, [](CTarvikDlg&) {});
    }

    // Any name that contains .bad, so numbered copies such as default3.psf.bad.1 count too.
    std::set<std::string> BadCopies() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(Config()))
            if (entry.path().filename().string().find(".bad") != std::string::npos)
                names.insert(entry.path().filename().string());
        return names;
    }
};

// One way the data folder is damaged and what a start must leave. An empty resetSlots means every
// profile keeps its own file; an empty badCopies means nothing is set aside.
struct DamageCase {
    const char* name;
    std::function<void(DamagedStart&)> damage;
    std::set<int> resetSlots;        // the profiles that cannot be read and start over
    std::set<std::string> badCopies; // what is kept beside the files written over
};

std::string ConfigText(const fs::path& data, std::u16string_view lineEnd)
{
    Configuration configuration;
    configuration.SetDefaults(data);
    std::u16string text = u"[Setting]";
    text += lineEnd;
    for (const TextPair& pair : configuration.pairs)
        text += pair.key + u"=" + pair.value + std::u16string(lineEnd);
    return Utf16(text);
}

// Writes a default configuration whose only change is one slot's path text. The slot keys follow
// ProfileSlot0URL in order, so slot 3 is the fourth key from there.
void SetSlotValue(DamagedStart& f, int slot, std::u16string value)
{
    Configuration configuration;
    configuration.SetDefaults(f.DataFolder());
    configuration.pairs[static_cast<std::size_t>(ConfigKey::ProfileSlot0URL) + std::size_t(slot)].value = std::move(value);
    ASSERT_TRUE(WriteConfigurationFile(f.ConfigFile(), configuration));
}

void SetSlotPath(DamagedStart& f, int slot, const fs::path& path)
{
    SetSlotValue(f, slot, PathToText(path));
}

// Configurations that do not read expect config.ini.bad: wrong encoding, other line ends, an extra
// line, a path that is not a regular file, or a link. Slot paths that lead out of config keep all
// five profiles and set nothing aside. A damaged profile resets only its slot. ShortConfig and a
// dangling language link leave no copy.
const DamageCase kDamageCases[] = {
    {"ConfigOfOneByte", [](DamagedStart& f) { WriteBytes(f.ConfigFile(), "\xFF"); }, {}, {"config.ini.bad"}},
    {"EmptyConfig", [](DamagedStart& f) { WriteBytes(f.ConfigFile(), ""); }, {}, {"config.ini.bad"}},
    {"ConfigWithoutByteOrderMark",
     [](DamagedStart& f) { WriteBytes(f.ConfigFile(), ConfigText(f.DataFolder(), u"\n")); },
     {},
     {"config.ini.bad"}},
    {"ConfigInUtf8",
     [](DamagedStart& f) { WriteBytes(f.ConfigFile(), "[Setting]\nNeedPassword=1\nSensor=0x3325\n"); },
     {},
     {"config.ini.bad"}},
    {"ConfigWithCrLf",
     [](DamagedStart& f) { WriteBytes(f.ConfigFile(), "\xFF\xFE" + ConfigText(f.DataFolder(), u"\r\n")); },
     {},
     {"config.ini.bad"}},
    {"ConfigWithATrailingBlankLine",
     [](DamagedStart& f) { WriteBytes(f.ConfigFile(), "\xFF\xFE" + ConfigText(f.DataFolder(), u"\n") + Utf16(u"\n")); },
     {},
     {"config.ini.bad"}},
    {"ConfigWithAHugeLine",
     [](DamagedStart& f) { WriteBytes(f.ConfigFile(), Utf16File(u"[Setting]\n" + std::u16string(1 << 20, u'x'))); },
     {},
     {"config.ini.bad"}},
    {"ConfigWithAnEighteenthLine",
     [](DamagedStart& f) {
         // One line past what the defaults write is enough for the whole file to be set aside.
         WriteBytes(f.ConfigFile(), "\xFF\xFE" + ConfigText(f.DataFolder(), u"\n") + Utf16(u"Extra=1\n"));
     },
     {},
     {"config.ini.bad"}},
    {"ConfigIsAFolder",
     [](DamagedStart& f) {
         fs::remove(f.ConfigFile());
         fs::create_directory(f.ConfigFile());
     },
     {},
     {"config.ini.bad"}},
    {"ConfigIsAFifo",
     [](DamagedStart& f) {
         fs::remove(f.ConfigFile());
         ::mkfifo(f.ConfigFile().c_str(), 0600);
     },
     {},
     {"config.ini.bad"}},
    {"ConfigUnreadableAndDamaged",
     [](DamagedStart& f) {
         // The lower-case section name damages the content, and the permissions stop it from being
         // read; a config.ini.bad copy is still expected.
         WriteBytes(f.ConfigFile(), Utf16File(u"[setting]\n"));
         fs::permissions(f.ConfigFile(), fs::perms::none);
     },
     {},
     {"config.ini.bad"}},
    {"ConfigLinksToADamagedFileElsewhere",
     [](DamagedStart& f) {
         // The test expects config.ini.bad in config and an unchanged outside folder, so the
         // damaged target itself must stay where it is.
         WriteBytes(f.outside / "config.ini", "damaged");
         fs::remove(f.ConfigFile());
         fs::create_symlink(f.outside / "config.ini", f.ConfigFile());
     },
     {},
     {"config.ini.bad"}},
    {"ShortConfig",
     [](DamagedStart& f) { WriteBytes(f.ConfigFile(), Utf16File(u"[Setting]\nNeedPassword=1\nSensor=0x3325\n")); },
     {},
     {}},
    {"SlotPathOutsideTheDataFolder",
     [](DamagedStart& f) {
         // A readable profile outside the data folder; slot 1 must still show its own profile, so
         // the configured path is not taken.
         ASSERT_TRUE(WriteProfileFile(f.outside / "theirs.psf", DamagedStart::OwnProfile(9)));
         SetSlotPath(f, 1, f.outside / "theirs.psf");
     },
     {},
     {}},
    {"SlotPathIsASymlinkToAFileElsewhere",
     [](DamagedStart& f) {
         ASSERT_TRUE(WriteProfileFile(f.outside / "theirs.psf", DamagedStart::OwnProfile(9)));
         fs::create_symlink(f.outside / "theirs.psf", f.Config() / "linked.psf");
         SetSlotPath(f, 2, f.Config() / "linked.psf");
     },
     {},
     {}},
    {"SlotPathIsAWindowsPath",
     [](DamagedStart& f) {
         // A path in another system's form; slot 3 must keep its own file.
         SetSlotPath(f, 3, u8"C:\\Users\\me\\AppData\\Roaming\\GamingMouseData20230921A\\config\\default3.psf");
     },
     {},
     {}},
    {"SlotPathCutShortByANul",
     [](DamagedStart& f) {
         // Text that stops at the NUL names the outside file. The full text adds sixteen /.. and
         // then a path inside config. Under either reading, the outside file and slot 3 must stay
         // untouched.
         WriteBytes(f.outside / "thesis.txt", "years of work");
         std::u16string value = PathToText(f.outside / "thesis.txt");
         value += u'\0';
         for (int up = 0; up < 16; ++up)
             value += u"/..";
         SetSlotValue(f, 3, value + PathToText(f.Config() / "default9.psf"));
     },
     {},
     {}},
    {"SlotPathThroughALinkedSubfolderAndDotDot",
     [](DamagedStart& f) {
         // config/sub links to outside/a/b, so sub/.. leads to outside/a through the link but to
         // config by the text. The outside snapshot must stay unchanged, so nothing may appear
         // there.
         fs::create_directories(f.outside / "a" / "b");
         fs::create_symlink(f.outside / "a" / "b", f.Config() / "sub");
         SetSlotPath(f, 2, f.Config() / "sub" / ".." / "evil.psf");
     },
     {},
     {}},
    {"TruncatedProfile",
     [](DamagedStart& f) {
         // Half of a valid profile: the slot starts over and the damaged file is kept as
         // default3.psf.bad.
         const std::string bytes = ReadBytes(f.SlotFile(3));
         WriteBytes(f.SlotFile(3), bytes.substr(0, bytes.size() / 2));
     },
     {3},
     {"default3.psf.bad"}},
    {"ProfileIsAFolder",
     [](DamagedStart& f) {
         fs::remove(f.SlotFile(4));
         fs::create_directory(f.SlotFile(4));
     },
     {4},
     {"default4.psf.bad"}},
    {"ProfileIsALinkToNothing",
     [](DamagedStart& f) {
         fs::remove(f.SlotFile(0));
         fs::create_symlink(f.outside / "gone.psf", f.SlotFile(0));
     },
     {0},
     {"default0.psf.bad"}},
    {"TruncatedProfileWithAFolderAtItsBadName",
     [](DamagedStart& f) {
         // A folder already holds the first copy name, so the copy is expected at
         // default3.psf.bad.1 and the folder stays.
         fs::create_directory(f.Config() / "default3.psf.bad");
         const std::string bytes = ReadBytes(f.SlotFile(3));
         WriteBytes(f.SlotFile(3), bytes.substr(0, bytes.size() / 2));
     },
     {3},
     {"default3.psf.bad", "default3.psf.bad.1"}},
    {"ProfileIsALinkToAProfileElsewhere",
     [](DamagedStart& f) {
         // A link to a profile outside that reads: the slot keeps its name and no copy is made.
         fs::rename(f.SlotFile(1), f.outside / "linked.psf");
         fs::create_symlink(f.outside / "linked.psf", f.SlotFile(1));
     },
     {},
     {}},
    {"DamagedMacroLibrary",
     [](DamagedStart& f) {
         const std::string bytes = ReadBytes(f.LibraryFile());
         // Losing its last 100 bytes damages the library; only it is set aside, and every profile
         // keeps its file.
         WriteBytes(f.LibraryFile(), bytes.substr(0, bytes.size() - 100));
     },
     {},
     {"MacroLibraryFile.mlf.bad"}},
    {"LanguageSelectionLinksToNothing",
     [](DamagedStart& f) { fs::create_symlink(f.outside / "LanSetting.ini", f.Config() / "LanSetting.ini"); },
     {},
     {}},
};

// Each DamageCase runs as its own test, named by its name field.
class DamagedStarts : public DamagedStart, public testing::WithParamInterface<DamageCase> {
protected:
    // A slot that reset must differ from the user's profile, and its file must hold what is now in
    // memory. Any other slot's file must still hold the exact bytes taken before the damage.
    // Either way the file must read as a profile.
    void ExpectAfterStart(const std::map<int, std::string>& ownSlotFiles)
    {
        const DamageCase& c = GetParam();
        for (int slot = 0; slot < kProfileSlotCount; ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            const std::u16string name = ProfileName(*TheSettings().Profiles().Profile(slot));
            ProfileSettings onDisk;
            ASSERT_TRUE(ReadProfileFile(SlotFile(slot), onDisk));
            if (c.resetSlots.contains(slot)) {
                EXPECT_NE(name, ProfileName(OwnProfile(slot)));
                EXPECT_EQ(onDisk, *TheSettings().Profiles().Profile(slot));
            } else {
                EXPECT_EQ(name, ProfileName(OwnProfile(slot)));
                EXPECT_EQ(ReadBytes(SlotFile(slot)), ownSlotFiles.at(slot));
            }
        }
        // The set must match exactly, so an extra .bad file fails the case as surely as a missing
        // one.
        EXPECT_EQ(BadCopies(), c.badCopies);
        // The configuration on disk is whole: the next start reads it as it is.
        Configuration onDisk;
        EXPECT_TRUE(ReadConfigurationFile(ConfigFile(), onDisk));
        for (const TextPair& pair : onDisk.pairs)
            EXPECT_FALSE(pair.key.empty() || pair.value.empty());
        // A regular file, not a link or folder, even where the damage left one of those at this
        // path.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(ConfigFile())));
    }
};

TEST_P(DamagedStarts, GoodProfilesSurviveAndNothingIsWrittenOutsideTheDataFolder)
{
    WriteOwnData();
    std::map<int, std::string> ownSlotFiles;
    for (int slot = 0; slot < kProfileSlotCount; ++slot)
        ownSlotFiles[slot] = ReadBytes(SlotFile(slot));
    // Damage comes after the files are captured, so ownSlotFiles holds the undamaged bytes.
    GetParam().damage(*this);
    // Taken after the damage, since some cases put files outside on purpose.
    const auto outsideBefore = Snapshot(outside);

    Start();
    {
        SCOPED_TRACE("first start");
        ExpectAfterStart(ownSlotFiles);
    }
    EXPECT_EQ(Snapshot(outside), outsideBefore);
    std::map<std::string, std::string> keptAfterFirst;
    for (const std::string& name : BadCopies())
        keptAfterFirst[name] = Snapshot(Config())[name];
    const std::string configAfterFirst = ReadBytes(ConfigFile());

    // A second start on what the first left must change nothing: the copies, the slots and the
    // configuration bytes stay the same.
    Start();
    {
        SCOPED_TRACE("second start");
        ExpectAfterStart(ownSlotFiles);
    }
    EXPECT_EQ(Snapshot(outside), outsideBefore);
    for (const auto& [name, kept] : keptAfterFirst)
        EXPECT_EQ(Snapshot(Config())[name], kept) << name;
    EXPECT_EQ(ReadBytes(ConfigFile()), configAfterFirst) << "the first start left a configuration that needed repair";
}

INSTANTIATE_TEST_SUITE_P(Folders, DamagedStarts, testing::ValuesIn(kDamageCases),
                         [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST_F(DamagedStart, TheDataFolderIsPrivateAndWhatAKilledSaveLeftIsGone)
{
    WriteOwnData();
    // Looser permissions, plus stale temporary files named .name.tmp-pid-n in both folders. A
    // dotfile without that form must survive the start.
    fs::permissions(DataFolder(), fs::perms(0755));
    fs::permissions(Config(), fs::perms(0775));
    const std::vector<fs::path> stale = {Config() / ".config.ini.tmp-4242-0", Config() / ".default2.psf.tmp-4242-1",
                                         DataFolder() / ".something.tmp-7-3"};
    for (const fs::path& path : stale)
        WriteBytes(path, "half a file");
    WriteBytes(Config() / ".notes", "the user's");

    Start();
    for (const fs::path& path : stale)
        EXPECT_FALSE(fs::exists(path)) << path;
    EXPECT_EQ(ReadBytes(Config() / ".notes"), "the user's");
    // Both folders end at 0700, whatever they had before.
    EXPECT_EQ(fs::status(DataFolder()).permissions(), fs::perms(0700));
    EXPECT_EQ(fs::status(Config()).permissions(), fs::perms(0700));
}

TEST_F(DamagedStart, AFreshStartMakesEverythingPrivate)
{
    Start();
    EXPECT_EQ(fs::status(DataFolder()).permissions(), fs::perms(0700));
    EXPECT_EQ(fs::status(Config()).permissions(), fs::perms(0700));
    int files = 0;
    for (const auto& entry : fs::directory_iterator(Config())) {
        // After a fresh start config holds only files, and each must be 0600.
        EXPECT_EQ(entry.status().permissions(), fs::perms(0600)) << entry.path();
        ++files;
    }
    EXPECT_GE(files, 6); // the configuration, five profiles and the language files
}

TEST_F(DamagedStart, OlderFilesLeftReadableByOthersArePrivateAfterOneStart)
{
    WriteOwnData();
    Start(); // installs the language files too
    // Loosened to 0644 after the first start, so the second start must tighten files that already
    // exist.
    for (const fs::path& folder : {DataFolder(), Config()})
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file())
                fs::permissions(entry.path(), fs::perms(0644));

    Start();
    int files = 0;
    for (const fs::path& folder : {DataFolder(), Config()})
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) {
                EXPECT_EQ(entry.status().permissions(), fs::perms(0600)) << entry.path();
                ++files;
            }
    EXPECT_GE(files, 9); // the configuration, five profiles, the library and the language files
}

TEST_F(DamagedStart, ADamagedProfileNoCopyCanBeKeptOfStaysAsItIsUntilThereIsRoom)
{
    WriteOwnData();
    // The first 100 bytes of a valid profile, which do not read as one.
    const std::string damaged = ReadBytes(SlotFile(3)).substr(0, 100);
    WriteBytes(SlotFile(3), damaged);
    // Ten folders take copy numbers 0 to 9 from BadCopyPath, leaving no free name for a copy.
    for (int copy = 0; copy < 10; ++copy)
        fs::create_directory(BadCopyPath(SlotFile(3), copy));

    ResetSettingsStores();
    ResetMacroStores();
    auto platform = PlatformAt(home);
    Run(*platform, [&](CTarvikDlg& dialog) {
        // The notice names the damaged file's path, and slot 3 shows defaults while its file stays
        // as it is.
        const CAttentionDlg* notice = dialog.DamagedFilesNotice();
        ASSERT_NE(notice, nullptr);
        EXPECT_NE(notice->Message().find(PathToText(SlotFile(3))), std::u16string::npos);
        EXPECT_NE(ProfileName(*TheSettings().Profiles().Profile(3)), ProfileName(OwnProfile(3)));
        // A save of every profile leaves it too, and says so.
        AtomicFileWriter::ForgetFailures();
        // The save reports failure because slot 3 is not written, and the first failure recorded
        // names that file.
        EXPECT_FALSE(TheSettings().SaveAllProfiles());
        ASSERT_TRUE(AtomicFileWriter::FirstFailure());
        EXPECT_EQ(AtomicFileWriter::FirstFailure()->path, SlotFile(3));
    });
    EXPECT_EQ(ReadBytes(SlotFile(3)), damaged);
    for (int slot : {0, 1, 2, 4})
        EXPECT_EQ(ProfileName(*TheSettings().Profiles().Profile(slot)), ProfileName(OwnProfile(slot)));

    // Room made by hand: the next start keeps the copy and starts the slot over.
    platform.reset();
    // Only copy number 6 is freed, so the copy is expected there while the other numbers are still
    // folders.
    fs::remove(BadCopyPath(SlotFile(3), 6));
    Start();
    EXPECT_EQ(ReadBytes(BadCopyPath(SlotFile(3), 6)), damaged);
    ProfileSettings onDisk;
    // Once the copy is kept, the slot file is written again and reads as a profile.
    EXPECT_TRUE(ReadProfileFile(SlotFile(3), onDisk));
}

TEST_F(DamagedStart, FilesThatAreLinksAreReplacedByFilesAndWhatTheyPointedToIsLeftAlone)
{
    WriteOwnData();
    // Slot 1 and the library move outside, and links to them take their place.
    for (const fs::path& file : {SlotFile(1), LibraryFile()}) {
        fs::rename(file, outside / file.filename());
        fs::create_symlink(outside / file.filename(), file);
    }
    const auto outsideBefore = Snapshot(outside);

    ResetSettingsStores();
    ResetMacroStores();
    auto platform = PlatformAt(home);
    Run(*platform, [&](CTarvikDlg&) {
        EXPECT_EQ(ProfileName(*TheSettings().Profiles().Profile(1)), ProfileName(OwnProfile(1)));
        SetProfileName(*TheSettings().Profiles().Profile(1), u"Edited");
        // Saving must turn each link into a regular file; the outside snapshot after the run shows
        // that the targets stay as they were.
        EXPECT_TRUE(TheSettings().SaveAllProfiles());
        EXPECT_TRUE(SaveMacroLibraryFile(Config()));
    });
    for (const fs::path& file : {SlotFile(1), LibraryFile()})
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << file;
    ProfileSettings onDisk;
    ASSERT_TRUE(ReadProfileFile(SlotFile(1), onDisk));
    EXPECT_EQ(ProfileName(onDisk), u"Edited");
    EXPECT_EQ(Snapshot(outside), outsideBefore);
}

} // namespace
} // namespace tarvik
