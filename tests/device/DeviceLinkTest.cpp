/*
 * Tests DeviceLink against a virtual mouse with two identities, cable and receiver. It covers how
 * HID interfaces are enumerated, feature handles and input readers for each identity, command
 * routing that prefers the cable, reactions to arrival and removal notifications, forwarding of
 * input reports to a window, and closing. The bench's Plug and Unplug also let the link handle the
 * change, while mouse.Plug and mouse.Unplug only queue it until ProcessPending or Enumerate. The
 * owner's counters record which requests the link made: timer starts, applies, status queries,
 * refreshes, poll-soon and end requests.
 */
#include "DeviceTestSupport.h"

#include "device/CommandBuilder.h"

#include <gtest/gtest.h>

#include <random>

namespace tarvik {
namespace {

using test::Eventually;
using test::LinkBench;

constexpr auto Cable = DeviceIdentity::Cable;
constexpr auto Receiver = DeviceIdentity::Receiver;

// An unrelated interface whose path is different for each n. It is used to fill the interface list
// ahead of the mouse.
HidInterfaceInfo Keyboard(int n)
{
    return {"other/keyboard/" + std::to_string(n), 0x046D, 0xC31C, 9, 0};
}

std::vector<HidInterfaceInfo> Keyboards(int count)
{
    std::vector<HidInterfaceInfo> list;
    for (int n = 0; n < count; ++n)
        list.push_back(Keyboard(n));
    return list;
}

class DeviceLinkTest : public testing::Test, protected LinkBench {
protected:
    // Sends one frame the way every sender does and says which identity received it.
    [[nodiscard]] std::optional<DeviceIdentity> SendOneCommand()
    {
        // Clears the frames first, so exactly one frame must show up for a result.
        mouse.ClearFrames();
        const std::uint8_t payload[] = {1};
        // A send the link refuses gives no identity.
        if (!link.SendFeatureReport(commands.Build(Command::kPollingRate, payload)))
            return std::nullopt;
        const std::vector<ReceivedFrame> frames = mouse.Frames();
        // Any count other than one frame also gives no identity.
        if (frames.size() != 1)
            return std::nullopt;
        return frames.front().via;
    }

    CommandBuilder commands;
};

TEST_F(DeviceLinkTest, StartsWithNothingOpenAndTheDeviceMarkedAbsent)
{
    EXPECT_TRUE(link.DeviceAbsent());
    EXPECT_FALSE(link.AnyFound());
    EXPECT_FALSE(link.HasCommandHandle());
    EXPECT_FALSE(link.SendFeatureReport(commands.Build(Command::kPollingRate, {})));
}

TEST_F(DeviceLinkTest, FindsBothIdentitiesRunsBothReadersAndSendsEveryCommandOnTheCable)
{
    mouse.Plug(Cable);
    mouse.Plug(Receiver);
    // Here the plugs are only queued, and Enumerate picks up both identities at once.
    link.Enumerate();

    for (DeviceIdentity identity : kDeviceIdentities) {
        EXPECT_TRUE(link.Found(identity));
        EXPECT_TRUE(link.HasFeatureHandle(identity));
        EXPECT_TRUE(link.ReaderRunning(identity));
        EXPECT_EQ(link.FeaturePath(identity), mouse.FeaturePath(identity));
        EXPECT_EQ(link.InputPath(identity), mouse.InputPath(identity));
    }
    // Member indices follow the enumeration order: the cable's input and feature interfaces come
    // first, then the receiver's.
    EXPECT_EQ(link.InputMemberIndex(Cable), 0);
    EXPECT_EQ(link.FeatureMemberIndex(Cable), 1);
    EXPECT_EQ(link.InputMemberIndex(Receiver), 2);
    EXPECT_EQ(link.FeatureMemberIndex(Receiver), 3);
    EXPECT_TRUE(link.AnyFound());
    // Finding both identities in one enumeration starts the status timer once and asks for one
    // apply.
    EXPECT_EQ(owner.statusTimerStarts, 1);
    EXPECT_EQ(owner.applyRequests, 1);
    for (int command = 0; command < 3; ++command)
        EXPECT_EQ(SendOneCommand(), Cable);
}

TEST_F(DeviceLinkTest, UnpluggingTheCableMovesCommandsToTheReceiverAndKeepsRunning)
{
    Plug(Cable);
    Plug(Receiver);
    // The count is taken after plugging, so only the unplug's poll-soon request is measured.
    const int pollSoon = owner.pollSoonRequests;

    Unplug(Cable);

    EXPECT_FALSE(link.Found(Cable));
    EXPECT_FALSE(link.HasFeatureHandle(Cable));
    EXPECT_TRUE(link.FeaturePath(Cable).empty());
    EXPECT_FALSE(link.ReaderRunning(Cable));
    EXPECT_TRUE(link.Found(Receiver));
    EXPECT_TRUE(link.ReaderRunning(Receiver));
    EXPECT_EQ(owner.pollSoonRequests, pollSoon + 1);
    // No end request is made, because the receiver is still found.
    EXPECT_EQ(owner.endRequests, 0);
    EXPECT_EQ(SendOneCommand(), Receiver);
}

TEST_F(DeviceLinkTest, ReEnumeratingKeepsBothFoundFlagsAndTheOpenHandles)
{
    mouse.Plug(Cable);
    mouse.Plug(Receiver);
    link.Enumerate();
    // Kept so the test can show that re-enumerating keeps the same open handle and does not reopen
    // it.
    const HidDevice* cableHandle = link.CommandHandle();

    link.Enumerate();

    EXPECT_TRUE(link.Found(Cable));
    EXPECT_TRUE(link.Found(Receiver));
    EXPECT_EQ(link.CommandHandle(), cableHandle);
    EXPECT_EQ(link.FeatureMemberIndex(Receiver), 3);
    // Two feature handles and two readers' handles; the probes closed theirs.
    EXPECT_EQ(mouse.OpenHandles(), 4);
}

TEST_F(DeviceLinkTest, AStoredFeaturePathKeepsItsMemberIndexWhenOtherDevicesMoveUp)
{
    // Two interfaces placed ahead of the mouse move its feature interface to index 3. They are
    // then removed before re-enumerating.
    mouse.SetOtherInterfaces(Keyboards(2));
    mouse.Plug(Cable);
    link.Enumerate();
    mouse.SetOtherInterfaces({});

    link.Enumerate();

    EXPECT_TRUE(link.Found(Cable));
    EXPECT_EQ(link.FeatureMemberIndex(Cable), 3);
    EXPECT_EQ(link.FeaturePath(Cable), mouse.FeaturePath(Cable));
}

TEST_F(DeviceLinkTest, AnInterfaceWithBothReportKindsOfThirtyThreeBytesCountsAsInputOnly)
{
    // The input interface also reports a feature report, but it is still counted as input. The
    // feature path stays on the separate interface at index 1.
    mouse.SetInputInterfaceHasFeatureReport(true);
    mouse.Plug(Cable);
    link.Enumerate();

    EXPECT_TRUE(link.Found(Cable));
    EXPECT_EQ(link.InputPath(Cable), mouse.InputPath(Cable));
    EXPECT_EQ(link.FeaturePath(Cable), mouse.FeaturePath(Cable));
    EXPECT_EQ(link.FeatureMemberIndex(Cable), 1);
}

// interfacesBefore is how many unrelated interfaces come ahead of the mouse. inputSeen and found
// are the expected outcomes.
struct MemberIndexCase {
    const char* name;
    int interfacesBefore;
    bool inputSeen;
    bool found;
};

class DeviceLinkMemberIndexTest : public DeviceLinkTest, public testing::WithParamInterface<MemberIndexCase> {};

// The command handle exists exactly when the cable was found.
TEST_P(DeviceLinkMemberIndexTest, OnlyTheFirstHundredAndFiftyInterfacesAreExamined)
{
    mouse.SetOtherInterfaces(Keyboards(GetParam().interfacesBefore));
    mouse.Plug(Cable);
    link.Enumerate();

    EXPECT_EQ(!link.InputPath(Cable).empty(), GetParam().inputSeen);
    EXPECT_EQ(link.Found(Cable), GetParam().found);
    EXPECT_EQ(link.HasCommandHandle(), GetParam().found);
}

// With 148 ahead, the mouse's two interfaces sit at indices 148 and 149. With 149 ahead, the
// feature interface lands at 150 and neither path is kept. With 150 ahead, both lie beyond the
// limit.
INSTANTIATE_TEST_SUITE_P(Cases, DeviceLinkMemberIndexTest,
                         testing::Values(MemberIndexCase{"BothAtTheEnd", 148, true, true},
                                         MemberIndexCase{"FeatureAt150", 149, false, false},
                                         MemberIndexCase{"BothBeyond", 150, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceLinkTest, UnpluggingTheLastInterfaceMarksTheDeviceAbsentAndEndsTheProgram)
{
    Plug(Receiver);
    ASSERT_TRUE(link.AnyFound());

    Unplug(Receiver);

    EXPECT_FALSE(link.AnyFound());
    EXPECT_TRUE(link.DeviceAbsent());
    EXPECT_EQ(owner.endRequests, 1);
    // Losing the last identity also closes all of the mouse's handles.
    EXPECT_EQ(mouse.OpenHandles(), 0);
}

TEST_F(DeviceLinkTest, TheStatusTimerRunsOnlyWhileAMouseIsFound)
{
    // An enumeration with nothing plugged leaves the timer off.
    link.Enumerate();
    EXPECT_FALSE(owner.statusTimerRunning) << "nothing to poll";
    Plug(Cable);
    EXPECT_TRUE(owner.statusTimerRunning);
    Plug(Receiver);
    Unplug(Cable);
    EXPECT_TRUE(owner.statusTimerRunning) << "the receiver is still there";
    Unplug(Receiver);
    EXPECT_FALSE(owner.statusTimerRunning);
}

TEST_F(DeviceLinkTest, TheFirstArrivalAfterAbsenceQueriesTheStatusOnce)
{
    Plug(Cable);
    EXPECT_FALSE(link.DeviceAbsent());
    // The first arrival after absence asks for one status query and two refreshes. The receiver's
    // arrival then adds a refresh but no query.
    EXPECT_EQ(owner.statusQueries, 1);
    EXPECT_EQ(owner.refreshes, 2);

    Plug(Receiver);
    EXPECT_EQ(owner.statusQueries, 1);
    EXPECT_EQ(owner.refreshes, 3);
}

TEST_F(DeviceLinkTest, AnArrivalWhileBothIdentitiesAreFoundChangesNothing)
{
    Plug(Cable);
    Plug(Receiver);
    const int applies = owner.applyRequests;

    mouse.SetOtherInterfaces(Keyboards(1));
    // Sends an arrival notification through the sinks as the transport would, and ProcessPending
    // handles it.
    sinks.HidPresenceChanged(HidPresenceChange::Arrived);
    host.ProcessPending();

    EXPECT_EQ(owner.applyRequests, applies);
}

TEST_F(DeviceLinkTest, AnUnrelatedDeviceArrivingOnlyReEnumerates)
{
    Plug(Cable);
    const HidDevice* handle = link.CommandHandle();
    const int applies = owner.applyRequests;
    const int queries = owner.statusQueries;

    // The keyboards arrive while only the cable is found. The link asks for one more apply but no
    // status query, keeps its handle, and does not find the receiver.
    mouse.SetOtherInterfaces(Keyboards(3));
    sinks.HidPresenceChanged(HidPresenceChange::Arrived);
    host.ProcessPending();

    EXPECT_EQ(owner.applyRequests, applies + 1);
    EXPECT_EQ(owner.statusQueries, queries);
    EXPECT_EQ(link.CommandHandle(), handle);
    EXPECT_FALSE(link.Found(Receiver));
}

TEST_F(DeviceLinkTest, ARemovalOfAnotherDeviceIsIgnoredWhileNoMouseIsFound)
{
    // A removal arriving when no mouse is found asks for neither an apply nor an end.
    sinks.HidPresenceChanged(HidPresenceChange::Removed);
    host.ProcessPending();

    EXPECT_EQ(owner.applyRequests, 0);
    EXPECT_EQ(owner.endRequests, 0);
}

TEST_F(DeviceLinkTest, AForwardedNotificationCarriesTheIntervalAndTheLevel)
{
    Plug(Cable);
    mouse.PressPollingButton(); // 1 ms -> 8 ms

    ASSERT_TRUE(DeliverPosted());

    ASSERT_FALSE(handler.received.empty());
    const test::PostedMessage& last = handler.received.back();
    EXPECT_EQ(last.message, test::kNotificationMessage);
    // For this press, wParam carries 8, the new interval in milliseconds, and lParam carries 2.
    EXPECT_EQ(last.wParam, 8u);
    EXPECT_EQ(last.lParam, 2);
}

TEST_F(DeviceLinkTest, ReadersForwardOnlyDpiPollingNotifications)
{
    Plug(Cable);
    // The first report has the wrong second byte and the second has the wrong first byte, so only
    // the third, starting 5, 6, is forwarded; it carries its bytes 3 and 4 (2 and 4).
    const std::uint8_t otherType[] = {5, 7, 0, 1, 3};
    const std::uint8_t otherReport[] = {1, 6, 0, 1, 3};
    const std::uint8_t notification[] = {5, 6, 0, 2, 4};
    mouse.SendInputReport(Cable, otherType);
    mouse.SendInputReport(Cable, otherReport);
    mouse.SendInputReport(Cable, notification);

    // Clears messages left over from plugging, so only what the reports produce is counted.
    handler.received.clear();

    ASSERT_TRUE(DeliverPosted());

    ASSERT_EQ(handler.received.size(), 1u);
    EXPECT_EQ(handler.received[0].wParam, 2u);
    EXPECT_EQ(handler.received[0].lParam, 4);
}

TEST_F(DeviceLinkTest, ReadersForwardBytesThreeAndFourOfAnyAcceptedReport)
{
    Plug(Cable);
    handler.received.clear();
    std::mt19937 random(9);
    std::vector<std::pair<WParam, LParam>> expected;
    for (int n = 0; n < 500; ++n) {
        // Lengths run from 0 to 39 bytes. On odd n, reports longer than one byte are forced to
        // start with 5, 6 so that many of them are accepted.
        std::vector<std::uint8_t> report(random() % 40);
        for (std::uint8_t& byte : report)
            byte = static_cast<std::uint8_t>(random());
        if (report.size() > 1 && n % 2)
            report[0] = 5, report[1] = 6;
        // The mouse's reports are 33 bytes; shorter ones arrive padded with zeros.
        std::vector<std::uint8_t> padded = report;
        // resize also cuts reports longer than 33 bytes, so the expected values come only from the
        // first 33 bytes.
        padded.resize(33);
        if (padded[0] == 5 && padded[1] == 6)
            expected.emplace_back(padded[3], padded[4]);
        mouse.SendInputReport(Cable, report);
    }

    // The readers deliver in the background, so the host queue is polled until enough messages
    // have arrived.
    ASSERT_TRUE(Eventually([&] {
        host.ProcessPending();
        return handler.received.size() >= expected.size();
    }));
    // The exact count is checked, then each value in order, so extra or reordered messages fail
    // the test.
    ASSERT_EQ(handler.received.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(handler.received[i].wParam, expected[i].first) << i;
        EXPECT_EQ(handler.received[i].lParam, expected[i].second) << i;
    }
}

TEST_F(DeviceLinkTest, AReaderThatEndedIsRestartedByTheNextEnumeration)
{
    Plug(Cable);
    // The reader stops, but the identity stays found until the next enumeration.
    mouse.BreakInputReads(Cable);
    ASSERT_TRUE(Eventually([&] { return !link.ReaderRunning(Cable); }));
    EXPECT_TRUE(link.Found(Cable));

    link.Enumerate();

    EXPECT_TRUE(link.ReaderRunning(Cable));
    mouse.PressDpiButton();
    // A DPI press reaching the window proves that the restarted reader is forwarding reports.
    EXPECT_TRUE(DeliverPosted());
}

TEST_F(DeviceLinkTest, AMouseTheUserMayNotOpenIsReportedAsSuch)
{
    // While access is denied nothing is found. The denied flag clears after an enumeration that
    // succeeds.
    mouse.SetAccessDenied(true);
    Plug(Cable);

    EXPECT_FALSE(link.AnyFound());
    EXPECT_TRUE(link.AccessDenied());

    mouse.SetAccessDenied(false);
    link.Enumerate();
    EXPECT_TRUE(link.AnyFound());
    EXPECT_FALSE(link.AccessDenied());
}

TEST_F(DeviceLinkTest, ClosingStopsTheReadersAndClosesEveryHandle)
{
    Plug(Cable);
    Plug(Receiver);

    link.CloseHandles();

    EXPECT_FALSE(link.ReaderRunning(Cable));
    EXPECT_FALSE(link.ReaderRunning(Receiver));
    EXPECT_FALSE(link.HasCommandHandle());
    EXPECT_EQ(mouse.OpenHandles(), 0);
}

TEST_F(DeviceLinkTest, HundredsOfPlugCyclesLeaveNoHandleOrReaderBehind)
{
    std::mt19937 random(5);
    for (int cycle = 0; cycle < 400; ++cycle) {
        // Each cycle toggles one identity chosen at random. Afterwards, found, reader and handle
        // count must all match what is plugged.
        const DeviceIdentity identity = random() % 2 ? Cable : Receiver;
        if (mouse.Plugged(identity))
            Unplug(identity);
        else
            Plug(identity);

        int expectedHandles = 0;
        for (DeviceIdentity each : kDeviceIdentities) {
            ASSERT_EQ(link.Found(each), mouse.Plugged(each)) << cycle;
            ASSERT_EQ(link.ReaderRunning(each), mouse.Plugged(each)) << cycle;
            // Each plugged identity holds two handles: its feature handle and its reader's handle.
            expectedHandles += mouse.Plugged(each) ? 2 : 0;
        }
        ASSERT_EQ(mouse.OpenHandles(), expectedHandles) << cycle;
    }
}

// One unplug or plug of an identity, whose device change waits in the queue until handled.
struct PlugStep {
    // The identity whose plug state changes.
    DeviceIdentity identity;
    // True for a plug, false for an unplug.
    bool plugged;
};

// Device changes are handled some time after they happen: by then an interface may be back under
// another path. The link must follow the devices present whatever came and went in between.
class DeviceLinkPlugOrderTest : public DeviceLinkTest {
protected:
    // Applies the step; the change is only queued.
    void Apply(const PlugStep& step)
    {
        if (step.plugged)
            mouse.Plug(step.identity);
        else
            mouse.Unplug(step.identity);
    }
    // Handles what is queued and checks the link against the mouse: it found exactly the identities
    // plugged in, and asked to end the program only when none is left.
    void HandleQueued(const std::string& where)
    {
        // Taken before handling, so one end request is expected only when the link goes from
        // having a mouse to having none.
        const bool hadAny = link.AnyFound();
        const int ends = owner.endRequests;
        host.ProcessPending();
        const bool anyPlugged = mouse.Plugged(Cable) || mouse.Plugged(Receiver);
        for (DeviceIdentity identity : kDeviceIdentities) {
            ASSERT_EQ(link.Found(identity), mouse.Plugged(identity)) << where;
            ASSERT_EQ(link.HasFeatureHandle(identity), mouse.Plugged(identity)) << where;
        }
        ASSERT_EQ(owner.endRequests, ends + (hadAny && !anyPlugged ? 1 : 0)) << where;
        if (anyPlugged) {
            // While anything is plugged, a command must reach some identity.
            ASSERT_TRUE(SendOneCommand().has_value()) << where;
        }
    }
};

TEST_F(DeviceLinkPlugOrderTest, EveryOrderOfReplugsWithAnyHandlingDelayEndsTheProgramOnlyWithNoInterfaceLeft)
{
    // The cable's unplug before its plug, the receiver's likewise: the six orders of the four steps.
    const std::vector<std::vector<PlugStep>> orders = {
        {{Cable, false}, {Cable, true}, {Receiver, false}, {Receiver, true}},
        {{Cable, false}, {Receiver, false}, {Cable, true}, {Receiver, true}},
        {{Cable, false}, {Receiver, false}, {Receiver, true}, {Cable, true}},
        {{Receiver, false}, {Cable, false}, {Cable, true}, {Receiver, true}},
        {{Receiver, false}, {Cable, false}, {Receiver, true}, {Cable, true}},
        {{Receiver, false}, {Receiver, true}, {Cable, false}, {Cable, true}},
    };
    for (std::size_t order = 0; order < orders.size(); ++order) {
        // Each bit says whether the queue is handled after that step; it always is after the last.
        for (unsigned handled = 0; handled < 8; ++handled) {
            // Each order ends with both identities plugged again, so every run starts from the
            // same state.
            Plug(Cable);
            Plug(Receiver);
            const std::vector<PlugStep>& steps = orders[order];
            for (std::size_t step = 0; step < steps.size(); ++step) {
                Apply(steps[step]);
                if (step + 1 == steps.size() || (handled & (1u << step)) != 0)
                    HandleQueued("order " + std::to_string(order) + ", handled " + std::to_string(handled)
                                 + ", step " + std::to_string(step));
            }
            // ASSERT failures in HandleQueued only return from that helper, so the test stops
            // here.
            if (HasFatalFailure())
                return;
        }
    }
}

TEST_F(DeviceLinkPlugOrderTest, AThousandMixedReplugsEndTheProgramExactlyWhenTheLastInterfaceGoes)
{
    std::mt19937 random(20);
    Plug(Cable);
    for (int cycle = 0; cycle < 1000; ++cycle) {
        const DeviceIdentity identity = random() % 2 ? Cable : Receiver;
        // Toggles the chosen identity: unplugs it if it is plugged, plugs it if not.
        Apply({identity, !mouse.Plugged(identity)});
        // The queue is handled in about one cycle in three, so several changes pile up before the
        // link sees them.
        if (random() % 3 == 0) {
            HandleQueued("cycle " + std::to_string(cycle));
            if (HasFatalFailure())
                return;
        }
    }
}

// The sinks are the link's owner's: once the link is gone, the transport must not call them.
TEST(DeviceLinkWatchTest, TheTransportReportsToTheSinksOnlyWhileTheLinkLives)
{
    HeadlessWindowHost host;
    test::DeviceWindow handler;
    const WindowId window = host.CreateWindow(handler, {});
    test::PostingSinks sinks{host, window};
    VirtualMouse mouse{host};
    test::FakeDeviceOwner owner;
    {
        // The link lives only inside this block. Its arrival notification is posted while it lives
        // and delivered after the link is destroyed.
        DeviceLink link{mouse, owner};
        link.RegisterForNotifications(sinks, sinks);
        mouse.Plug(Cable);
    }
    // The link is gone, so this unplug must post nothing to the sinks.
    mouse.Unplug(Cable);
    host.ProcessPending();

    ASSERT_EQ(handler.received.size(), 1u);
    EXPECT_EQ(handler.received[0].message, test::kDeviceChangeMessage);
    // The only message is the arrival posted while the link lived.
    EXPECT_EQ(handler.received[0].wParam, static_cast<WParam>(HidPresenceChange::Arrived));
}

} // namespace
} // namespace tarvik
