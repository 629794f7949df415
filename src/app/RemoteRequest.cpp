/*
 * Turns requests and replies for the single-instance channel into text and back. A request line is
 * an action word from kActionWords with an optional argument; a reply is an exit-status line
 * followed by the output. The decoders return nothing for text they cannot parse.
 */
#include "app/RemoteRequest.h"

#include <array>
#include <charconv>

namespace tarvik {

namespace {

struct ActionWord {
    RemoteAction action;
    std::string_view word;
};

// Both directions use this one table, so an action without a word here would encode as an empty
// line.
constexpr std::array<ActionWord, 6> kActionWords = {{
    {RemoteAction::Show, "show"},
    {RemoteAction::Hide, "hide"},
    {RemoteAction::Quit, "quit"},
    {RemoteAction::Profile, "profile"},
    {RemoteAction::Status, "status"},
    {RemoteAction::Language, "language"},
}};
constexpr std::string_view kJsonWord = "json";

// Accepts only a whole decimal int: empty text, a trailing character or a value out of range gives
// nothing. So "12" gives 12, while "12x" and " 12" give nothing.
std::optional<int> ParseNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::string EncodeRequest(const RemoteRequest& request)
{
    std::string line;
    for (const ActionWord& entry : kActionWords)
        if (entry.action == request.action)
            line = entry.word;
    // Profile 3 encodes as "profile 3", Status with json as "status json", and any other action as
    // its bare word.
    if (request.action == RemoteAction::Profile)
        line += ' ' + std::to_string(request.profile);
    if (request.action == RemoteAction::Status && request.json)
        line += ' ' + std::string(kJsonWord);
    return line;
}

std::optional<RemoteRequest> DecodeRequest(std::string_view line)
{
    // Splits at the first space only: in "profile 3 x" the argument is "3 x", which ParseNumber
    // rejects.
    const std::size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    const bool hasArgument = space != std::string_view::npos;
    const std::string_view argument = hasArgument ? line.substr(space + 1) : std::string_view();
    for (const ActionWord& entry : kActionWords) {
        if (entry.word != word)
            continue;
        RemoteRequest request(entry.action);
        if (entry.action == RemoteAction::Profile) {
            const std::optional<int> position = ParseNumber(argument);
            if (!position)
                return std::nullopt;
            request.profile = *position;
        } else if (entry.action == RemoteAction::Status && argument == kJsonWord) {
            request.json = true;
        } else if (hasArgument) {
            // Any other argument makes the line invalid: "status xml", "show now" and even "status
            // " with a trailing space give nothing, while a bare "status" asks for text.
            return std::nullopt;
        }
        return request;
    }
    return std::nullopt;
}

std::string EncodeReply(const RemoteReply& reply)
{
    // The output follows the status line unchanged and may itself hold newlines.
    return std::to_string(reply.exitCode) + '\n' + reply.output;
}

std::optional<RemoteReply> DecodeReply(std::string_view text)
{
    // Only the first newline ends the status, so "0\nok\n" gives exit code 0 and output "ok\n".
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> exitCode = ParseNumber(text.substr(0, end));
    if (!exitCode)
        return std::nullopt;
    return RemoteReply{*exitCode, std::string(text.substr(end + 1))};
}

} // namespace tarvik
