/*
 * Checks DecodeStatusReply on its own. A reply is accepted only when it echoes the status query
 * with a zero reserved byte and has the full report length. It then yields the link state, sensor
 * id, battery percent and charge. Cases start from one baseline reply and change a few bytes by
 * offset, and a seeded random run checks the same rules over arbitrary bytes.
 */
#include "device/StatusReplyDecoder.h"

#include "device/FeatureReport.h"

#include <gtest/gtest.h>

#include <random>

namespace tarvik {
namespace {

// A reply of a linked mouse with sensor 0x25 on battery at 76 %; each case changes a few bytes.
FeatureReport BaselineReply()
{
    // Offsets used: 2 and 3 hold the echo and its reserved byte, 8 to 11 the device tag, 15 the
    // sensor id, 18 the battery, 19 the charge byte (0 here, on battery) and 21 the link byte. All
    // other bytes stay zero.
    FeatureReport reply{};
    reply[0] = 0x0C;
    reply[1] = 0x01;
    reply[2] = 0x20;
    reply[6] = 0x0F;
    reply[8] = 'M';
    reply[9] = '0';
    reply[10] = '2';
    reply[11] = '1';
    reply[15] = 0x25;
    reply[18] = 76;
    reply[21] = 1;
    return reply;
}

struct ReplyCase {
    const char* name;
    std::vector<std::pair<std::size_t, std::uint8_t>> changes;
    std::optional<bool> linked;
    std::uint8_t sensorId;
    std::uint8_t battery;
    ChargeState charge;
};

class StatusReplyDecoding : public testing::TestWithParam<ReplyCase> {};

TEST_P(StatusReplyDecoding, ReadsLinkSensorBatteryAndCharge)
{
    FeatureReport reply = BaselineReply();
    for (const auto& [at, value] : GetParam().changes)
        reply[at] = value;

    const std::optional<StatusReport> report = DecodeStatusReply(reply);

    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->linked, GetParam().linked);
    EXPECT_EQ(report->sensorId, GetParam().sensorId);
    EXPECT_EQ(report->batteryPercent, GetParam().battery);
    EXPECT_EQ(report->charge, GetParam().charge);
}

// Any non-zero link byte counts as linked. Charge byte 1 keeps the level, 2 forces 100, and any
// other value means on battery. Changing one tag byte, at 8 or at 11, makes the link unknown, yet
// sensor and battery are still read.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatusReplyDecoding,
    testing::Values(ReplyCase{"LinkedOnBattery", {}, true, 0x25, 76, ChargeState::OnBattery},
                    ReplyCase{"LinkDown", {{21, 0}}, false, 0x25, 76, ChargeState::OnBattery},
                    ReplyCase{"AnyNonZeroLinkByteIsLinked", {{21, 0x80}}, true, 0x25, 76, ChargeState::OnBattery},
                    ReplyCase{"ChargingKeepsTheLevel", {{19, 1}, {18, 40}}, true, 0x25, 40, ChargeState::Charging},
                    ReplyCase{"ChargedShowsFull", {{19, 2}, {18, 57}}, true, 0x25, 100, ChargeState::Charged},
                    ReplyCase{"OtherChargeBytesAreOnBattery", {{19, 3}}, true, 0x25, 76, ChargeState::OnBattery},
                    ReplyCase{"WithoutTheTagTheLinkIsUnknown", {{11, '2'}, {21, 0}}, std::nullopt, 0x25, 76,
                              ChargeState::OnBattery},
                    ReplyCase{"WithoutTheTagSensorAndBatteryStillCount", {{8, 0}, {15, 0x89}, {18, 20}},
                              std::nullopt, 0x89, 20, ChargeState::OnBattery}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StatusReplyDecoder, IgnoresAReplyThatDoesNotEchoTheStatusQuery)
{
    FeatureReport wrongCommand = BaselineReply();
    wrongCommand[2] = 0x05;
    FeatureReport wrongReserved = BaselineReply();
    wrongReserved[3] = 0x01;

    EXPECT_FALSE(DecodeStatusReply(wrongCommand).has_value());
    EXPECT_FALSE(DecodeStatusReply(wrongReserved).has_value());
}

TEST(StatusReplyDecoder, IgnoresAReplyShorterThanAReport)
{
    const FeatureReport reply = BaselineReply();
    // The 22 bytes still reach the link byte at 21, so the rejection comes from the length check,
    // not from a missing field.
    EXPECT_FALSE(DecodeStatusReply(std::span(reply).first(22)).has_value());
}

TEST(StatusReplyDecoder, AnyBytesDecodeToTheFieldsTheyCarry)
{
    std::mt19937 random(11);
    for (int n = 0; n < 20000; ++n) {
        FeatureReport reply;
        for (std::uint8_t& byte : reply)
            byte = static_cast<std::uint8_t>(random());
        // Odd rounds force a valid echo, so about half the replies decode. The assertion requires
        // decoding exactly when bytes 2 and 3 are 0x20 and 0, which an even round may also hit by
        // chance.
        if (n % 2)
            reply[2] = 0x20, reply[3] = 0;

        const std::optional<StatusReport> report = DecodeStatusReply(reply);

        ASSERT_EQ(report.has_value(), reply[2] == 0x20 && reply[3] == 0);
        if (report) {
            ASSERT_EQ(report->sensorId, reply[15]);
            ASSERT_TRUE(report->charge == ChargeState::Charged ? report->batteryPercent == 100
                                                                 : report->batteryPercent == reply[18]);
        }
    }
}

} // namespace
} // namespace tarvik
