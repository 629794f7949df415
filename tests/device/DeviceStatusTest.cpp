/*
 * Exercises DeviceStatus against the virtual mouse on a headless window host. Replies are either
 * fed straight to HandleStatusReply or read from the mouse through MakeStatusQuery. Notifications
 * travel from the mouse's reader thread, through a posted window message, into HandleNotification,
 * and the status timer is driven one tick at a time. A fake owner and a recording settings sink
 * count every call, so each test checks which reports reached the settings, which window actions
 * the owner was asked for and which frames went to the mouse. The table starts built for the
 * sensor the settings hold, so only a different known sensor counts as a change.
 */
#include "DeviceTestSupport.h"

#include "device/CommandBuilder.h"
#include "device/DeviceStatus.h"
#include "device/SensorDpiTable.h"

#include <gtest/gtest.h>

#include <random>

namespace tarvik {
namespace {

constexpr auto Cable = DeviceIdentity::Cable;
// The sensor the settings hold when a test starts: the one of the mouse the replies come from.
constexpr std::uint16_t kStartSensor = 0x3325;

class DeviceStatusTest : public testing::Test, protected test::LinkBench {
protected:
    DeviceStatusTest()
    {
        // Matches the table to the settings' start sensor, so tests can compare entry counts
        // against this state after a reply.
        table.Build(kStartSensor);
        // The window gets notifications as posted WParam/LParam values; this forwards them,
        // narrowed to bytes, as interval and level, which is the route DeliverPosted drives.
        handler.onNotification = [this](WParam interval, LParam level) {
            status.HandleNotification(static_cast<std::uint8_t>(interval), static_cast<std::uint8_t>(level));
        };
    }

    // The reply of a linked mouse with sensor 0x25 at 76 % on battery, changed in a few bytes.
    [[nodiscard]] static FeatureReport Reply(std::vector<std::pair<std::size_t, std::uint8_t>> changes = {})
    {
        FeatureReport reply{0x0C, 0x01, 0x20, 0x00, 0x01, 0x00, 0x0F, 0x00, 'M', '0', '2', '1'};
        reply[StatusReply::kSensorIdAt] = 0x25;
        reply[StatusReply::kBatteryAt] = 76;
        reply[StatusReply::kLinkAt] = 1;
        // Changes are applied after the named-offset writes, so a case can override the sensor,
        // battery or link set above.
        for (const auto& [at, value] : changes)
            reply[at] = value;
        return reply;
    }

    // Counts status queries the virtual mouse received since the last ClearFrames, by the command
    // byte of each frame; other commands are not counted.
    [[nodiscard]] int QueriesSent() const
    {
        int count = 0;
        for (const ReceivedFrame& frame : mouse.Frames())
            count += frame.bytes[Frame::kCommandAt] == Command::kStatusQuery;
        return count;
    }

    test::RecordingSettings settings{kStartSensor};
    SensorDpiTable table;
    CommandBuilder commands;
    // Declared last because it holds references to the settings, table and commands, and to the
    // bench's link, host and owner. Base classes are built before members, and members are built
    // in declaration order, so all of them exist by now.
    DeviceStatus status{link, commands, host, settings, table, owner};
};

TEST_F(DeviceStatusTest, StartsAtTenPercentOnBattery)
{
    // These are the values before any reply; later tests rely on the 10 to see that a rejected
    // reply changed nothing.
    EXPECT_EQ(status.BatteryPercent(), 10);
    EXPECT_EQ(status.Charge(), ChargeState::OnBattery);
    EXPECT_EQ(status.PollTick(), 0);
}

TEST_F(DeviceStatusTest, TheBatteryIsKnownOnlyFromAReplyOfAMouseInReach)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::size_t, std::uint8_t>> changes;
        bool known;
    };
    const std::vector<Case> cases = {
        {"linked", {}, true},
        {"not linked", {{StatusReply::kLinkAt, 0}}, false},
        {"no device tag", {{StatusReply::kTagAt, 0}}, true},
        {"not a status echo", {{StatusReply::kEchoAt, 0x21}}, false},
    };
    // Reset before each case keeps a battery learned in an earlier case from carrying over. A
    // reply without the device tag still makes the battery known, while a link byte of 0 or a
    // wrong echo does not.
    for (const Case& c : cases) {
        status.Reset();
        EXPECT_FALSE(status.BatteryKnown()) << c.name;
        status.HandleStatusReply(Reply(c.changes));
        EXPECT_EQ(status.BatteryKnown(), c.known) << c.name;
    }
    status.Reset();
    EXPECT_FALSE(status.BatteryKnown());
}

TEST_F(DeviceStatusTest, ANewSensorIsReportedAndSwitchesTheTableAndTheSameReplyStillUpdatesTheBattery)
{
    // Id 0x89 maps to sensor 0x3389, which differs from the start sensor 0x3325. The settings get
    // it, the table is rebuilt to 160 wide-range entries and the owner is told once. The battery
    // of 33 from the same reply is still applied.
    status.HandleStatusReply(Reply({{StatusReply::kSensorIdAt, 0x89}, {StatusReply::kBatteryAt, 33}}));

    EXPECT_EQ(settings.otherSensors, (std::vector<std::uint16_t>{0x3389}));
    EXPECT_EQ(table.EntryCount(), 160);
    EXPECT_TRUE(table.WideRange());
    EXPECT_EQ(owner.sensorTableChanges, 1);
    EXPECT_EQ(status.BatteryPercent(), 33);
}

TEST_F(DeviceStatusTest, ASensorIsReportedOnceAndTheSameSensorAgainReportsNothing)
{
    status.HandleStatusReply(Reply({{StatusReply::kSensorIdAt, 0x95}}));

    EXPECT_EQ(settings.otherSensors, (std::vector<std::uint16_t>{0x3395}));
    EXPECT_EQ(table.EntryCount(), 520);
    EXPECT_EQ(table.Resolution(519), 26000);
    EXPECT_EQ(owner.sensorTableChanges, 1);

    // The first reply switched the settings to 0x3395, so the same id now matches
    // CurrentSensorCode and nothing new is reported.
    status.HandleStatusReply(Reply({{StatusReply::kSensorIdAt, 0x95}}));

    EXPECT_EQ(settings.otherSensors.size(), 1u);
    EXPECT_EQ(owner.sensorTableChanges, 1);
}

TEST_F(DeviceStatusTest, TheSensorTheSettingsHoldAndUnknownSensorIdsReportNothing)
{
    const int entries = table.EntryCount();
    // 0x25 names the sensor the settings already hold, and 0x26 and 0x00 map to no sensor code, so
    // none of the three may report or rebuild anything.
    for (std::uint8_t id : {std::uint8_t{0x25}, std::uint8_t{0x26}, std::uint8_t{0x00}}) {
        status.HandleStatusReply(Reply({{StatusReply::kSensorIdAt, id}}));

        EXPECT_TRUE(settings.NothingReported()) << int(id);
        EXPECT_EQ(table.EntryCount(), entries) << int(id);
        EXPECT_EQ(owner.sensorTableChanges, 0) << int(id);
    }
}

TEST_F(DeviceStatusTest, AChargedMouseShowsAHundredPercent)
{
    // With charge byte 2, the level byte of 57 is overridden to 100.
    status.HandleStatusReply(Reply({{StatusReply::kChargeAt, 2}, {StatusReply::kBatteryAt, 57}}));

    EXPECT_EQ(status.BatteryPercent(), 100);
    EXPECT_EQ(status.Charge(), ChargeState::Charged);
}

TEST_F(DeviceStatusTest, AReplyWithoutTheTagLeavesTheLinkButUpdatesSensorAndBattery)
{
    // Hidden so that a reply taken as a link would ask the owner to show the window; showsForLink
    // staying at 0 proves it was not taken as one.
    owner.shown = false;

    // The changed tag byte leaves the link unknown, so SetLinked is never called. Id 0x12 still
    // reports sensor 0x3212, and the battery becomes 5.
    status.HandleStatusReply(Reply({{StatusReply::kTagAt, 'X'}, {StatusReply::kSensorIdAt, 0x12}, {StatusReply::kBatteryAt, 5}}));

    EXPECT_FALSE(owner.linked.has_value());
    EXPECT_EQ(owner.showsForLink, 0);
    EXPECT_EQ(settings.otherSensors, (std::vector<std::uint16_t>{0x3212}));
    EXPECT_EQ(status.BatteryPercent(), 5);
}

TEST_F(DeviceStatusTest, AHiddenWindowIsShownOnLinkAndMinimisedWhenTheLinkDrops)
{
    owner.shown = false;

    // Traced: a hidden, linked window with linkShowsWindow set gives ShowForLink, which sets shown
    // and autoShown. The first drop finds both set and minimises, clearing autoShown. The second
    // drop finds autoShown false and does nothing.
    status.HandleStatusReply(Reply());
    EXPECT_EQ(owner.linked, true);
    EXPECT_EQ(owner.showsForLink, 1);
    EXPECT_TRUE(owner.shown);

    status.HandleStatusReply(Reply({{StatusReply::kLinkAt, 0}}));
    EXPECT_EQ(owner.linked, false);
    EXPECT_EQ(owner.minimisesForLostLink, 1);
    // The fake keeps shown set when minimising, so only the counter records the request.
    EXPECT_TRUE(owner.shown);

    status.HandleStatusReply(Reply({{StatusReply::kLinkAt, 0}}));
    EXPECT_EQ(owner.minimisesForLostLink, 1);
}

TEST_F(DeviceStatusTest, AWindowTheUserOpenedIsNotMinimisedWhenTheLinkDrops)
{
    // The window starts shown with autoShown false, as if the user had opened it, so the drop only
    // records the lost link.
    status.HandleStatusReply(Reply({{StatusReply::kLinkAt, 0}}));

    EXPECT_EQ(owner.linked, false);
    EXPECT_EQ(owner.minimisesForLostLink, 0);
}

TEST_F(DeviceStatusTest, AReplyThatDoesNotEchoTheQueryIsIgnored)
{
    owner.shown = false;

    // The wrong echo rejects the whole reply, so even the new sensor id goes unreported and the
    // battery keeps its start value of 10.
    status.HandleStatusReply(Reply({{StatusReply::kEchoAt, 0x21}, {StatusReply::kSensorIdAt, 0x89}}));

    EXPECT_FALSE(owner.linked.has_value());
    EXPECT_TRUE(settings.NothingReported());
    EXPECT_EQ(status.BatteryPercent(), 10);
}

TEST_F(DeviceStatusTest, AStatusQueryReadsWhatTheMouseReports)
{
    Plug(Cable);
    owner.shown = false;
    mouse.SetBattery(41);
    mouse.SetChargeByte(1);

    // With the cable plugged, the query is answered by the virtual mouse and handled before the
    // call returns. Charge byte 1 reads as Charging, and the link shows the hidden window.
    status.MakeStatusQuery();

    EXPECT_EQ(status.BatteryPercent(), 41);
    EXPECT_EQ(status.Charge(), ChargeState::Charging);
    EXPECT_EQ(owner.showsForLink, 1);
}

TEST_F(DeviceStatusTest, ANotificationOfIntervalOneAndLevelThreeIsReportedBeforeTheWindowFollowsAndSendsNothing)
{
    Plug(Cable);
    mouse.ClearFrames();
    // Taken after Plug, since plugging may itself refresh the controls; only refreshes caused by
    // the notification are counted.
    const int refreshes = owner.refreshes;
    int reportsBeforeTheWindowFollowed = 0;
    // Counts reports made before the owner showed the display, refreshed or synchronised.
    // Expecting 2 means both the DPI level and the polling rate reach the settings before the
    // window follows.
    settings.onReport = [&] {
        reportsBeforeTheWindowFollowed += owner.onScreenDisplays == 0 && owner.refreshes == refreshes &&
                                          owner.synchronisations == 0;
    };

    mouse.PressDpiButton(); // level 2 -> 3 at 1 ms
    // The reader posts from another thread; DeliverPosted waits for that post and then runs the
    // handler, which forwards it to HandleNotification.
    ASSERT_TRUE(DeliverPosted());

    // Level 3 becomes ordinal 2, and the 1 ms interval becomes polling index 3.
    EXPECT_EQ(settings.dpiLevels, (std::vector<int>{2}));
    ASSERT_EQ(settings.pollingRates.size(), 1u);
    EXPECT_EQ(settings.pollingRates[0].first, 3);
    EXPECT_EQ(settings.pollingRates[0].second, u"1000Hz");
    EXPECT_EQ(reportsBeforeTheWindowFollowed, 2);
    EXPECT_EQ(owner.workingDpiLevel, 2);
    EXPECT_EQ(owner.onScreenDisplays, 1);
    EXPECT_EQ(owner.refreshes, refreshes + 1);
    EXPECT_EQ(owner.synchronisations, 1);
    // The notification only updates state; nothing is written back to the mouse.
    EXPECT_TRUE(mouse.Frames().empty());
}

TEST_F(DeviceStatusTest, ANotificationWithoutAValidLevelReportsNothing)
{
    // Levels 0 and 9 lie outside 1 to 8, so neither call reports anything or shows the display.
    status.HandleNotification(4, 0);
    status.HandleNotification(4, 9);

    EXPECT_TRUE(settings.NothingReported());
    EXPECT_EQ(owner.onScreenDisplays, 0);
}

TEST_F(DeviceStatusTest, AShownWindowQueriesOnEveryTwentyFirstTickAndShowsTheBatteryEveryTick)
{
    Plug(Cable);
    mouse.ClearFrames();

    // Ticks 1 to 20 only refresh the battery display; tick 21 sends the query and sets the counter
    // back to 0.
    for (int tick = 1; tick <= 20; ++tick)
        status.OnStatusTimer();
    EXPECT_EQ(QueriesSent(), 0);
    EXPECT_EQ(owner.batteryDisplays, 20);

    status.OnStatusTimer();
    EXPECT_EQ(QueriesSent(), 1);
    EXPECT_EQ(owner.batteryDisplays, 21);
    EXPECT_EQ(status.PollTick(), 0);
}

TEST_F(DeviceStatusTest, AHiddenWindowNeitherQueriesNorShowsTheBattery)
{
    Plug(Cable);
    mouse.ClearFrames();
    owner.shown = false;

    // 42 ticks cover two full query cycles, yet a hidden window gets neither a query nor a
    // display.
    for (int tick = 1; tick <= 42; ++tick)
        status.OnStatusTimer();

    EXPECT_EQ(QueriesSent(), 0);
    EXPECT_EQ(owner.batteryDisplays, 0);
}

TEST_F(DeviceStatusTest, PollSoonBringsTheQueryToTheSecondTick)
{
    Plug(Cable);
    mouse.ClearFrames();
    // After PollSoon, the first tick still sends nothing and the second tick sends the query.
    status.PollSoon();

    status.OnStatusTimer();
    EXPECT_EQ(QueriesSent(), 0);
    status.OnStatusTimer();
    EXPECT_EQ(QueriesSent(), 1);
}

TEST_F(DeviceStatusTest, TheTimerRestartsAnEndedReaderThroughAnEnumeration)
{
    Plug(Cable);
    mouse.BreakInputReads(Cable);
    // Waits for the reader thread to stop before any tick runs, so the timer is the only thing
    // that can bring it back.
    ASSERT_TRUE(test::Eventually([&] { return !link.ReaderRunning(Cable); }));
    const int applies = owner.applyRequests;

    // Within these 21 ticks, the timer notices the stopped reader and asks the owner once to apply
    // after an enumeration, which restarts it. The test expects the tick counter to end at 19.
    for (int tick = 1; tick <= 21; ++tick)
        status.OnStatusTimer();

    EXPECT_TRUE(link.ReaderRunning(Cable));
    EXPECT_EQ(owner.applyRequests, applies + 1);
    EXPECT_EQ(status.PollTick(), 19);
}

TEST_F(DeviceStatusTest, AnyRepliesAndNotificationsAreHandledSafely)
{
    // A fixed seed makes the 3000 rounds repeat exactly. Odd rounds force the echo and its
    // reserved byte, so those replies reach sensor and battery decoding, while even rounds mostly
    // exercise rejection.
    std::mt19937 random(7);
    for (int n = 0; n < 3000; ++n) {
        FeatureReport reply;
        for (std::uint8_t& byte : reply)
            byte = static_cast<std::uint8_t>(random());
        if (n % 2)
            reply[StatusReply::kEchoAt] = Command::kStatusQuery, reply[StatusReply::kEchoReservedAt] = 0;
        status.HandleStatusReply(reply);
        status.HandleNotification(static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()));
    }

    // A level byte of 1 to 8 becomes an ordinal of 0 to 7, and polling indexes stop at 3. Every
    // reported sensor must come from a known id.
    for (int level : settings.dpiLevels)
        ASSERT_TRUE(level >= 0 && level <= 7) << level;
    for (const auto& [index, name] : settings.pollingRates)
        ASSERT_LE(index, 3);
    for (std::uint16_t code : settings.otherSensors)
        ASSERT_NE(SensorCodeOfId(static_cast<std::uint8_t>(code & 0xFF)), std::nullopt) << code;
    // With this seed, at least one new sensor and one valid level must have been reported, which
    // shows the loop reached those paths.
    EXPECT_FALSE(settings.otherSensors.empty());
    EXPECT_FALSE(settings.dpiLevels.empty());
}

} // namespace
} // namespace tarvik
