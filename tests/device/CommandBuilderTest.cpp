/*
 * Checks the frames that CommandBuilder builds: the fixed header, the command, the sequence
 * number, the packet field, the payload length and the payload. Also checks that the sequence
 * counter starts at one, wraps around, and starts over after Reset.
 */
#include "device/CommandBuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvik {
namespace {

TEST(CommandBuilder, FramesTheHeaderThePayloadAndZerosAfterIt)
{
    CommandBuilder commands;
    const std::uint8_t payload[] = {3, 0x90, 0x12, 0x34};

    const FeatureReport frame = commands.Build(Command::kKeyAssignment, payload);

    // In this frame the payload length 4 comes directly before the four payload bytes.
    const FeatureReport expected = {0x0C, 0x01, 0x04, 0x00, 0x01, 0x01, 0x04, 3, 0x90, 0x12, 0x34};
    EXPECT_EQ(frame, expected);
}

TEST(CommandBuilder, TheStatusQueryHasAnEmptyPacketFieldAndNoPayload)
{
    CommandBuilder commands;
    // The status query passes no payload and the special status-query packet value, which shows up
    // as 0x00 where the other frames have 0x01.
    const FeatureReport frame = commands.Build(Command::kStatusQuery, {}, Frame::kStatusQueryPacket);

    const FeatureReport expected = {0x0C, 0x01, 0x20, 0x00, 0x01, 0x00, 0x00};
    EXPECT_EQ(frame, expected);
}

TEST(CommandBuilder, AFullPayloadFillsTheReportToItsLastByte)
{
    CommandBuilder commands;
    std::vector<std::uint8_t> payload(Frame::kMaxPayload, 0xAB);

    const FeatureReport frame = commands.Build(Command::kMacroData, payload, 0x12);

    EXPECT_EQ(frame[Frame::kPacketAt], 0x12);
    // A maximum-size payload gives a length of 26, and its last byte lands in the report's final
    // byte.
    EXPECT_EQ(frame[Frame::kPayloadLengthAt], 26);
    EXPECT_EQ(frame.back(), 0xAB);
}

TEST(CommandBuilder, TheSequenceNumberStartsAtOneAndWrapsAfterTwoHundredAndFiftyFiveCommands)
{
    CommandBuilder commands;
    std::vector<std::uint8_t> sequence;
    // 257 builds are made. Entries 0 to 254 hold 1 to 255, entry 255 wraps to 0, and entry 256 is
    // 1 again.
    for (int n = 0; n < 257; ++n)
        sequence.push_back(commands.Build(Command::kPollingRate, {})[Frame::kSequenceAt]);

    EXPECT_EQ(sequence[0], 1);
    EXPECT_EQ(sequence[254], 0xFF);
    EXPECT_EQ(sequence[255], 0x00);
    EXPECT_EQ(sequence[256], 0x01);
    // NextSequence only reports the coming number: the last build used 1, so it reports 2.
    EXPECT_EQ(commands.NextSequence(), 2);
}

TEST(CommandBuilder, ResetStartsTheSequenceAgainAtOne)
{
    CommandBuilder commands;
    (void)commands.Build(Command::kPollingRate, {});
    commands.Reset();
    EXPECT_EQ(commands.Build(Command::kPollingRate, {})[Frame::kSequenceAt], 1);
}

} // namespace
} // namespace tarvik
