/*
 * Tests RepairSlotPaths, which must leave every profile slot naming its own default file. Each
 * case writes one ProfileSlot<n>URL value into a default Configuration. It then expects the
 * returned flag to equal `replaced` and every slot's SlotPath to equal DefaultProfilePath. The
 * fixture builds a data folder whose config subfolder holds a symlinked file, a symlinked folder,
 * a directory, a FIFO and a plain file, all named like profiles. It also builds an outside folder
 * whose evil.psf must keep its content. A property test then pieces together random values for
 * 5000 rounds.
 */
#include "SlotPaths.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "textfile/TextCodec.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>

namespace tarvik {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// name becomes the gtest case name; replaced is the value RepairSlotPaths is expected to return.
struct SlotPathCase {
    const char* name;
    int slot;
    // The value ProfileSlot<slot>URL holds, made from the data folder and a folder outside it.
    std::function<std::u16string(const fs::path& data, const fs::path& outside)> value;
    bool replaced;
};

class SlotPaths : public testing::TestWithParam<SlotPathCase> {
protected:
    SlotPaths()
    {
        // The config folder must exist before the links, directory, FIFO and file are made inside
        // it.
        fs::create_directories(Config());
        WriteBytes(Outside() / "evil.psf", "outside");
        // link.psf points at a file outside the data folder and sub points at the outside folder
        // itself, so both look local by name only.
        fs::create_symlink(Outside() / "evil.psf", Config() / "link.psf");
        fs::create_symlink(Outside(), Config() / "sub");
        fs::create_directory(Config() / "folder.psf");
        ::mkfifo((Config() / "fifo.psf").c_str(), 0600);
        WriteBytes(Config() / "mine.psf", "a profile of mine");
    }
    fs::path Data() const { return data_.Path(); }
    fs::path Config() const { return Data() / "config"; }
    fs::path Outside() const { return outside_.Path(); }

    TempFolder data_;
    TempFolder outside_;
};

std::u16string InConfig(const fs::path& data, std::string_view name)
{
    return PathToText(data / "config" / name);
}

TEST_P(SlotPaths, OnlyTheSlotsOwnFileSpelledAsTheProgramSpellsItIsTrusted)
{
    const SlotPathCase& c = GetParam();
    Configuration configuration;
    configuration.SetDefaults(Data());
    // Slot keys are taken to be consecutive, so ProfileSlot0URL plus the slot number selects that
    // slot's pair.
    configuration.pairs[static_cast<std::size_t>(ConfigKey::ProfileSlot0URL) + std::size_t(c.slot)].value =
        c.value(Data(), Outside());

    // Only the exact default spelling yields false; the other spellings of the same file are still
    // expected to be replaced.
    EXPECT_EQ(RepairSlotPaths(configuration, Data()), c.replaced);
    // All slots are checked, not only the changed one, so repairing one slot must not disturb the
    // others.
    for (int slot = 0; slot < kProfileSlotCount; ++slot)
        EXPECT_EQ(configuration.SlotPath(slot, Data()), DefaultProfilePath(Data(), slot)) << "slot " << slot;
    // The outside file must still read "outside", so nothing was written through a link or an
    // escaping path.
    EXPECT_EQ(ReadBytes(Outside() / "evil.psf"), "outside");
}

// A NUL ends the path where the kernel reads it: what follows must not make it look like ours.
std::u16string CutByNul(const fs::path& data, const fs::path& outside)
{
    // Read up to the NUL, this names the outside file. Read whole, the twelve "/.." climb to the
    // root and the absolute data path follows, so it normalises to slot 3's own file.
    std::u16string text = PathToText(outside / "evil.psf");
    text += u'\0';
    for (int up = 0; up < 12; ++up)
        text += u"/..";
    return text + PathToText(data / "config" / "default3.psf");
}

// Each case's name field becomes its test name through the last lambda.
INSTANTIATE_TEST_SUITE_P(
    Values, SlotPaths,
    testing::Values(
        SlotPathCase{"TheOwnFile", 0, [](auto& d, auto&) { return InConfig(d, "default0.psf"); }, false},
        SlotPathCase{"TheOwnFileWithADotComponent", 0,
                     [](auto& d, auto&) { return PathToText(d / "config" / "." / "default0.psf"); }, true},
        SlotPathCase{"TheOwnFileWithADoubleSlash", 0,
                     [](auto& d, auto&) { return PathToText(d / "config") + u"//default0.psf"; }, true},
        SlotPathCase{"TheOwnFileThroughALinkedFolderAndDotDot", 1,
                     [](auto& d, auto&) { return PathToText(d / "config" / "sub" / ".." / "default1.psf"); }, true},
        SlotPathCase{"AnotherNameOfTheConfigFolder", 1, [](auto& d, auto&) { return InConfig(d, "mine.psf"); }, true},
        SlotPathCase{"ANewNameOfTheConfigFolder", 2, [](auto& d, auto&) { return InConfig(d, "new.psf"); }, true},
        SlotPathCase{"CutShortByANul", 3, CutByNul, true},
        SlotPathCase{"TheOwnFileWithATrailingNul", 3,
                     [](auto& d, auto&) { return InConfig(d, "default3.psf") + u'\0'; }, true},
        SlotPathCase{"AControlCharacter", 4,
                     [](auto& d, auto&) { return PathToText(d / "config") + u"/\x01" + u"default4.psf"; }, true},
        SlotPathCase{"Empty", 0, [](auto&, auto&) { return std::u16string(); }, true},
        SlotPathCase{"Relative", 1, [](auto&, auto&) { return std::u16string(u"config/default1.psf"); }, true},
        SlotPathCase{"AWindowsPath", 2,
                     [](auto&, auto&) {
                         return std::u16string(u"C:\\Users\\me\\AppData\\Roaming\\GamingMouseData20230921A\\config\\default2.psf");
                     },
                     true},
        SlotPathCase{"OutsideTheDataFolder", 3, [](auto&, auto& o) { return PathToText(o / "evil.psf"); }, true},
        SlotPathCase{"EscapingWithDotDot", 3,
                     [](auto& d, auto& o) { return PathToText(d / "config" / ".." / ".." / o.filename() / "evil.psf"); }, true},
        SlotPathCase{"ThroughALinkedSubfolder", 4, [](auto& d, auto&) { return InConfig(d, "sub/evil.psf"); }, true},
        SlotPathCase{"InTheDataFolderItself", 4, [](auto& d, auto&) { return PathToText(d / "default4.psf"); }, true},
        SlotPathCase{"TheConfigurationFile", 0, [](auto& d, auto&) { return InConfig(d, "config.ini"); }, true},
        SlotPathCase{"AnotherSlotsFile", 0, [](auto& d, auto&) { return InConfig(d, "default3.psf"); }, true},
        SlotPathCase{"ASymlinkToAFileOutside", 2, [](auto& d, auto&) { return InConfig(d, "link.psf"); }, true},
        SlotPathCase{"AFolder", 3, [](auto& d, auto&) { return InConfig(d, "folder.psf"); }, true},
        SlotPathCase{"AFifo", 4, [](auto& d, auto&) { return InConfig(d, "fifo.psf"); }, true}),
    [](const testing::TestParamInfo<SlotPathCase>& info) { return info.param.name; });

// Values pieced together from what hostile paths are made of: whatever they spell, every slot
// ends up with its own file.
TEST(SlotPathProperty, NoValueLeadsAnywhereButTheSlotsOwnFile)
{
    // A fixed path that this test never creates, so the check must hold from the text alone.
    const fs::path data = "/home/me/.local/share/Tarvik";
    const std::u16string pieces[] = {PathToText(data), PathToText(data / "config"), u"/", u"//", u"..", u".",
                                     u"default", u"0", u"3", u".psf", std::u16string(1, u'\0'), u"\x1F", u"\\",
                                     u"C:", u"sub", u" ", u"\x7F", u"\xFEFF", u"~"};
    // A fixed seed makes a failing round reproducible by its number.
    std::mt19937 random(20);
    for (int round = 0; round < 5000; ++round) {
        Configuration configuration;
        configuration.SetDefaults(data);
        for (int slot = 0; slot < kProfileSlotCount; ++slot) {
            std::u16string value;
            // Zero to seven pieces per value, so the empty value is among those tried.
            const int count = static_cast<int>(random() % 8);
            for (int piece = 0; piece < count; ++piece)
                value += pieces[random() % std::size(pieces)];
            configuration.pairs[static_cast<std::size_t>(ConfigKey::ProfileSlot0URL) + std::size_t(slot)].value = value;
        }
        (void)RepairSlotPaths(configuration, data);
        for (int slot = 0; slot < kProfileSlotCount; ++slot)
            ASSERT_EQ(configuration.SlotPath(slot, data), DefaultProfilePath(data, slot)) << "round " << round;
    }
}

} // namespace
} // namespace tarvik
