#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarvik {

// The two ways the mouse shows up on USB: by itself on its cable, or behind its 2.4 GHz receiver.
enum class DeviceIdentity : std::size_t { Cable, Receiver };
inline constexpr std::array kDeviceIdentities = {DeviceIdentity::Cable, DeviceIdentity::Receiver};
inline constexpr std::size_t kDeviceIdentityCount = kDeviceIdentities.size();

namespace DeviceId {
inline constexpr std::uint16_t kVendor = 0x248A;
inline constexpr std::uint16_t kCableProduct = 0x5B2E;
inline constexpr std::uint16_t kReceiverProduct = 0x5B2F;
} // namespace DeviceId

// Discovery: the interfaces of interest have 33-byte reports (32 bytes behind a report ID), and only
// the first 150 HID interfaces the system lists are examined.
inline constexpr int kDeviceReportLength = 33;
inline constexpr int kProbedInterfaceCount = 150;

// The command frame, tool to mouse (a feature report), and the status reply read back the same way.
namespace Frame {
inline constexpr std::size_t kReportIdAt = 0;
inline constexpr std::size_t kMarkerAt = 1;
inline constexpr std::size_t kCommandAt = 2;
inline constexpr std::size_t kReservedAt = 3;
inline constexpr std::size_t kSequenceAt = 4;
inline constexpr std::size_t kPacketAt = 5;
inline constexpr std::size_t kPayloadLengthAt = 6;
inline constexpr std::size_t kPayloadAt = 7;
inline constexpr std::size_t kMaxPayload = 26;

inline constexpr std::uint8_t kReportId = 0x0C;
inline constexpr std::uint8_t kMarker = 0x01;
inline constexpr std::uint8_t kSinglePacket = 0x01;
inline constexpr std::uint8_t kStatusQueryPacket = 0x00;
inline constexpr std::uint8_t kFirstSequence = 1;
// Byte 0 of the buffer a reply is read into; the rest is filled with this before the read.
inline constexpr std::uint8_t kReplyFill = 0xFF;
} // namespace Frame

namespace Command {
inline constexpr std::uint8_t kKeyAssignment = 0x04;
inline constexpr std::uint8_t kDpiLevels = 0x05;
inline constexpr std::uint8_t kDpiColors = 0x06;
inline constexpr std::uint8_t kPollingRate = 0x07;
inline constexpr std::uint8_t kLighting = 0x08;
inline constexpr std::uint8_t kLiftOff = 0x09;
inline constexpr std::uint8_t kDebounce = 0x0A;
inline constexpr std::uint8_t kPowerSaving = 0x0B;
inline constexpr std::uint8_t kMotionWakeup = 0x0C;
inline constexpr std::uint8_t kMacroData = 0x0E;
inline constexpr std::uint8_t kFactoryReset = 0x0F;
inline constexpr std::uint8_t kStatusQuery = 0x20;

inline constexpr std::uint8_t kFactoryResetArgument = 0xFF;
} // namespace Command

// Pacing towards the mouse: the only flow control it has.
namespace Pacing {
inline constexpr int kAfterCommandMs = 60;
inline constexpr int kBeforeStatusReplyMs = 10;
// A status query is sent at most this often per request (one retry of an empty reply).
inline constexpr int kStatusQueryAttempts = 2;
} // namespace Pacing

// The status reply (a feature report with ID 0x0C).
namespace StatusReply {
inline constexpr std::size_t kEchoAt = 2;
inline constexpr std::size_t kEchoReservedAt = 3;
inline constexpr std::size_t kPayloadLengthAt = 6;
inline constexpr std::size_t kTagAt = 8;
inline constexpr std::size_t kSensorIdAt = 15;
inline constexpr std::size_t kBatteryAt = 18;
inline constexpr std::size_t kChargeAt = 19;
inline constexpr std::size_t kLinkAt = 21;
inline constexpr std::string_view kDeviceTag = "M021";
inline constexpr std::uint8_t kChargingByte = 1;
inline constexpr std::uint8_t kChargedByte = 2;
inline constexpr std::uint8_t kFullBattery = 100;
} // namespace StatusReply

// The unsolicited input report the mouse sends when its own buttons change the DPI level or the
// polling rate.
namespace Notification {
inline constexpr std::size_t kTypeAt = 1;
inline constexpr std::size_t kIntervalAt = 3;
inline constexpr std::size_t kLevelAt = 4;
inline constexpr std::size_t kMinimumLength = kLevelAt + 1;
inline constexpr std::uint8_t kInputReportId = 5;
inline constexpr std::uint8_t kDpiPollingType = 6;
inline constexpr std::uint8_t kLevelCount = 8; // levels 1..8
} // namespace Notification

// Polling rates: report interval in milliseconds and the name the notification path stores, by
// polling index (125, 250, 500, 1000 Hz).
inline constexpr std::array<std::uint8_t, 4> kPollingIntervalsMs = {8, 4, 2, 1};
inline constexpr std::array<std::u16string_view, 4> kPollingRateNames = {u"125Hz", u"250Hz", u"500Hz", u"1000Hz"};
inline constexpr std::array<int, 4> kPollingRatesHz = {125, 250, 500, 1000};

// The status poll: timer 110 ticks every second; the query comes on every 21st tick.
namespace StatusPoll {
inline constexpr int kTimerId = 110;
inline constexpr int kPeriodMs = 1000;
inline constexpr int kQueryTick = 20;
// A device change or a restarted reader sets the tick here, so the next query comes 2 s later.
inline constexpr int kSoonTick = 19;
inline constexpr std::uint8_t kInitialBatteryPercent = 10;
// Queries in a row that got no reply with data before the mouse counts as not answering.
inline constexpr int kSilentQueriesBeforeUnknown = 3;
} // namespace StatusPoll

} // namespace tarvik
