/*
 * Turns the arguments after the program name into a single CommandLine. Each argument is --json, a
 * --profile or --language option with a value, or one of the fixed flags, and a second action
 * makes the whole line invalid. An option's value comes from the same argument after '=' or from
 * the next argument, which the helper then takes by moving the loop index on. Any problem returns
 * at once as an Invalid result carrying its message. --json is checked only at the end, against
 * the one action found.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace tarvik {

namespace {

using Kind = CommandLine::Kind;

// One plain flag: the word to match exactly, the kind of command it makes, and the action put into
// the request.
struct Flag {
    std::string_view name;
    Kind kind;
    RemoteAction action;
};

// The names are distinct, so the lookup below finds at most one entry. The action matters for
// Remote entries; for Help, Version and StartHidden the kind alone decides what happens.
constexpr std::array<Flag, 8> kFlags = {{
    {"--help", Kind::Help, RemoteAction::Show},
    {"-h", Kind::Help, RemoteAction::Show},
    {"--version", Kind::Version, RemoteAction::Show},
    {"--show", Kind::Remote, RemoteAction::Show},
    {"--hide", Kind::Remote, RemoteAction::Hide},
    {"--quit", Kind::Remote, RemoteAction::Quit},
    {"--status", Kind::Remote, RemoteAction::Status},
    {"--start-hidden", Kind::StartHidden, RemoteAction::Show},
}};
constexpr std::string_view kProfileFlag = "--profile";
constexpr std::string_view kJsonFlag = "--json";
constexpr std::string_view kLanguageFlag = "--language";

// Maps the word given to --language to the code written to the language selection file, for
// example "zh" to "CN".
struct LanguageWord {
    std::string_view word;
    std::u16string_view code;
};
constexpr std::array<LanguageWord, 3> kLanguages = {{{"en", u"EN"}, {"zh", u"CN"}, {"es", u"SP"}}};

// The value of an option given as "--name value" or "--name=value"; nothing when it has none.
std::optional<std::string_view> OptionValue(const std::vector<std::string>& arguments, std::size_t& i,
                                            std::string_view name)
{
    // IsOption has already matched, so an argument that differs from the bare name is
    // "name=value". The substring starts just past the '=', which makes "--profile=3" give "3" and
    // "--profile=" give an empty value.
    const std::string_view argument = arguments[i];
    if (argument != name)
        return argument.substr(name.size() + 1);
    // With the bare name as the last argument there is no value to take.
    if (i + 1 == arguments.size())
        return std::nullopt;
    // Advances the caller's index, so the value is not read again as an option of its own.
    return arguments[++i];
}

bool IsOption(std::string_view argument, std::string_view name)
{
    // A longer word that only shares the prefix, such as "--profiles", does not match and goes on
    // to the flag lookup.
    return argument == name || (argument.starts_with(name) && argument.size() > name.size() && argument[name.size()] == '=');
}

CommandLine Invalid(std::string problem)
{
    return {.kind = Kind::Invalid, .request = {}, .language = {}, .problem = std::move(problem)};
}

std::optional<int> ProfilePosition(std::string_view text)
{
    int value = 0;
    // The whole text must be digits in range: "3" gives 3, while "3x" stops early and fails the
    // end check. "0" and "-1" are below 1, "6" is above the highest position, and from_chars takes
    // no leading '+'.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1 ||
        value > kHighestProfilePosition)
        return std::nullopt;
    return value;
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine result;
    bool haveAction = false;
    bool json = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // --json may stand before or after --status and does not count as the one allowed action.
        if (argument == kJsonFlag) {
            json = true;
            continue;
        }
        CommandLine next;
        if (IsOption(argument, kProfileFlag)) {
            const std::optional<std::string_view> value = OptionValue(arguments, i, kProfileFlag);
            if (!value)
                return Invalid("--profile needs a profile number");
            const std::optional<int> position = ProfilePosition(*value);
            if (!position)
                return Invalid("--profile takes a number from 1 to " + std::to_string(kHighestProfilePosition) +
                               ", not '" + std::string(*value) + "'");
            // The request carries the parsed position, so "--profile 2" and "--profile=2" both ask
            // for profile 2.
            next = {.kind = Kind::Remote, .request = {RemoteAction::Profile, *position}, .language = {}, .problem = {}};
        } else if (IsOption(argument, kLanguageFlag)) {
            const std::optional<std::string_view> value = OptionValue(arguments, i, kLanguageFlag);
            if (!value)
                return Invalid("--language needs a language: en, zh or es");
            const auto language = std::find_if(kLanguages.begin(), kLanguages.end(),
                                               [&value](const LanguageWord& entry) { return entry.word == *value; });
            if (language == kLanguages.end())
                return Invalid("--language takes en, zh or es, not '" + std::string(*value) + "'");
            next = {.kind = Kind::Language, .request = {RemoteAction::Language}, .language = std::u16string(language->code),
                    .problem = {}};
        } else {
            // Everything that is not --json or a valued option must be one of the fixed flags.
            const Flag* flag = nullptr;
            for (const Flag& candidate : kFlags)
                if (candidate.name == argument)
                    flag = &candidate;
            if (!flag)
                return Invalid("unknown option '" + std::string(argument) + "'");
            next = {.kind = flag->kind, .request = {flag->action}, .language = {}, .problem = {}};
        }
        // The duplicate check comes after the current argument is parsed. "--show --profile x"
        // therefore reports the bad profile number rather than the second action.
        if (haveAction)
            return Invalid("one option at a time");
        haveAction = true;
        result = next;
    }
    // With no action at all the kind is still Run, so a lone --json is refused here too. "--status
    // --json" passes and sets the json flag on the status request.
    if (json) {
        if (result.kind != Kind::Remote || result.request.action != RemoteAction::Status)
            return Invalid("--json goes with --status");
        result.request.json = true;
    }
    return result;
}

std::string UsageText(const std::string& program)
{
    return "Usage: " + program + " [option]\n"
           "Configures the gaming mouse. Without an option, starts Tarvik or brings the running one forward.\n"
           "The options other than --help and --version go to the running Tarvik.\n"
           "\n"
           "  --show         show the main window (starts Tarvik when it is not running)\n"
           "  --hide         hide the main window to the notification area\n"
           "  --quit         end Tarvik, saving what is pending\n"
           "  --profile N    switch to profile N (1 to 5) of the profile list\n"
           "  --status       print the mouse's connection, battery, sensor, profile, DPI level and polling rate\n"
           "  --json         with --status: print one JSON object instead\n"
           "  --start-hidden start in the notification area (for starting with the session); nothing\n"
           "                 when Tarvik is running already\n"
           "  --language L   choose the language of the interface: en English, zh Chinese, es Spanish;\n"
           "                 it takes effect the next time Tarvik starts\n"
           "  --version      print the version\n"
           "  -h, --help     print this help\n"
           "\n"
           "Exit status: 0 done, 1 Tarvik is not running or could not do it, 2 wrong options.\n";
}

} // namespace tarvik
