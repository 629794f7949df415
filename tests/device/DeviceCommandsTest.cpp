/*
 * Tests the status query and the factory reset on a LinkBench test bench, which provides a virtual
 * mouse, the device link and a host clock. A query sends one status frame, waits 10 ms on the host
 * clock and reads the reply. An empty reply is asked for once more with a new sequence number. A
 * failed send, a failed read or an unplug ends the query with no reply. The cable is used when
 * both identities are present. The factory reset is one frame sent with no pause.
 */
#include "DeviceTestSupport.h"

#include "device/CommandBuilder.h"
#include "device/DeviceCommands.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

constexpr auto Cable = DeviceIdentity::Cable;
constexpr auto Receiver = DeviceIdentity::Receiver;

class StatusQueryTest : public testing::Test, protected test::LinkBench {
protected:
    // Plugs the cable and then drops the frames sent while plugging, so each test only sees its
    // own frames.
    StatusQueryTest() { Plug(Cable); mouse.ClearFrames(); }

    [[nodiscard]] std::optional<FeatureReport> Query() { return QueryStatus(link, commands, host); }

    // Besides collecting the sequence numbers, this checks that each frame sent was well formed
    // and was a status query.
    [[nodiscard]] std::vector<std::uint8_t> QuerySequences() const
    {
        std::vector<std::uint8_t> sequences;
        for (const ReceivedFrame& frame : mouse.Frames()) {
            EXPECT_TRUE(frame.wellFormed);
            EXPECT_EQ(frame.bytes[Frame::kCommandAt], Command::kStatusQuery);
            sequences.push_back(frame.bytes[Frame::kSequenceAt]);
        }
        return sequences;
    }

    CommandBuilder commands;
};

TEST_F(StatusQueryTest, ReadsTheReplyTenMillisecondsAfterTheQuery)
{
    mouse.SetBattery(64);
    const std::int64_t start = host.Now();

    const std::optional<FeatureReport> reply = Query();

    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ((*reply)[StatusReply::kBatteryAt], 64);
    EXPECT_EQ(QuerySequences(), std::vector<std::uint8_t>{1});
    // The query went out at the start time, and the reply was read 10 ms later.
    EXPECT_EQ(mouse.Frames()[0].timeMs, start);
    EXPECT_EQ(host.Now(), start + 10);
}

TEST_F(StatusQueryTest, AnEmptyReplyIsAskedForOnceMoreWithANewSequenceNumber)
{
    // Only the first status reply is empty.
    mouse.AnswerEmptyStatus(1);
    const std::int64_t start = host.Now();

    const std::optional<FeatureReport> reply = Query();

    ASSERT_TRUE(reply.has_value());
    EXPECT_NE((*reply)[StatusReply::kPayloadLengthAt], 0);
    EXPECT_EQ(QuerySequences(), (std::vector<std::uint8_t>{1, 2}));
    // The retry goes out right after the first read, 10 ms in, with no extra wait of its own.
    EXPECT_EQ(mouse.Frames()[1].timeMs, start + 10);
}

TEST_F(StatusQueryTest, ASecondEmptyReplyIsDropped)
{
    // Both replies are empty, so no third query is sent and no reply is returned.
    mouse.AnswerEmptyStatus(2);

    EXPECT_FALSE(Query().has_value());
    EXPECT_EQ(QuerySequences().size(), 2u);
}

TEST_F(StatusQueryTest, AFailedSendEndsTheQueryWithoutWaiting)
{
    mouse.FailSends(1);
    const std::int64_t start = host.Now();

    EXPECT_FALSE(Query().has_value());
    EXPECT_TRUE(mouse.Frames().empty());
    // Nothing reached the mouse, and the clock did not move, so there was no wait.
    EXPECT_EQ(host.Now(), start);
}

TEST_F(StatusQueryTest, AFailedReadEndsTheQueryWithoutARetry)
{
    mouse.FailGets(1);

    EXPECT_FALSE(Query().has_value());
    EXPECT_EQ(QuerySequences().size(), 1u);
}

TEST_F(StatusQueryTest, AMouseUnpluggedBetweenQueryAndReplyGivesNoReply)
{
    // The mouse unplugs the cable as soon as it receives the query, so the reply cannot be read.
    mouse.SetFrameHook([&](const ReceivedFrame&) { mouse.Unplug(Cable); });

    EXPECT_FALSE(Query().has_value());
    EXPECT_EQ(QuerySequences().size(), 1u);
}

TEST_F(StatusQueryTest, GoesToTheCableWhenBothAreThere)
{
    Plug(Receiver);
    mouse.ClearFrames();

    ASSERT_TRUE(Query().has_value());

    ASSERT_EQ(mouse.Frames().size(), 1u);
    EXPECT_EQ(mouse.Frames()[0].via, Cable);
}

TEST_F(StatusQueryTest, DoesNothingWithoutAHandle)
{
    Unplug(Cable);
    // The sequence number is unchanged afterwards, so without a handle no frame was even built.
    const std::uint8_t sequence = commands.NextSequence();

    EXPECT_FALSE(Query().has_value());
    EXPECT_EQ(commands.NextSequence(), sequence);
}

TEST_F(StatusQueryTest, TheFactoryResetIsOneFrameWithArgumentFFAndNoPause)
{
    const std::int64_t start = host.Now();

    EXPECT_TRUE(SendFactoryReset(link, commands));

    ASSERT_EQ(mouse.Frames().size(), 1u);
    // The single frame carries a payload of length 1 whose byte is 0xFF, and it is sent without
    // any wait.
    const FeatureReport expected = {0x0C, 0x01, 0x0F, 0x00, 0x01, 0x01, 0x01, 0xFF};
    EXPECT_EQ(mouse.Frames()[0].bytes, expected);
    EXPECT_TRUE(mouse.Frames()[0].wellFormed);
    EXPECT_EQ(mouse.FactoryResets(), 1);
    EXPECT_EQ(host.Now(), start);
}

TEST_F(StatusQueryTest, TheFactoryResetGoesThroughTheReceiverWithoutACable)
{
    // The cable is removed after the receiver is plugged, so the receiver's handle is the only one
    // left.
    Plug(Receiver);
    Unplug(Cable);
    mouse.ClearFrames();

    EXPECT_TRUE(SendFactoryReset(link, commands));

    ASSERT_EQ(mouse.Frames().size(), 1u);
    EXPECT_EQ(mouse.Frames()[0].via, Receiver);
}

} // namespace
} // namespace tarvik
