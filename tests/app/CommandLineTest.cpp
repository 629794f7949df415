/*
 * Checks ParseCommandLine against tables of argument lists. A valid option gives its Kind and, for
 * remote and language options, the request it carries. A wrong or combined option gives
 * Kind::Invalid with the exact problem text. UsageText must name every option. Each row runs under
 * SCOPED_TRACE, so a failure names the row it came from.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

using Kind = CommandLine::Kind;

// One accepted argument list and what it must parse to. The request is compared only for the
// Remote and Language kinds, so the other rows leave it default.
struct Case {
    const char* name;
    std::vector<std::string> arguments;
    Kind kind;
    RemoteRequest request;
};

TEST(CommandLineTest, EachOptionIsReadAsItsAction)
{
    // Both spellings of a valued option appear, '--profile 3' and '--profile=5'. --json is
    // accepted before or after --status, and in both orders it sets the request's third field to
    // true.
    const Case cases[] = {
        {"nothing", {}, Kind::Run, {}},
        {"help", {"--help"}, Kind::Help, {}},
        {"short help", {"-h"}, Kind::Help, {}},
        {"version", {"--version"}, Kind::Version, {}},
        {"show", {"--show"}, Kind::Remote, {RemoteAction::Show}},
        {"hide", {"--hide"}, Kind::Remote, {RemoteAction::Hide}},
        {"quit", {"--quit"}, Kind::Remote, {RemoteAction::Quit}},
        {"profile", {"--profile", "3"}, Kind::Remote, {RemoteAction::Profile, 3}},
        {"profile joined", {"--profile=5"}, Kind::Remote, {RemoteAction::Profile, 5}},
        {"status", {"--status"}, Kind::Remote, {RemoteAction::Status}},
        {"status json", {"--status", "--json"}, Kind::Remote, {RemoteAction::Status, 0, true}},
        {"json first", {"--json", "--status"}, Kind::Remote, {RemoteAction::Status, 0, true}},
        {"start hidden", {"--start-hidden"}, Kind::StartHidden, {}},
        {"language", {"--language", "zh"}, Kind::Language, {RemoteAction::Language}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.kind, c.kind);
        EXPECT_EQ(line.problem, "");
        // Only these kinds carry a request worth comparing; for Run, Help, Version and StartHidden
        // the request field is not checked.
        if (c.kind == Kind::Remote || c.kind == Kind::Language) {
            EXPECT_EQ(line.request, c.request);
        }
    }
}

// Each language word names the code the selection file takes.
TEST(CommandLineTest, TheLanguageWordsGiveTheSelectionCodes)
{
    // The lower-case word maps to a selection code that is not simply the word in capitals: zh
    // gives CN and es gives SP.
    const struct {
        std::vector<std::string> arguments;
        std::u16string code;
    } cases[] = {
        {{"--language", "en"}, u"EN"},
        {{"--language=zh"}, u"CN"},
        {{"--language", "es"}, u"SP"},
    };
    for (const auto& c : cases) {
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.kind, Kind::Language);
        EXPECT_EQ(line.language, c.code);
    }
}

TEST(CommandLineTest, WrongOptionsAreRefusedWithTheReason)
{
    // Each problem string is compared in full, so its wording is tested too. The rows cover a
    // missing value, out-of-range, non-numeric and empty profile numbers, two actions at once,
    // --json without --status, language words in the wrong case and an option that only starts
    // like a known one.
    const struct {
        std::vector<std::string> arguments;
        const char* problem;
    } cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"show"}, "unknown option 'show'"},
        {{"--profile"}, "--profile needs a profile number"},
        {{"--profile", "0"}, "--profile takes a number from 1 to 5, not '0'"},
        {{"--profile", "6"}, "--profile takes a number from 1 to 5, not '6'"},
        {{"--profile", "2x"}, "--profile takes a number from 1 to 5, not '2x'"},
        {{"--profile="}, "--profile takes a number from 1 to 5, not ''"},
        {{"--show", "--hide"}, "one option at a time"},
        {{"--status", "--status"}, "one option at a time"},
        {{"--json"}, "--json goes with --status"},
        {{"--show", "--json"}, "--json goes with --status"},
        {{"--start-hidden", "--json"}, "--json goes with --status"},
        {{"--start-hidden", "--show"}, "one option at a time"},
        {{"--language"}, "--language needs a language: en, zh or es"},
        {{"--language", "fr"}, "--language takes en, zh or es, not 'fr'"},
        {{"--language", "EN"}, "--language takes en, zh or es, not 'EN'"},
        {{"--language="}, "--language takes en, zh or es, not ''"},
        {{"--language", "es", "--show"}, "one option at a time"},
        {{"--language", "es", "--json"}, "--json goes with --status"},
        {{"--languages", "es"}, "unknown option '--languages'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.kind, Kind::Invalid);
        EXPECT_EQ(line.problem, c.problem);
    }
}

// The usage must open with the given program name and mention each option, with N and L as the
// placeholders after --profile and --language.
TEST(CommandLineTest, TheUsageNamesEveryOption)
{
    const std::string usage = UsageText("tarvik");
    EXPECT_TRUE(usage.starts_with("Usage: tarvik [option]\n"));
    for (const char* option : {"--show", "--hide", "--quit", "--profile N", "--status", "--json", "--start-hidden", "--language L", "--version", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

} // namespace
} // namespace tarvik
