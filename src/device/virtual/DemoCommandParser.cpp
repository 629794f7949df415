/*
 * Reads demo input text one line at a time and turns each line into a DemoCommand or an error
 * message. Feed collects the text up to each line feed in pending_, which persists across calls
 * and is capped at one character past the limit, and passes each complete line to ParseLine.
 * ParseLine splits the line into words, finds the verb in kVerbs and checks the word count against
 * whether that verb takes an argument. WithArgument then converts the argument into the matching
 * field of the command.
 */
#include "device/virtual/DemoCommandParser.h"

#include "device/SensorModels.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace tarvik {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr int kMaxBattery = 255; // what the status reply's byte can carry
constexpr std::string_view kHexPrefix = "0x";
constexpr std::size_t kSensorCodeDigits = 4;
constexpr int kHexBase = 16;
constexpr std::size_t kQuotedExcerpt = 40; // of a line too long to repeat whole

// Splits the line on spaces and tabs; runs of blanks produce no empty words, and a blank line
// produces no words at all.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t at = line.find_first_not_of(kBlanks);
    while (at != std::string_view::npos) {
        // For the last word find_first_of returns npos, so min cuts it at the line's end.
        const std::size_t end = std::min(line.find_first_of(kBlanks, at), line.size());
        words.push_back(line.substr(at, end - at));
        at = line.find_first_not_of(kBlanks, end);
    }
    return words;
}

std::string Quoted(std::string_view line) { return "\"" + std::string(line) + "\""; }

// For example, the message reads: unknown command: "jump"
DemoCommandLine Refused(std::string_view what, std::string_view line)
{
    return {std::nullopt, std::string(what) + ": " + Quoted(line)};
}

DemoCommandLine Accepted(DemoCommand command) { return {command, {}}; }

std::optional<bool> OnOff(std::string_view word)
{
    if (word == "on")
        return true;
    if (word == "off")
        return false;
    return std::nullopt;
}

std::optional<ChargeState> Charge(std::string_view word)
{
    if (word == "on")
        return ChargeState::Charging;
    if (word == "off")
        return ChargeState::OnBattery;
    if (word == "full")
        return ChargeState::Full;
    return std::nullopt;
}

std::optional<DeviceIdentity> Identity(std::string_view word)
{
    if (word == "cable")
        return DeviceIdentity::Cable;
    if (word == "receiver")
        return DeviceIdentity::Receiver;
    return std::nullopt;
}

// A whole word of digits in the base; nothing for anything else (signs, blanks, trailing text).
std::optional<long> Number(std::string_view word, int base)
{
    long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    // from_chars accepts a leading '-' for long, so that case is rejected by hand; this keeps the
    // later checks, which test only the upper bounds, free of negative values.
    if (word.empty() || error != std::errc() || end != word.data() + word.size() || word.front() == '-')
        return std::nullopt;
    return value;
}

struct Verb {
    std::string_view name;
    DemoAction action;
    std::string_view argument; // what the one argument is; empty when the verb takes none
};

// Each verb's argument text does two jobs: whether it is empty decides how many words the line may
// have, and it is quoted in the error message.
constexpr std::array kVerbs{
    Verb{"plug", DemoAction::Plug, "cable|receiver"},
    Verb{"unplug", DemoAction::Unplug, "cable|receiver"},
    Verb{"link", DemoAction::Link, "on|off"},
    Verb{"battery", DemoAction::Battery, "a percentage 0..255"},
    Verb{"charging", DemoAction::Charging, "on|off|full"},
    Verb{"dpi-button", DemoAction::DpiButton, ""},
    Verb{"polling-button", DemoAction::PollingButton, ""},
    Verb{"sensor", DemoAction::Sensor, "a sensor code 0xNNNN"},
    Verb{"silent", DemoAction::Silent, "on|off"},
    Verb{"fail-sends", DemoAction::FailSends, "a count 0..9999"},
};

// The argument of a verb that takes one; nothing when it is not one the verb accepts.
std::optional<DemoCommand> WithArgument(DemoAction action, std::string_view argument)
{
    DemoCommand command{action};
    switch (action) {
    case DemoAction::Plug:
    case DemoAction::Unplug: {
        const std::optional<DeviceIdentity> identity = Identity(argument);
        if (!identity)
            return std::nullopt;
        command.identity = *identity;
        return command;
    }
    case DemoAction::Link:
    case DemoAction::Silent: {
        const std::optional<bool> on = OnOff(argument);
        if (!on)
            return std::nullopt;
        command.on = *on;
        return command;
    }
    case DemoAction::Charging: {
        const std::optional<ChargeState> charge = Charge(argument);
        if (!charge)
            return std::nullopt;
        command.charge = *charge;
        return command;
    }
    case DemoAction::Battery: {
        const std::optional<long> percent = Number(argument, 10);
        // 256 and above are refused; a value up to 255 always fits the uint8_t.
        if (!percent || *percent > kMaxBattery)
            return std::nullopt;
        command.battery = static_cast<std::uint8_t>(*percent);
        return command;
    }
    case DemoAction::FailSends: {
        const std::optional<long> count = Number(argument, 10);
        // Accepts 0 through 9999; 0 is a valid count.
        if (!count || *count > DemoCommandParser::kMaxFailingSends)
            return std::nullopt;
        command.failingSends = static_cast<int>(*count);
        return command;
    }
    case DemoAction::Sensor: {
        // Requires lower-case 0x followed by exactly four characters, so 0x1 and 0x00001 are both
        // refused before any hex parsing.
        if (!argument.starts_with(kHexPrefix) || argument.size() != kHexPrefix.size() + kSensorCodeDigits)
            return std::nullopt;
        const std::optional<long> code = Number(argument.substr(kHexPrefix.size()), kHexBase);
        // A well-formed code that no sensor model has is refused in the same way as a malformed
        // one.
        const SensorModel* model = code ? FindSensorModelByCode(static_cast<std::uint16_t>(*code)) : nullptr;
        if (!model)
            return std::nullopt;
        command.sensorId = model->id;
        return command;
    }
    case DemoAction::DpiButton:
    case DemoAction::PollingButton:
        break;
    }
    return std::nullopt;
}

} // namespace

std::vector<DemoCommandLine> DemoCommandParser::Feed(std::string_view input)
{
    std::vector<DemoCommandLine> lines;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        // One character past the limit is kept to tell an overlong line from one of full length.
        if (pending_.size() <= kMaxLineLength)
            pending_.append(input.substr(0, std::min(end, kMaxLineLength + 1 - pending_.size())));
        // Without a line feed the partial line stays in pending_ for the next Feed call.
        if (end == std::string_view::npos)
            break;
        // The refusal quotes only the first 40 characters followed by "...", and the rest of the
        // line is discarded.
        if (pending_.size() > kMaxLineLength)
            lines.push_back(Refused("line too long", pending_.substr(0, kQuotedExcerpt).append("...")));
        else if (DemoCommandLine line = ParseLine(pending_); line.command || !line.error.empty())
            lines.push_back(std::move(line));
        pending_.clear();
        input.remove_prefix(end + 1);
    }
    return lines;
}

DemoCommandLine DemoCommandParser::ParseLine(std::string_view line)
{
    // Only one carriage return directly before the line feed is removed; a carriage return
    // anywhere else stays in the words.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    const std::vector<std::string_view> words = Words(line);
    if (words.empty())
        return {};
    const auto verb = std::find_if(kVerbs.begin(), kVerbs.end(), [&](const Verb& v) { return v.name == words[0]; });
    if (verb == kVerbs.end())
        return Refused("unknown command", line);
    const std::string takes = Quoted(verb->name) + " takes "
                              + std::string(verb->argument.empty() ? "no argument" : verb->argument);
    // Wrong word count gives, for example: "battery" takes a percentage 0..255: "battery 5 6"
    if (words.size() != (verb->argument.empty() ? 1u : 2u))
        return Refused(takes, line);
    // Verbs that take no argument are accepted here and never reach WithArgument.
    if (verb->argument.empty())
        return Accepted({verb->action});
    const std::optional<DemoCommand> command = WithArgument(verb->action, words[1]);
    return command ? Accepted(*command) : Refused(takes, line);
}

} // namespace tarvik
