/*
 * Tests a simulated mouse that offers an input and a feature HID interface for each identity
 * plugged in, through the cable or the receiver. It records every feature frame sent to it and
 * applies the well-formed ones to its stored buttons, settings and macros. It also answers status
 * queries and can be made to fail sends, gets or opens on demand. The fixture gives the mouse a
 * headless window host, whose clock stamps the frames. It opens interfaces by the paths the mouse
 * reports and builds frames with one shared CommandBuilder. Enumerate stays empty until Plug, so
 * each test plugs an identity before opening a handle.
 */
#include "device/CommandBuilder.h"
#include "device/virtual/VirtualMouse.h"
#include "platform/headless/HeadlessWindowHost.h"

#include <gtest/gtest.h>

#include <future>
#include <numeric>

namespace tarvik {
namespace {

// Short names for the two identities the mouse can be plugged in through.
constexpr auto Cable = DeviceIdentity::Cable;
constexpr auto Receiver = DeviceIdentity::Receiver;

// Keeps every presence notification in arrival order, so a test can compare the whole sequence at
// once.
class RecordingSink : public HidPresenceSink {
public:
    void HidPresenceChanged(HidPresenceChange change) override { changes.push_back(change); }
    std::vector<HidPresenceChange> changes;
};

class VirtualMouseTest : public testing::Test {
protected:
    // A failed open is reported with its path, and the returned pointer is whatever the result
    // held, so it may be empty after a failure.
    [[nodiscard]] std::unique_ptr<HidDevice> Open(const std::string& path)
    {
        HidOpenResult opened = mouse.Open(path);
        EXPECT_EQ(opened.error, HidOpenError::None) << path;
        return std::move(opened.device);
    }
    [[nodiscard]] std::unique_ptr<HidDevice> OpenFeature(DeviceIdentity identity)
    {
        return Open(mouse.FeaturePath(identity));
    }
    // The reply is filled with 0xFF before the read, so a zero the test expects must have been
    // written by the device and is not left over from the buffer.
    [[nodiscard]] FeatureReport Get(HidDevice& device)
    {
        FeatureReport reply;
        reply.fill(0xFF);
        reply[0] = Frame::kReportId;
        EXPECT_TRUE(device.GetFeatureReport(reply));
        return reply;
    }

    HeadlessWindowHost host;
    VirtualMouse mouse{host};
    CommandBuilder commands;
};

// The input interface comes first: it has 33-byte input reports and no feature report. The feature
// interface follows with a 33-byte feature report.
TEST_F(VirtualMouseTest, ListsAnInputAndAFeatureInterfacePerPluggedIdentity)
{
    EXPECT_TRUE(mouse.Enumerate().empty());
    mouse.Plug(Receiver);

    const std::vector<HidInterfaceInfo> list = mouse.Enumerate();

    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].path, mouse.InputPath(Receiver));
    EXPECT_EQ(list[0].productId, 0x5B2F);
    EXPECT_EQ(list[0].inputReportLength, 33);
    EXPECT_EQ(list[0].featureReportLength, 0);
    EXPECT_EQ(list[1].path, mouse.FeaturePath(Receiver));
    EXPECT_EQ(list[1].featureReportLength, 33);
}

// Plugging the cable twice yields a single Arrived, so a repeated plug is not reported. The
// receiver plugged after StopWatching is not reported either.
TEST_F(VirtualMouseTest, PluggingAndUnpluggingAreReportedUntilTheWatchStops)
{
    RecordingSink sink;
    mouse.Watch(sink);

    mouse.Plug(Cable);
    mouse.Plug(Cable);
    mouse.Unplug(Cable);
    mouse.StopWatching();
    mouse.Plug(Receiver);

    const std::vector<HidPresenceChange> expected = {HidPresenceChange::Arrived, HidPresenceChange::Removed};
    EXPECT_EQ(sink.changes, expected);
}

// Frames stay in arrival order across both identities. Because timeMs follows the host clock,
// Sleep(60) between the sends shows up as a 60 ms gap. The second frame carries sequence 2 because
// both frames come from the same builder.
TEST_F(VirtualMouseTest, RecordsEveryFrameWithTheTimeAndTheWayItCame)
{
    mouse.Plug(Cable);
    mouse.Plug(Receiver);
    auto cable = OpenFeature(Cable);
    auto receiver = OpenFeature(Receiver);
    const std::uint8_t polling[] = {4};

    ASSERT_TRUE(cable->SendFeatureReport(commands.Build(Command::kPollingRate, polling)));
    host.Sleep(60);
    ASSERT_TRUE(receiver->SendFeatureReport(commands.Build(Command::kPollingRate, polling)));

    const std::vector<ReceivedFrame> frames = mouse.Frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].via, Cable);
    EXPECT_EQ(frames[1].via, Receiver);
    EXPECT_EQ(frames[1].timeMs - frames[0].timeMs, 60);
    EXPECT_TRUE(frames[0].wellFormed);
    EXPECT_EQ(frames[1].bytes[Frame::kSequenceAt], 2);
}

// One corruption of a valid frame: the byte at index `at` is overwritten with `value`, and `name`
// names the test instance.
struct BadFrame {
    const char* name;
    std::size_t at;
    std::uint8_t value;
};

class VirtualMouseFrameCheck : public VirtualMouseTest, public testing::WithParamInterface<BadFrame> {};

// A valid lift-off frame is built and then one of its bytes is changed. The send still succeeds
// and the frame is recorded, but it is flagged malformed and the lift-off setting stays unset.
TEST_P(VirtualMouseFrameCheck, RecordsAMalformedFrameWithoutApplyingIt)
{
    mouse.Plug(Cable);
    auto cable = OpenFeature(Cable);
    const std::uint8_t payload[] = {2, 0};
    FeatureReport frame = commands.Build(Command::kLiftOff, payload);
    frame[GetParam().at] = GetParam().value;

    ASSERT_TRUE(cable->SendFeatureReport(frame));

    ASSERT_EQ(mouse.Frames().size(), 1u);
    EXPECT_FALSE(mouse.Frames()[0].wellFormed);
    EXPECT_FALSE(mouse.Setting(Command::kLiftOff).has_value());
}

// As the names say, the offsets cover the report id at 0, the marker at 1, the command at 2, a
// reserved byte at 3, the packet field at 5, the length at 6, and padding from 9 up to the last
// byte at 32.
INSTANTIATE_TEST_SUITE_P(Cases, VirtualMouseFrameCheck,
                         testing::Values(BadFrame{"WrongReportId", 0, 0x0B}, BadFrame{"WrongMarker", 1, 0x02},
                                         BadFrame{"UnknownCommand", 2, 0x10}, BadFrame{"ReservedByteSet", 3, 1},
                                         BadFrame{"PacketFieldOfAChunk", 5, 0x12},
                                         BadFrame{"WrongLength", 6, 3}, BadFrame{"DirtyPadding", 9, 1},
                                         BadFrame{"LastByteDirty", 32, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The key payload is the button number 3 followed by three assignment bytes, and Button(3) returns
// exactly those three. A factory reset clears both the button and the setting and increments the
// reset count.
TEST_F(VirtualMouseTest, KeepsTheSettingsAndButtonsItWasSentUntilAFactoryReset)
{
    mouse.Plug(Cable);
    auto cable = OpenFeature(Cable);
    const std::uint8_t key[] = {3, 0x90, 0x21, 0x01};
    const std::uint8_t wake[] = {1};
    ASSERT_TRUE(cable->SendFeatureReport(commands.Build(Command::kKeyAssignment, key)));
    ASSERT_TRUE(cable->SendFeatureReport(commands.Build(Command::kMotionWakeup, wake)));

    EXPECT_EQ(mouse.Button(3), (std::array<std::uint8_t, 3>{0x90, 0x21, 0x01}));
    EXPECT_EQ(mouse.Setting(Command::kMotionWakeup), std::vector<std::uint8_t>{1});

    const std::uint8_t reset[] = {0xFF};
    ASSERT_TRUE(cable->SendFeatureReport(commands.Build(Command::kFactoryReset, reset)));
    EXPECT_FALSE(mouse.Button(3).has_value());
    EXPECT_FALSE(mouse.Setting(Command::kMotionWakeup).has_value());
    EXPECT_EQ(mouse.FactoryResets(), 1);
}

// While the mouse is unlinked, the receiver still accepts the send and returns true, but the
// setting is not applied. The same frame sent once the mouse is linked takes effect.
TEST_F(VirtualMouseTest, TheReceiverRelaysCommandsOnlyWhileTheMouseIsLinked)
{
    mouse.Plug(Receiver);
    auto receiver = OpenFeature(Receiver);
    const std::uint8_t debounce[] = {6};

    mouse.SetLinked(false);
    ASSERT_TRUE(receiver->SendFeatureReport(commands.Build(Command::kDebounce, debounce)));
    EXPECT_FALSE(mouse.Setting(Command::kDebounce).has_value());

    mouse.SetLinked(true);
    ASSERT_TRUE(receiver->SendFeatureReport(commands.Build(Command::kDebounce, debounce)));
    EXPECT_EQ(mouse.Setting(Command::kDebounce), std::vector<std::uint8_t>{6});
}

// The values 1 to 30 are split into two chunks, each led by slot byte 4: the first carries 25 data
// bytes and the second the remaining 5.
TEST_F(VirtualMouseTest, ReassemblesAMacroSentInChunks)
{
    mouse.Plug(Cable);
    auto cable = OpenFeature(Cable);
    std::vector<std::uint8_t> data(30);
    std::iota(data.begin(), data.end(), std::uint8_t{1});
    std::vector<std::uint8_t> first = {4};
    first.insert(first.end(), data.begin(), data.begin() + 25);
    std::vector<std::uint8_t> second = {4};
    second.insert(second.end(), data.begin() + 25, data.end());

    // Packet fields 0x02 and 0x12 put the chunk count, 2, in the low nibble and the chunk index, 0
    // then 1, in the high nibble.
    ASSERT_TRUE(cable->SendFeatureReport(commands.Build(Command::kMacroData, first, 0x02)));
    ASSERT_TRUE(cable->SendFeatureReport(commands.Build(Command::kMacroData, second, 0x12)));

    EXPECT_TRUE(mouse.Frames()[0].wellFormed);
    EXPECT_TRUE(mouse.Frames()[1].wellFormed);
    EXPECT_EQ(mouse.MacroSlot(4), data);

    const std::vector<std::uint8_t> empty = {4};
    // A single chunk (packet field 0x01) that holds only the slot byte leaves slot 4 empty.
    ASSERT_TRUE(cable->SendFeatureReport(commands.Build(Command::kMacroData, empty, 0x01)));
    EXPECT_TRUE(mouse.MacroSlot(4).empty());
}

// All four values are set before the query, so the reply reflects them. The query is sent with an
// empty payload and packet field 0.
TEST_F(VirtualMouseTest, AnswersTheStatusQueryAsItIsSetOnce)
{
    mouse.Plug(Cable);
    mouse.SetSensorId(0x89);
    mouse.SetBattery(57);
    mouse.SetChargeByte(2);
    mouse.SetLinked(false);
    auto cable = OpenFeature(Cable);

    ASSERT_TRUE(cable->SendFeatureReport(commands.Build(Command::kStatusQuery, {}, 0)));
    const FeatureReport reply = Get(*cable);
    EXPECT_EQ(reply[2], 0x20);
    EXPECT_EQ(reply[3], 0x00);
    EXPECT_NE(reply[6], 0);
    // Bytes 8 to 11 hold the text "M021", byte 15 the sensor id, byte 18 the battery, byte 19 the
    // charge byte, and byte 21 the link state, which is 0 here because the mouse was unlinked.
    EXPECT_EQ(std::string(reply.begin() + 8, reply.begin() + 12), "M021");
    EXPECT_EQ(reply[15], 0x89);
    EXPECT_EQ(reply[18], 57);
    EXPECT_EQ(reply[19], 2);
    EXPECT_EQ(reply[21], 0);

    // A second read with no new query has byte 6 at zero, so the data is given only once per
    // query.
    EXPECT_EQ(Get(*cable)[6], 0);
}

// While silent, every reply keeps 0x20 at byte 2 but has zeros at byte 6 and at the battery byte,
// for each of the three queries. The first query after silence ends returns the data again.
TEST_F(VirtualMouseTest, ASilentMouseAnswersStatusQueriesWithoutDataUntilItSpeaksAgain)
{
    mouse.Plug(Cable);
    mouse.SetBattery(57);
    auto cable = OpenFeature(Cable);
    mouse.SetSilent(true);

    for (int query = 0; query < 3; ++query) {
        ASSERT_TRUE(cable->SendFeatureReport(commands.Build(Command::kStatusQuery, {}, 0)));
        const FeatureReport reply = Get(*cable);
        EXPECT_EQ(reply[2], 0x20);
        EXPECT_EQ(reply[6], 0) << "query " << query;
        EXPECT_EQ(reply[18], 0) << "query " << query;
    }

    mouse.SetSilent(false);
    ASSERT_TRUE(cable->SendFeatureReport(commands.Build(Command::kStatusQuery, {}, 0)));
    const FeatureReport reply = Get(*cable);
    EXPECT_NE(reply[6], 0);
    EXPECT_EQ(reply[18], 57);
}

// FailSends(1) and FailGets(1) each make only the next call of that kind fail; the call after it
// succeeds. SetAccessDenied makes Open return PermissionDenied.
TEST_F(VirtualMouseTest, FailsOnDemand)
{
    mouse.Plug(Cable);
    auto cable = OpenFeature(Cable);
    mouse.FailSends(1);
    mouse.FailGets(1);

    EXPECT_FALSE(cable->SendFeatureReport(commands.Build(Command::kStatusQuery, {}, 0)));
    EXPECT_TRUE(cable->SendFeatureReport(commands.Build(Command::kStatusQuery, {}, 0)));
    // Only the first element is set, to the report id; the rest of the report is zero.
    FeatureReport reply{Frame::kReportId};
    EXPECT_FALSE(cable->GetFeatureReport(reply));
    EXPECT_TRUE(cable->GetFeatureReport(reply));

    mouse.SetAccessDenied(true);
    EXPECT_EQ(mouse.Open(mouse.InputPath(Cable)).error, HidOpenError::PermissionDenied);
}

// The read is started on another thread and blocks until Unplug wakes it with -1. Handles opened
// before the unplug stay dead after the cable is plugged back in: their sends fail and their
// vendor id reads 0. A fresh open of the new path succeeds.
TEST_F(VirtualMouseTest, UnpluggingFailsItsHandlesAndWakesABlockedRead)
{
    mouse.Plug(Cable);
    auto input = Open(mouse.InputPath(Cable));
    auto feature = OpenFeature(Cable);
    // The lambda captures `input` by reference, which is sound because read.get() joins before the
    // test ends.
    auto read = std::async(std::launch::async, [&] {
        std::array<std::uint8_t, 33> buffer{};
        return input->ReadInputReport(buffer);
    });

    mouse.Unplug(Cable);

    EXPECT_EQ(read.get(), -1);
    EXPECT_FALSE(feature->SendFeatureReport(commands.Build(Command::kStatusQuery, {}, 0)));
    EXPECT_EQ(feature->Attributes().vendorId, 0);
    mouse.Plug(Cable);
    EXPECT_FALSE(feature->SendFeatureReport(commands.Build(Command::kStatusQuery, {}, 0)));
    EXPECT_NE(mouse.FeaturePath(Cable), "");
    EXPECT_EQ(mouse.Open(mouse.FeaturePath(Cable)).error, HidOpenError::None);
}

// Cancelling before any read makes the next read return -1 at once instead of blocking.
TEST_F(VirtualMouseTest, ACancelledReadReturnsAtOnce)
{
    mouse.Plug(Cable);
    auto input = Open(mouse.InputPath(Cable));
    input->CancelRead();
    std::array<std::uint8_t, 33> buffer{};
    EXPECT_EQ(input->ReadInputReport(buffer), -1);
}

// With only the receiver plugged, the polling button's notice arrives on the receiver's input.
// Once the cable is plugged, the DPI button's notice comes over the cable. Byte 4 tells the two
// apart: 2 for polling, 3 for DPI.
TEST_F(VirtualMouseTest, ItsButtonsNotifyOverTheCableElseTheLinkedReceiver)
{
    mouse.Plug(Receiver);
    auto receiverInput = Open(mouse.InputPath(Receiver));
    std::array<std::uint8_t, 33> buffer{};

    mouse.PressPollingButton();
    ASSERT_EQ(receiverInput->ReadInputReport(buffer), 33);
    EXPECT_EQ(buffer[0], 5);
    EXPECT_EQ(buffer[1], 6);
    EXPECT_EQ(buffer[3], 8);
    EXPECT_EQ(buffer[4], 2);

    mouse.Plug(Cable);
    auto cableInput = Open(mouse.InputPath(Cable));
    mouse.PressDpiButton();
    ASSERT_EQ(cableInput->ReadInputReport(buffer), 33);
    EXPECT_EQ(buffer[4], 3);
}

} // namespace
} // namespace tarvik
