/*
 * Checks that a button macro read back from a profile file goes to the wire exactly as the edited
 * one would. Each case writes a default profile with the macro on button 2, reads it back, and
 * compares the command count, the data byte total and the chunked frame bytes with those of the
 * macro as edited. Frames and DataBytes both encode and split for slot 1 using the macro's own
 * command count. That way a count lost or changed by the file shows up in the chunking too.
 */
#include "device/download/MacroEncoder.h"
#include "settings/ProfileDefaults.h"
#include "settings/ProfileFile.h"
#include "settings/SettingsConstants.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <numeric>

namespace tarvik {
namespace {

constexpr std::uint8_t kSlot = 1;

// A release sets 0x80 in the second byte; a press leaves it zero.
MacroAction Key(std::uint8_t code, bool release)
{
    return {{code, release ? std::uint8_t(0x80) : std::uint8_t(0), 0, 0}};
}
MacroAction Delay(std::uint8_t ms)
{
    return {{3, 0, 0, ms}};
}

// A macro as the editor leaves it: the actions with its command count kept up to date.
MacroKey Edited(std::initializer_list<MacroAction> actions, std::uint8_t commands)
{
    MacroKey macro;
    for (const MacroAction& action : actions)
        EXPECT_TRUE(macro.InsertAction(macro.MacroActionNum(), action));
    macro.MacroCommandActionNum = commands;
    return macro;
}

std::vector<std::uint8_t> Frames(const MacroKey& macro)
{
    std::vector<std::uint8_t> bytes;
    for (const MacroChunk& chunk : SplitMacroIntoChunks(EncodeMacro(macro, kSlot), macro.MacroCommandActionNum, kSlot)) {
        // Flattens each chunk as packet field, length byte, then body, so a difference in where
        // chunks split also shows in the comparison.
        bytes.push_back(chunk.packetField);
        bytes.push_back(chunk.lengthByte);
        bytes.insert(bytes.end(), chunk.body.begin(), chunk.body.end());
    }
    return bytes;
}

std::size_t DataBytes(const MacroKey& macro)
{
    const auto chunks = SplitMacroIntoChunks(EncodeMacro(macro, kSlot), macro.MacroCommandActionNum, kSlot);
    // Each chunk's length byte is one more than its data, so subtracting one per chunk gives the
    // data total. The test expects three per command: 30 for the ten-key case, 0 for delays only.
    return std::accumulate(chunks.begin(), chunks.end(), std::size_t{0},
                           [](std::size_t sum, const MacroChunk& chunk) { return sum + chunk.lengthByte - 1; });
}

TEST(ProfileMacroDownload, AButtonMacroReadFromAProfileFileGoesOutAsItWasWritten)
{
    struct Case {
        const char* name;
        MacroKey macro;
    } const cases[] = {
        {"delays only", Edited({Delay(10), Delay(20)}, 0)},
        {"keys with delays", Edited({Key(0x41, false), Delay(30), Key(0x41, true), Delay(5), Key(0xE0, false)}, 3)},
        {"keys only, past one chunk",
         Edited({Key(0x41, false), Key(0x42, false), Key(0x43, false), Key(0x44, false), Key(0x45, false),
                 Key(0x46, false), Key(0x47, false), Key(0x48, false), Key(0x49, false), Key(0x4A, false)},
                10)},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        const auto path = folder.Path() / "macro.psf";
        ProfileSettings written;
        ResetProfileToDefaults(written, 0, UiTextTable{}, kDefaultSensorCode);
        written.buttons[2].MacroKey = c.macro;
        ASSERT_TRUE(WriteProfileFile(path, written)) << c.name;

        ProfileSettings read;
        ASSERT_TRUE(ReadProfileFile(path, read)) << c.name;
        const MacroKey& copy = read.buttons[2].MacroKey;
        EXPECT_EQ(copy.MacroCommandActionNum, c.macro.MacroCommandActionNum) << c.name;
        // The "delays only" case has zero commands and so expects no data bytes at all, though it
        // holds two actions.
        EXPECT_EQ(DataBytes(copy), 3u * c.macro.MacroCommandActionNum) << c.name;
        EXPECT_EQ(Frames(copy), Frames(c.macro)) << c.name;
    }
}

} // namespace
} // namespace tarvik
