/*
 * Tests the demo command parser both on single lines and as a stream fed in pieces. ParseLine is
 * checked for every accepted command with loose spacing and a trailing carriage return. It is also
 * checked for refusals, whose one-line error starts with a reason and quotes the line, and for
 * blank lines, which give neither command nor error. Feed buffers text across calls and returns a
 * result only for lines ended by a newline, so a command split across feeds counts once its line
 * is complete. A line longer than kMaxLineLength is refused whole while the next line still
 * counts.
 */
#include "device/virtual/DemoCommandParser.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvik {
namespace {

constexpr auto Cable = DeviceIdentity::Cable;
constexpr auto Receiver = DeviceIdentity::Receiver;

// The positional helpers fill action, identity, switch flag, percent and sensor id in that order,
// leaving the rest defaulted; identity is Cable wherever the line names none.
DemoCommand Plugging(DemoAction action, DeviceIdentity identity) { return {action, identity}; }
DemoCommand Switch(DemoAction action, bool on) { return {action, Cable, on}; }
DemoCommand Battery(std::uint8_t percent) { return {DemoAction::Battery, Cable, false, percent}; }
DemoCommand Sensor(std::uint8_t id) { return {DemoAction::Sensor, Cable, false, 0, id}; }
// Designated initialisers set only the charge or the fail count, leaving identity and every other
// field at its default.
DemoCommand Charging(ChargeState charge) { return {.action = DemoAction::Charging, .charge = charge}; }
DemoCommand FailSends(int count) { return {.action = DemoAction::FailSends, .failingSends = count}; }

TEST(DemoCommandParser, UnderstandsEveryCommandInAnyBlankSpacing)
{
    // Sensor lines keep only the low byte of the code as the id, so 0x3389 becomes 0x89; the last
    // two lines cover mixed spaces and tabs, and the \r a CRLF line leaves behind.
    const struct {
        std::string line;
        DemoCommand command;
    } cases[] = {
        {"plug cable", Plugging(DemoAction::Plug, Cable)},
        {"plug receiver", Plugging(DemoAction::Plug, Receiver)},
        {"unplug cable", Plugging(DemoAction::Unplug, Cable)},
        {"unplug receiver", Plugging(DemoAction::Unplug, Receiver)},
        {"link on", Switch(DemoAction::Link, true)},
        {"link off", Switch(DemoAction::Link, false)},
        {"charging on", Charging(ChargeState::Charging)},
        {"charging off", Charging(ChargeState::OnBattery)},
        {"charging full", Charging(ChargeState::Full)},
        {"silent on", Switch(DemoAction::Silent, true)},
        {"silent off", Switch(DemoAction::Silent, false)},
        {"battery 0", Battery(0)},
        {"battery 57", Battery(57)},
        {"battery 100", Battery(100)},
        {"battery 255", Battery(255)}, // above 100: what a faulty mouse may report
        {"battery 007", Battery(7)},
        {"dpi-button", {DemoAction::DpiButton}},
        {"polling-button", {DemoAction::PollingButton}},
        {"sensor 0x3389", Sensor(0x89)},
        {"sensor 0x3104", Sensor(0x04)},
        {"sensor 0x3325", Sensor(0x25)},
        {"fail-sends 0", FailSends(0)},
        {"fail-sends 3", FailSends(3)},
        {"fail-sends 9999", FailSends(9999)},
        {"  link \t on  ", Switch(DemoAction::Link, true)},
        {"dpi-button\r", {DemoAction::DpiButton}},
    };
    for (const auto& c : cases) {
        const DemoCommandLine parsed = DemoCommandParser::ParseLine(c.line);
        ASSERT_TRUE(parsed.command.has_value()) << c.line << ": " << parsed.error;
        EXPECT_EQ(*parsed.command, c.command) << c.line;
        // An accepted line carries an empty error, not a message alongside its command.
        EXPECT_EQ(parsed.error, "") << c.line;
    }
}

TEST(DemoCommandParser, RefusesWhatIsNotACommandWithOneLineThatQuotesIt)
{
    // The unknown cases show that words match case sensitively and that a word joined to its
    // argument is not split off.
    const struct {
        std::string line;
        std::string reason; // the start of the message
    } cases[] = {
        // unknown
        {"hello", "unknown command"},
        {"PLUG cable", "unknown command"},
        {"dpi", "unknown command"},
        {"battery-50", "unknown command"},
        // malformed
        {"plug", "\"plug\" takes cable|receiver"},
        {"plug usb", "\"plug\" takes cable|receiver"},
        {"plug cable receiver", "\"plug\" takes cable|receiver"},
        {"link yes", "\"link\" takes on|off"},
        {"link", "\"link\" takes on|off"},
        {"charging 1", "\"charging\" takes on|off|full"},
        {"charging FULL", "\"charging\" takes on|off|full"},
        {"charging", "\"charging\" takes on|off|full"},
        {"silent ON", "\"silent\" takes on|off"},
        {"battery", "\"battery\" takes a percentage 0..255"},
        {"battery abc", "\"battery\" takes a percentage 0..255"},
        {"battery 12abc", "\"battery\" takes a percentage 0..255"},
        {"battery +5", "\"battery\" takes a percentage 0..255"},
        {"battery 5 6", "\"battery\" takes a percentage 0..255"},
        {"dpi-button 2", "\"dpi-button\" takes no argument"},
        {"polling-button now", "\"polling-button\" takes no argument"},
        {"sensor 3389", "\"sensor\" takes a sensor code 0xNNNN"},
        {"sensor 0x33891", "\"sensor\" takes a sensor code 0xNNNN"},
        {"sensor 0x33g9", "\"sensor\" takes a sensor code 0xNNNN"},
        {"sensor 0x", "\"sensor\" takes a sensor code 0xNNNN"},
        {"fail-sends", "\"fail-sends\" takes a count 0..9999"},
        {"fail-sends x", "\"fail-sends\" takes a count 0..9999"},
        {"fail-sends 2 3", "\"fail-sends\" takes a count 0..9999"},
        {"fail-sends 0x10", "\"fail-sends\" takes a count 0..9999"},
        // out of range
        {"battery -1", "\"battery\" takes a percentage 0..255"},
        {"battery 256", "\"battery\" takes a percentage 0..255"},
        {"battery 99999999999999999999999", "\"battery\" takes a percentage 0..255"},
        {"fail-sends -1", "\"fail-sends\" takes a count 0..9999"},
        {"fail-sends 10000", "\"fail-sends\" takes a count 0..9999"},
        {"fail-sends 99999999999999999999999", "\"fail-sends\" takes a count 0..9999"},
        {"sensor 0x1234", "\"sensor\" takes a sensor code 0xNNNN"}, // no such sensor
        {"sensor 0xFFFF", "\"sensor\" takes a sensor code 0xNNNN"},
    };
    for (const auto& c : cases) {
        const DemoCommandLine parsed = DemoCommandParser::ParseLine(c.line);
        EXPECT_FALSE(parsed.command.has_value()) << c.line;
        // rfind with position 0 is a starts-with test on the reason.
        EXPECT_EQ(parsed.error.rfind(c.reason, 0), 0u) << c.line << " gave " << parsed.error;
        // The whole input line must appear in double quotes somewhere in the message.
        EXPECT_NE(parsed.error.find("\"" + c.line + "\""), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
    }
}

TEST(DemoCommandParser, ABlankLineSaysNothing)
{
    // Blank, spaces only, tab only or a lone carriage return: no command and an empty error, so
    // the caller has nothing to report.
    for (const std::string line : {"", "   ", "\t", "\r"}) {
        const DemoCommandLine parsed = DemoCommandParser::ParseLine(line);
        EXPECT_FALSE(parsed.command.has_value());
        EXPECT_EQ(parsed.error, "");
    }
}

TEST(DemoCommandParser, CommandsCountOnlyOnceTheirLineIsComplete)
{
    DemoCommandParser parser;
    // "batt", "ery 5" and "0" become "battery 50" once the newline arrives.
    EXPECT_TRUE(parser.Feed("batt").empty());
    EXPECT_TRUE(parser.Feed("ery 5").empty());
    // The empty line yields no entry, and "link o" stays buffered for the next feed.
    const std::vector<DemoCommandLine> first = parser.Feed("0\n\nlink o");
    ASSERT_EQ(first.size(), 1u); // the blank line says nothing
    EXPECT_EQ(first[0].command, Battery(50));
    // "link o" plus "ff" completes "link off"; the \r before the second newline is dropped, so the
    // error quotes just "foo".
    const std::vector<DemoCommandLine> second = parser.Feed("ff\nfoo\r\ndpi-button\n");
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0].command, Switch(DemoAction::Link, false));
    EXPECT_EQ(second[1].error, "unknown command: \"foo\"");
    EXPECT_EQ(second[2].command, DemoCommand{DemoAction::DpiButton});
}

TEST(DemoCommandParser, ALineTooLongIsRefusedWholeAndTheNextOneCounts)
{
    DemoCommandParser parser;
    const std::string chunk(1000, 'x');
    // A hundred chunks of 1000 characters with no newline yield nothing yet.
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(parser.Feed(chunk).empty());
    // The overlong line only ends at the first newline, so "link on" belongs to it and is refused
    // with it; only "link off" counts.
    const std::vector<DemoCommandLine> lines = parser.Feed("link on\nlink off\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FALSE(lines[0].command.has_value());
    EXPECT_EQ(lines[0].error.rfind("line too long", 0), 0u);
    // The message stays short rather than quoting the whole overlong line.
    EXPECT_LT(lines[0].error.size(), 100u);
    EXPECT_EQ(lines[1].command, Switch(DemoAction::Link, false));

    // A line of exactly the longest length still counts.
    const std::string longest = "battery 1" + std::string(DemoCommandParser::kMaxLineLength - 9, ' ');
    const std::vector<DemoCommandLine> full = parser.Feed(longest + "\n" + longest + " \n");
    ASSERT_EQ(full.size(), 2u);
    EXPECT_EQ(full[0].command, Battery(1));
    EXPECT_EQ(full[1].error.rfind("line too long", 0), 0u);
}

} // namespace
} // namespace tarvik
