#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvik {

// What a later start of the program asks of the running copy, and what it answers. Both travel as
// text over the single-instance channel: a request is one line, an answer is the exit status on
// its first line followed by the text to print.
// Language: the language selection was changed for the next start; the running copy says so.
enum class RemoteAction { Show, Hide, Quit, Profile, Status, Language };

struct RemoteRequest {
    RemoteRequest() = default;
    RemoteRequest(RemoteAction action, int profile = 0, bool json = false) : action(action), profile(profile), json(json) {}

    RemoteAction action = RemoteAction::Show;
    int profile = 0;   // Profile: the position (1..) in the visible profile list
    bool json = false; // Status: one JSON object instead of lines for people
    friend bool operator==(const RemoteRequest&, const RemoteRequest&) = default;
};

struct RemoteReply {
    int exitCode = 0;
    std::string output; // printed to standard output on success, to standard error otherwise
    friend bool operator==(const RemoteReply&, const RemoteReply&) = default;
};

[[nodiscard]] std::string EncodeRequest(const RemoteRequest& request);
// Nothing for a line that is not a request.
[[nodiscard]] std::optional<RemoteRequest> DecodeRequest(std::string_view line);

[[nodiscard]] std::string EncodeReply(const RemoteReply& reply);
// Nothing for text without an exit status line.
[[nodiscard]] std::optional<RemoteReply> DecodeReply(std::string_view text);

} // namespace tarvik
