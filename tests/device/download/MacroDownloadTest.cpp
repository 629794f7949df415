/*
 * Tests how macros are encoded and sent. EncodeMacroAction turns an action into a three-byte
 * record, and EncodeMacro adds a four-byte header before the records. SplitMacroIntoChunks cuts
 * the encoding into slot-prefixed chunks, each with a length byte and a packet field.
 * MacroDownloader plans chunk frames for a profile's macro buttons and skips what the caches show
 * as sent. Sending a plan records its frames in the channel and updates the caches.
 */
#include "device/download/MacroDownloader.h"
#include "device/download/MacroEncoder.h"

#include "RecordingChannel.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

namespace tarvik {
namespace {

// An action is four bytes: the code, then 0x00 for a press or 0x80 for a release.
MacroAction Press(std::uint8_t code)
{
    return {{code, 0x00, 0, 0}};
}
MacroAction Release(std::uint8_t code)
{
    return {{code, 0x80, 0, 0}};
}
// Kind byte 3 marks a delay, with the milliseconds big-endian in the last three bytes; 5000
// becomes {3, 0x00, 0x13, 0x88}.
MacroAction Delay(std::uint32_t ms)
{
    return {{3, std::uint8_t(ms >> 16), std::uint8_t(ms >> 8), std::uint8_t(ms)}};
}
// The amount is stored as two's complement in the last byte, so -5 becomes 0xFB.
MacroAction Move(std::uint8_t code, std::int8_t amount)
{
    return {{code, 0, 0, std::uint8_t(amount)}};
}

// Delays are not counted as commands, which keeps MacroCommandActionNum equal to the header's
// count byte.
MacroKey MacroOf(std::initializer_list<MacroAction> actions)
{
    MacroKey macro;
    std::uint8_t commands = 0;
    for (const MacroAction& a : actions) {
        EXPECT_TRUE(macro.InsertAction(macro.MacroActionNum(), a));
        if (a.bytes[0] != 3)
            ++commands;
    }
    macro.MacroCommandActionNum = commands;
    return macro;
}

MacroKey KeyStrokes(int commands)
{
    MacroKey macro;
    for (int i = 0; i < commands; ++i)
        EXPECT_TRUE(macro.InsertAction(macro.MacroActionNum(), Press(0x41)));
    macro.MacroCommandActionNum = std::uint8_t(commands);
    return macro;
}

// Records start after the four header bytes and are three bytes each.
std::vector<std::uint8_t> Records(const EncodedMacro& encoded, std::size_t count)
{
    return {encoded.begin() + 4, encoded.begin() + 4 + std::ptrdiff_t(3 * count)};
}

// The high nibble of the first byte gives the kind, with bit 0x80 set on release, and the third
// byte carries the usage or the signed amount. A code without a usage encodes as 0.
TEST(MacroEncoding, ActionsBecomeKindAndCodeRecords)
{
    struct Case {
        const char* name;
        MacroAction action;
        std::array<std::uint8_t, 3> record;
    } const cases[] = {
        {"key A pressed", Press(0x41), {0x30, 0x00, 0x04}},
        {"key A released", Release(0x41), {0xB0, 0x00, 0x04}},
        {"right Alt is modifier bit 0x40", Press(0xA5), {0x20, 0x00, 0x40}},
        {"left Ctrl is modifier bit 0x01", Press(0xA2), {0x20, 0x00, 0x01}},
        {"0xFB is key usage 0x91", Press(0xFB), {0x30, 0x00, 0x91}},
        {"left button", Press(0xE0), {0x10, 0x00, 0x01}},
        {"fifth button", Release(0xE4), {0x90, 0x00, 0x10}},
        {"move left 5", Move(0xE5, -5), {0x40, 0x00, 0xFB}},
        {"move down 7", Move(0xE6, 7), {0x50, 0x00, 0x07}},
        {"wheel up", Move(0xE7, -1), {0x60, 0x00, 0xFF}},
        {"a code without usage", Press(0x07), {0x30, 0x00, 0x00}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncodeMacroAction(c.action, 0), c.record) << c.name;
}

// The first record's low nibble and second byte hold a 12-bit delay: 0x123 becomes 0x31 0x23, and
// the later 50 is ignored. 5000 exceeds 0xFFF and is clamped to it.
TEST(MacroEncoding, DelaysAttachToThePrecedingAction)
{
    struct Case {
        const char* name;
        MacroKey macro;
        std::vector<std::uint8_t> records;
    } const cases[] = {
        {"a leading delay is dropped", MacroOf({Delay(100), Press(0x41)}), {0x30, 0x00, 0x04}},
        {"two delays: only the first counts",
         MacroOf({Press(0x41), Delay(0x123), Delay(50), Release(0x41)}),
         {0x31, 0x23, 0x04, 0xB0, 0x00, 0x04}},
        {"5000 ms is capped at 0xFFF", MacroOf({Press(0x41), Delay(5000)}), {0x3F, 0xFF, 0x04}},
    };
    for (const Case& c : cases) {
        const EncodedMacro encoded = EncodeMacro(c.macro, 2);
        EXPECT_EQ(Records(encoded, c.records.size() / 3), c.records) << c.name;
        EXPECT_EQ(encoded[0], 9);
        EXPECT_EQ(encoded[1], 0x90);
        EXPECT_EQ(encoded[2], 2);
        EXPECT_EQ(encoded[3], c.macro.MacroCommandActionNum);
        EXPECT_EQ(encoded[4 + c.records.size()], 0) << c.name << ": nothing after the last record";
    }
}

// Every chunk body starts with the slot. The packet field puts the chunk index in its high nibble
// and the chunk count in its low nibble, as in 0x04, 0x14, 0x24, 0x34 for four chunks.
TEST(MacroChunks, LengthBytesAndPacketFields)
{
    struct Case {
        int commands;
        std::vector<std::uint8_t> lengths;
        std::vector<std::uint8_t> packets;
    } const cases[] = {
        {0, {1}, {0x01}},
        {10, {26, 6}, {0x02, 0x12}},
        {26, {26, 26, 26, 4}, {0x04, 0x14, 0x24, 0x34}},
    };
    for (const Case& c : cases) {
        const MacroKey macro = KeyStrokes(c.commands);
        const auto chunks = SplitMacroIntoChunks(EncodeMacro(macro, 1), macro.MacroCommandActionNum, 1);
        std::vector<std::uint8_t> lengths;
        std::vector<std::uint8_t> packets;
        for (const MacroChunk& chunk : chunks) {
            lengths.push_back(chunk.lengthByte);
            packets.push_back(chunk.packetField);
            EXPECT_EQ(chunk.body[0], 1);
        }
        EXPECT_EQ(lengths, c.lengths) << c.commands << " commands";
        EXPECT_EQ(packets, c.packets) << c.commands << " commands";
    }
}

// Both nibbles wrap modulo 16: a count of 17 shows as 1, and index 16 shows as 0.
TEST(MacroChunks, SeventeenChunksWrapBothNibbles)
{
    const MacroKey macro = KeyStrokes(140); // 420 bytes: 17 chunks
    const auto chunks = SplitMacroIntoChunks(EncodeMacro(macro, 1), macro.MacroCommandActionNum, 1);
    ASSERT_EQ(chunks.size(), 17u);
    EXPECT_EQ(chunks[0].packetField, 0x01);
    EXPECT_EQ(chunks[15].packetField, 0xF1);
    EXPECT_EQ(chunks[16].packetField, 0x01);
    // The second chunk carries the encoding from byte 29 on.
    const EncodedMacro encoded = EncodeMacro(macro, 1);
    EXPECT_TRUE(std::equal(chunks[1].body.begin() + 1, chunks[1].body.end(), encoded.begin() + 29));
}

// Assign writes a macro button with loop type 2 and the given slot in param1 and a count of 1, and
// it stores the macro as the button's copy.
struct MacroDownloadTest : ::testing::Test {
    test::RecordingChannel channel;
    LastSentCaches caches;
    MacroDownloader downloader{caches};
    ProfileSettings profile;

    void Assign(std::size_t button, std::uint8_t slot, const MacroKey& macro)
    {
        profile.buttons[button].Value = {0x90, std::uint8_t((2 << 4) | slot), 1};
        profile.buttons[button].MacroKey = macro;
    }
    // Plans the profile's macro frames and sends them all, updating the caches and the channel's
    // clock.
    FramePlan Download()
    {
        FramePlan plan;
        downloader.PlanMacros(profile, plan);
        plan.SendAll(channel, caches);
        return plan;
    }
};

// Synchronise records the macro in the caches as sent, so the download that follows finds nothing
// to send.
TEST_F(MacroDownloadTest, SynchronisingRecordsWithoutSending)
{
    Assign(0, 1, KeyStrokes(3));
    MacroDownloader::Synchronise(profile, caches);
    Download();
    EXPECT_TRUE(channel.frames.empty());
    EXPECT_EQ(channel.clock, 0); // nothing went out: nothing to wait for
}

// Ten commands make two chunks: the second leaves one pause after the first, and the clock ends
// one pause after the second.
TEST_F(MacroDownloadTest, AChangedMacroGoesOutInPacedChunks)
{
    Assign(2, 1, KeyStrokes(10));
    Download();
    ASSERT_EQ(channel.frames.size(), 2u);
    EXPECT_EQ(channel.frames[0].code, Command::kMacroData);
    EXPECT_EQ(channel.frames[0].at, 0);
    EXPECT_EQ(channel.frames[1].at, Pacing::kAfterCommandMs);
    EXPECT_EQ(channel.clock, 2 * Pacing::kAfterCommandMs);
}

// Two buttons holding the same macro in the same slot produce a single frame.
TEST_F(MacroDownloadTest, TheSameMacroInOneSlotGoesOutOnce)
{
    const MacroKey macro = KeyStrokes(2);
    Assign(1, 1, macro);
    Assign(3, 1, macro);
    Download();
    EXPECT_EQ(channel.frames.size(), 1u);
    EXPECT_EQ(channel.clock, Pacing::kAfterCommandMs);
}

// Without a handle nothing goes out and no time passes. Once the handle is open, the next download
// sends the waiting chunk.
TEST_F(MacroDownloadTest, WithoutAHandleTheMacroWaits)
{
    channel.handleOpen = false;
    Assign(0, 1, KeyStrokes(4));
    EXPECT_TRUE(Download().MacroUnsent());
    EXPECT_EQ(channel.clock, 0);
    channel.handleOpen = true;
    EXPECT_TRUE(Download().AllSent());
    EXPECT_EQ(channel.frames.size(), 1u);
}

// A macro held in part is no macro: a failed chunk sends the whole macro again, and the chunks
// after it wait for that.
TEST_F(MacroDownloadTest, AFailedChunkSendsTheWholeMacroAgain)
{
    struct Case {
        const char* name;
        std::set<int> failing;
        std::size_t sentFirst;
        std::size_t resent;
    } const cases[] = {
        {"first chunk", {0}, 1, 3},  // the other macro still goes out
        {"second chunk", {1}, 2, 3}, // the first chunk went, the other macro too
        {"the other macro's chunk", {3}, 3, 1},
    };
    for (const Case& c : cases) {
        // Every piece of state is reset so each case starts with nothing cached, planned or sent.
        caches = {};
        profile = {};
        channel = {};
        Assign(0, 1, KeyStrokes(20)); // 60 bytes: 3 chunks
        Assign(4, 2, KeyStrokes(3)); // 1 chunk
        channel.failingAttempts = c.failing;
        const FramePlan first = Download();
        EXPECT_EQ(channel.frames.size(), c.sentFirst) << c.name;
        EXPECT_TRUE(first.MacroUnsent()) << c.name;
        const std::size_t before = channel.frames.size();
        const FramePlan retry = Download();
        EXPECT_TRUE(retry.AllSent()) << c.name;
        const std::size_t resent = channel.frames.size() - before;
        EXPECT_EQ(resent, c.resent) << c.name << ": exactly the macro that failed, all of it";
        // The retry's last frame carries the resent macro's chunk count in its low nibble: 3 for
        // the first macro, 1 for the other.
        EXPECT_EQ(channel.frames.back().packetField & 0x0F, c.resent) << c.name;
    }
}

} // namespace
} // namespace tarvik
