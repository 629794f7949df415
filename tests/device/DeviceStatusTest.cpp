#include "DeviceTestSupport.h"

#include "Settings.h"
#include "device/CommandBuilder.h"
#include "device/DeviceStatus.h"
#include "device/SensorDpiTable.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <random>

namespace tarvik {
namespace {

constexpr auto Cable = DeviceIdentity::Cable;

class DeviceStatusTest : public testing::Test, protected test::LinkBench {
protected:
    DeviceStatusTest()
    {
        std::filesystem::create_directories(folder.path() / "config");
        (void)settings.LoadConfiguration(folder.path());
        table.Build(settings.SensorCode());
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
        for (const auto& [at, value] : changes)
            reply[at] = value;
        return reply;
    }

    void MarkEveryProfile(std::uint16_t level)
    {
        for (ProfileSettings& profile : settings.Profiles()) {
            profile.XYSetting.fill(level);
            profile.DPIOffOnFlagValue = 0x01;
        }
    }

    [[nodiscard]] int QueriesSent() const
    {
        int count = 0;
        for (const ReceivedFrame& frame : mouse.frames())
            count += frame.bytes[Frame::kCommandAt] == Command::kStatusQuery;
        return count;
    }

    test::TempFolder folder;
    UiTextTable texts;
    Settings settings{texts};
    SensorDpiTable table;
    CommandBuilder commands;
    DeviceStatus status{link, commands, host, settings, table, owner};
};

TEST_F(DeviceStatusTest, StartsAtTenPercentOnBattery)
{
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
    for (const Case& c : cases) {
        status.Reset();
        EXPECT_FALSE(status.BatteryKnown()) << c.name;
        status.HandleStatusReply(Reply(c.changes));
        EXPECT_EQ(status.BatteryKnown(), c.known) << c.name;
    }
    status.Reset();
    EXPECT_FALSE(status.BatteryKnown());
}

TEST_F(DeviceStatusTest, ANewSensorSwitchesTheTableAndTheSameReplyStillUpdatesTheBattery)
{
    ASSERT_EQ(settings.SensorCode(), 0x3325);

    status.HandleStatusReply(Reply({{StatusReply::kSensorIdAt, 0x89}, {StatusReply::kBatteryAt, 33}}));

    EXPECT_EQ(settings.SensorCode(), 0x3389);
    EXPECT_EQ(settings.Config().Value(ConfigKey::Sensor), u"0x3389");
    EXPECT_EQ(settings.Config().Value(ConfigKey::PreST), u"0xCC76");
    EXPECT_EQ(table.EntryCount(), 160);
    EXPECT_TRUE(table.WideRange());
    EXPECT_EQ(owner.sensorTableChanges, 1);
    EXPECT_EQ(status.BatteryPercent(), 33);
}

TEST_F(DeviceStatusTest, ASensorChangeResetsTheDpiGroupOfEveryProfileOnceAndPersistsIt)
{
    MarkEveryProfile(0x40);

    status.HandleStatusReply(Reply({{StatusReply::kSensorIdAt, 0x95}}));

    const std::array<std::uint16_t, 8> defaults3395 = {0x07, 0x0F, 0x1F, 0x3F, 0x63, 0x63, 0x63, 0x63};
    for (const ProfileSettings& profile : settings.Profiles()) {
        EXPECT_EQ(profile.XYSetting, defaults3395);
        EXPECT_EQ(profile.DPIOffOnFlagValue, 0x3F);
    }
    EXPECT_EQ(table.EntryCount(), 520);
    EXPECT_EQ(table.Resolution(519), 26000);

    Settings reloaded(texts);
    (void)reloaded.LoadConfiguration(folder.path());
    EXPECT_EQ(reloaded.SensorCode(), 0x3395);
    for (const ProfileSettings& profile : reloaded.Profiles())
        EXPECT_EQ(profile.XYSetting, defaults3395);

    // The same sensor again changes nothing and writes nothing.
    MarkEveryProfile(0x41);
    std::filesystem::remove(settings.ConfigurationPath());
    status.HandleStatusReply(Reply({{StatusReply::kSensorIdAt, 0x95}}));
    for (const ProfileSettings& profile : settings.Profiles())
        EXPECT_EQ(profile.XYSetting[0], 0x41);
    EXPECT_FALSE(std::filesystem::exists(settings.ConfigurationPath()));
    EXPECT_EQ(owner.sensorTableChanges, 1);
}

TEST_F(DeviceStatusTest, AnUnknownSensorIdChangesNoSetting)
{
    MarkEveryProfile(0x40);

    status.HandleStatusReply(Reply({{StatusReply::kSensorIdAt, 0x26}}));

    EXPECT_EQ(settings.SensorCode(), 0x3325);
    EXPECT_EQ(settings.Profiles().Profile(0)->XYSetting[0], 0x40);
    EXPECT_EQ(owner.sensorTableChanges, 0);
}

TEST_F(DeviceStatusTest, AChargedMouseShowsAHundredPercent)
{
    status.HandleStatusReply(Reply({{StatusReply::kChargeAt, 2}, {StatusReply::kBatteryAt, 57}}));

    EXPECT_EQ(status.BatteryPercent(), 100);
    EXPECT_EQ(status.Charge(), ChargeState::Charged);
}

TEST_F(DeviceStatusTest, AReplyWithoutTheTagLeavesTheLinkButUpdatesSensorAndBattery)
{
    owner.shown = false;

    status.HandleStatusReply(Reply({{StatusReply::kTagAt, 'X'}, {StatusReply::kSensorIdAt, 0x12}, {StatusReply::kBatteryAt, 5}}));

    EXPECT_FALSE(owner.linked.has_value());
    EXPECT_EQ(owner.showsForLink, 0);
    EXPECT_EQ(settings.SensorCode(), 0x3212);
    EXPECT_EQ(status.BatteryPercent(), 5);
}

TEST_F(DeviceStatusTest, AHiddenWindowIsShownOnLinkAndMinimisedWhenTheLinkDrops)
{
    owner.shown = false;

    status.HandleStatusReply(Reply());
    EXPECT_EQ(owner.linked, true);
    EXPECT_EQ(owner.showsForLink, 1);
    EXPECT_TRUE(owner.shown);

    status.HandleStatusReply(Reply({{StatusReply::kLinkAt, 0}}));
    EXPECT_EQ(owner.linked, false);
    EXPECT_EQ(owner.minimisesForLostLink, 1);
    EXPECT_TRUE(owner.shown);

    status.HandleStatusReply(Reply({{StatusReply::kLinkAt, 0}}));
    EXPECT_EQ(owner.minimisesForLostLink, 1);
}

TEST_F(DeviceStatusTest, AWindowTheUserOpenedIsNotMinimisedWhenTheLinkDrops)
{
    status.HandleStatusReply(Reply({{StatusReply::kLinkAt, 0}}));

    EXPECT_EQ(owner.linked, false);
    EXPECT_EQ(owner.minimisesForLostLink, 0);
}

TEST_F(DeviceStatusTest, AReplyThatDoesNotEchoTheQueryIsIgnored)
{
    owner.shown = false;

    status.HandleStatusReply(Reply({{StatusReply::kEchoAt, 0x21}, {StatusReply::kSensorIdAt, 0x89}}));

    EXPECT_FALSE(owner.linked.has_value());
    EXPECT_EQ(settings.SensorCode(), 0x3325);
    EXPECT_EQ(status.BatteryPercent(), 10);
}

TEST_F(DeviceStatusTest, AStatusQueryReadsWhatTheMouseReports)
{
    Plug(Cable);
    owner.shown = false;
    mouse.setBattery(41);
    mouse.setChargeByte(1);

    status.MakeStatusQuery();

    EXPECT_EQ(status.BatteryPercent(), 41);
    EXPECT_EQ(status.Charge(), ChargeState::Charging);
    EXPECT_EQ(owner.showsForLink, 1);
}

TEST_F(DeviceStatusTest, ANotificationOfIntervalOneAndLevelThreeSetsTheProfileAndSendsNothing)
{
    Plug(Cable);
    mouse.clearFrames();
    const int refreshes = owner.refreshes;

    mouse.pressDpiButton(); // level 2 -> 3 at 1 ms
    ASSERT_TRUE(DeliverPosted());

    const ProfileSettings& profile = settings.CurrentProfile();
    EXPECT_EQ(profile.CurrentDPILevelValue, 2);
    EXPECT_EQ(profile.PollingRateValue, (ThreeBytes{3, 0, 0}));
    EXPECT_EQ(profile.PollingRateName, u"1000Hz");
    EXPECT_EQ(owner.workingDpiLevel, 2);
    EXPECT_EQ(owner.onScreenDisplays, 1);
    EXPECT_EQ(owner.refreshes, refreshes + 1);
    EXPECT_EQ(owner.synchronisations, 1);
    EXPECT_TRUE(mouse.frames().empty());
}

TEST_F(DeviceStatusTest, ANotificationWithoutAValidLevelChangesNothing)
{
    const ProfileSettings before = settings.CurrentProfile();

    status.HandleNotification(4, 0);
    status.HandleNotification(4, 9);

    EXPECT_EQ(settings.CurrentProfile(), before);
    EXPECT_EQ(owner.onScreenDisplays, 0);
}

TEST_F(DeviceStatusTest, AShownWindowQueriesOnEveryTwentyFirstTickAndShowsTheBatteryEveryTick)
{
    Plug(Cable);
    mouse.clearFrames();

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
    mouse.clearFrames();
    owner.shown = false;

    for (int tick = 1; tick <= 42; ++tick)
        status.OnStatusTimer();

    EXPECT_EQ(QueriesSent(), 0);
    EXPECT_EQ(owner.batteryDisplays, 0);
}

TEST_F(DeviceStatusTest, PollSoonBringsTheQueryToTheSecondTick)
{
    Plug(Cable);
    mouse.clearFrames();
    status.PollSoon();

    status.OnStatusTimer();
    EXPECT_EQ(QueriesSent(), 0);
    status.OnStatusTimer();
    EXPECT_EQ(QueriesSent(), 1);
}

TEST_F(DeviceStatusTest, TheTimerRestartsAnEndedReaderThroughAnEnumeration)
{
    Plug(Cable);
    mouse.breakInputReads(Cable);
    ASSERT_TRUE(test::Eventually([&] { return !link.ReaderRunning(Cable); }));
    const int applies = owner.applyRequests;

    for (int tick = 1; tick <= 21; ++tick)
        status.OnStatusTimer();

    EXPECT_TRUE(link.ReaderRunning(Cable));
    EXPECT_EQ(owner.applyRequests, applies + 1);
    EXPECT_EQ(status.PollTick(), 19);
}

TEST_F(DeviceStatusTest, AnyRepliesAndNotificationsAreHandledSafely)
{
    std::mt19937 random(7);
    for (int n = 0; n < 3000; ++n) {
        FeatureReport reply;
        for (std::uint8_t& byte : reply)
            byte = static_cast<std::uint8_t>(random());
        if (n % 2)
            reply[StatusReply::kEchoAt] = Command::kStatusQuery, reply[StatusReply::kEchoReservedAt] = 0;
        // Sensor changes rewrite six files: let only a few replies try one.
        if (n % 16)
            reply[StatusReply::kSensorIdAt] = static_cast<std::uint8_t>(settings.SensorCode());
        status.HandleStatusReply(reply);
        status.HandleNotification(static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()));

        ASSERT_LE(settings.CurrentProfile().CurrentDPILevelValue, 7);
        ASSERT_LE(settings.CurrentProfile().PollingRateValue[0], 3);
        ASSERT_NE(SensorCodeOfId(static_cast<std::uint8_t>(settings.SensorCode() & 0xFF)), std::nullopt);
    }
}

} // namespace
} // namespace tarvik
