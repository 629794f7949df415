/*
 * Drives a VirtualMouse through DemoConsole text commands and checks the effects a host program
 * would see: the status reply, send results, plug state and input notifications. Members are built
 * in declaration order, so the console's callback can append to `reported`, and the constructor
 * body plugs the cable before opening its feature device. Status() sends a status query and reads
 * the answer back. Any line the console rejects lands in `reported`, which most tests expect to
 * stay empty.
 */
#include "device/virtual/DemoConsole.h"

#include "device/CommandBuilder.h"
#include "device/virtual/VirtualMouse.h"
#include "platform/headless/HeadlessWindowHost.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvik {
namespace {

constexpr auto Cable = DeviceIdentity::Cable;
constexpr auto Receiver = DeviceIdentity::Receiver;

struct DemoConsoleTest : testing::Test {
    DemoConsoleTest()
    {
        mouse.Plug(Cable);
        feature = mouse.Open(mouse.FeaturePath(Cable)).device;
    }
    // What the mouse answers to a status query now.
    FeatureReport Status()
    {
        // The query carries no payload; the answer becomes readable with the next feature read.
        EXPECT_TRUE(feature->SendFeatureReport(commands.Build(Command::kStatusQuery, {}, 0)));
        FeatureReport reply{};
        // The first byte names the report to fetch, as HID feature reads expect.
        reply[0] = Frame::kReportId;
        EXPECT_TRUE(feature->GetFeatureReport(reply));
        return reply;
    }

    HeadlessWindowHost host;
    VirtualMouse mouse{host};
    std::vector<std::string> reported;
    // Declared after `reported`, so the vector exists when the callback first appends to it.
    DemoConsole console{mouse, [this](const std::string& line) { reported.push_back(line); }};
    CommandBuilder commands;
    std::unique_ptr<HidDevice> feature;
};

TEST_F(DemoConsoleTest, StatusCommandsChangeWhatTheMouseReports)
{
    console.Feed("battery 42\ncharging on\nlink off\nsensor 0x3389\n");
    FeatureReport reply = Status();
    EXPECT_EQ(reply[StatusReply::kBatteryAt], 42);
    EXPECT_EQ(reply[StatusReply::kChargeAt], 1);
    EXPECT_EQ(reply[StatusReply::kLinkAt], 0);
    // Only the low byte of the sensor number shows at this offset: 0x3389 gives 0x89.
    EXPECT_EQ(reply[StatusReply::kSensorIdAt], 0x89);

    console.Feed("charging off\nlink on\n");
    reply = Status();
    EXPECT_EQ(reply[StatusReply::kChargeAt], 0);
    EXPECT_EQ(reply[StatusReply::kLinkAt], 1);
    EXPECT_TRUE(reported.empty());
}

TEST_F(DemoConsoleTest, TheChargeByteFollowsTheChargingCommand)
{
    // Full comes both first and after on, so the charge byte is checked from more than one prior
    // state.
    const struct {
        std::string line;
        std::uint8_t chargeByte;
    } cases[] = {{"charging full\n", 2}, {"charging on\n", 1}, {"charging full\n", 2}, {"charging off\n", 0}};
    for (const auto& c : cases) {
        console.Feed(c.line);
        EXPECT_EQ(Status()[StatusReply::kChargeAt], c.chargeByte) << c.line;
    }
    EXPECT_TRUE(reported.empty());
}

TEST_F(DemoConsoleTest, FailSendsMakesTheNextFramesFailAndNoneOfThemArrives)
{
    const FeatureReport frame = commands.Build(Command::kPollingRate, std::array<std::uint8_t, 1>{2});
    // With a count of 2, the next two sends fail and nothing reaches the frame list. The third
    // send goes through as the only recorded frame.
    console.Feed("fail-sends 2\n");
    EXPECT_FALSE(feature->SendFeatureReport(frame));
    EXPECT_FALSE(feature->SendFeatureReport(frame));
    EXPECT_TRUE(mouse.Frames().empty());
    EXPECT_TRUE(feature->SendFeatureReport(frame));
    EXPECT_EQ(mouse.Frames().size(), 1u);

    // A later count replaces an earlier one, so 5 then 0 leaves no failures pending.
    console.Feed("fail-sends 5\nfail-sends 0\n");
    EXPECT_TRUE(feature->SendFeatureReport(frame));
    EXPECT_TRUE(reported.empty());
}

TEST_F(DemoConsoleTest, ASilentMouseAnswersWithoutDataUntilToldOtherwise)
{
    console.Feed("silent on\n");
    // A silent reply has a zero payload length. Turning silence off brings back a non-zero length.
    EXPECT_EQ(Status()[StatusReply::kPayloadLengthAt], 0);
    console.Feed("silent off\n");
    EXPECT_NE(Status()[StatusReply::kPayloadLengthAt], 0);
}

TEST_F(DemoConsoleTest, PlugsAndUnplugsEitherWay)
{
    // Each connection is plugged and unplugged on its own; unplugging the cable leaves the
    // receiver in place.
    console.Feed("plug receiver\n");
    EXPECT_TRUE(mouse.Plugged(Receiver));
    console.Feed("unplug cable\n");
    EXPECT_FALSE(mouse.Plugged(Cable));
    EXPECT_TRUE(mouse.Plugged(Receiver));
    console.Feed("unplug receiver\nplug cable\n");
    EXPECT_FALSE(mouse.Plugged(Receiver));
    EXPECT_TRUE(mouse.Plugged(Cable));
}

TEST_F(DemoConsoleTest, TheButtonsSendTheNotificationAsTheMouseDoes)
{
    // Notifications arrive on the cable's input path as 33-byte reads, one per button line.
    auto input = mouse.Open(mouse.InputPath(Cable)).device;
    std::array<std::uint8_t, 33> report{};

    console.Feed("polling-button\n");
    ASSERT_EQ(input->ReadInputReport(report), 33);
    EXPECT_EQ(report[0], Notification::kInputReportId);
    EXPECT_EQ(report[Notification::kTypeAt], Notification::kDpiPollingType);
    EXPECT_EQ(report[Notification::kIntervalAt], 8); // from 1000 Hz round to 125 Hz
    const std::uint8_t level = report[Notification::kLevelAt];

    console.Feed("dpi-button\n");
    ASSERT_EQ(input->ReadInputReport(report), 33);
    // The DPI button moves the level up by one from what the polling button reported and keeps the
    // interval.
    EXPECT_EQ(report[Notification::kLevelAt], level + 1);
    EXPECT_EQ(report[Notification::kIntervalAt], 8);
}

TEST_F(DemoConsoleTest, ALineThatIsNotACommandIsReportedAndChangesNothing)
{
    const FeatureReport before = Status();
    // All three lines are rejected and reported in order, the last one quoted as typed. The cable
    // stays plugged.
    console.Feed("battery 300\nunplug usb\nwiggle\n");
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_EQ(reported[2], "unknown command: \"wiggle\"");
    EXPECT_TRUE(mouse.Plugged(Cable));
    const FeatureReport after = Status();
    // Everything after the query's own sequence number is the same.
    EXPECT_TRUE(std::equal(after.begin() + Frame::kPacketAt, after.end(), before.begin() + Frame::kPacketAt));
}

} // namespace
} // namespace tarvik
