#include "SettingsTestSupport.h"
#include "SlotPaths.h"
#include "TextCodec.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

namespace tarvik {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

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
        fs::create_directories(Config());
        WriteBytes(Outside() / "evil.psf", "outside");
        fs::create_symlink(Outside() / "evil.psf", Config() / "link.psf");
        fs::create_directory(Config() / "folder.psf");
        ::mkfifo((Config() / "fifo.psf").c_str(), 0600);
        WriteBytes(Config() / "mine.psf", "a profile of mine");
    }
    fs::path Data() const { return data_.path(); }
    fs::path Config() const { return Data() / "config"; }
    fs::path Outside() const { return outside_.path(); }

    TempFolder data_;
    TempFolder outside_;
};

std::u16string InConfig(const fs::path& data, std::string_view name)
{
    return PathToText(data / "config" / name);
}

TEST_P(SlotPaths, OnlyAProfileFileOfTheConfigFolderIsTrusted)
{
    const SlotPathCase& c = GetParam();
    Configuration configuration;
    configuration.SetDefaults(Data());
    configuration.SetSlotPath(c.slot, TextToPath(c.value(Data(), Outside())));
    const Configuration before = configuration;

    EXPECT_EQ(RepairSlotPaths(configuration, Data()), c.replaced);
    for (int slot = 0; slot < kProfileSlotCount; ++slot) {
        const fs::path expected = slot == c.slot && c.replaced ? DefaultProfilePath(Data(), slot)
                                                               : before.SlotPath(slot, Data());
        EXPECT_EQ(configuration.SlotPath(slot, Data()), expected) << "slot " << slot;
    }
    EXPECT_EQ(ReadBytes(Outside() / "evil.psf"), "outside");
}

INSTANTIATE_TEST_SUITE_P(
    Values, SlotPaths,
    testing::Values(
        SlotPathCase{"TheDefaultFile", 0, [](auto& d, auto&) { return InConfig(d, "default0.psf"); }, false},
        SlotPathCase{"TheDefaultFileSpelledLoosely", 0,
                     [](auto& d, auto&) { return PathToText(d / "config" / "." / "default0.psf"); }, false},
        SlotPathCase{"AnExistingFileOfTheConfigFolder", 1, [](auto& d, auto&) { return InConfig(d, "mine.psf"); }, false},
        SlotPathCase{"ANewFileOfTheConfigFolder", 2, [](auto& d, auto&) { return InConfig(d, "new.psf"); }, false},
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
        SlotPathCase{"InASubfolder", 4, [](auto& d, auto&) { return PathToText(d / "config" / "sub" / "x.psf"); }, true},
        SlotPathCase{"InTheDataFolderItself", 4, [](auto& d, auto&) { return PathToText(d / "x.psf"); }, true},
        SlotPathCase{"TheConfigurationFile", 0, [](auto& d, auto&) { return InConfig(d, "config.ini"); }, true},
        SlotPathCase{"TheMacroLibrary", 0, [](auto& d, auto&) { return InConfig(d, "MacroLibraryFile.mlf"); }, true},
        SlotPathCase{"AHiddenName", 1, [](auto& d, auto&) { return InConfig(d, ".x.psf"); }, true},
        SlotPathCase{"AnotherSlotsDefaultFile", 0, [](auto& d, auto&) { return InConfig(d, "default3.psf"); }, true},
        SlotPathCase{"ASymlinkToAFileOutside", 2, [](auto& d, auto&) { return InConfig(d, "link.psf"); }, true},
        SlotPathCase{"AFolder", 3, [](auto& d, auto&) { return InConfig(d, "folder.psf"); }, true},
        SlotPathCase{"AFifo", 4, [](auto& d, auto&) { return InConfig(d, "fifo.psf"); }, true}),
    [](const testing::TestParamInfo<SlotPathCase>& info) { return info.param.name; });

TEST_F(SlotPaths, TwoSlotsNeverShareAFileTheFirstKeepsIt)
{
    Configuration configuration;
    configuration.SetDefaults(Data());
    configuration.SetSlotPath(1, Config() / "mine.psf");
    configuration.SetSlotPath(3, Config() / "mine.psf");
    EXPECT_TRUE(RepairSlotPaths(configuration, Data()));
    EXPECT_EQ(configuration.SlotPath(1, Data()), Config() / "mine.psf");
    EXPECT_EQ(configuration.SlotPath(3, Data()), DefaultProfilePath(Data(), 3));
}

} // namespace
} // namespace tarvik
