#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarvik {

class Paths;

// What a user whose system does not let them open the mouse can do about it, worked out from what
// is installed on this machine: without the access rule, the commands that install the copy kept
// with the program; with it, the rule opens the mouse to the user at the local seat only, and the
// commands open it through a group to a remote login or a second user as well.
struct PermissionAdvice {
    bool ruleInstalled = false;
    std::vector<std::u16string> commands; // one shell command each, to run in this order
    std::filesystem::path readme;         // the installed README, or empty when there is none
};

[[nodiscard]] PermissionAdvice AdviseOnPermission(const Paths& paths);

// The message of the permission notice: `denied` (the mouse cannot be opened), the advice's
// explanation (`installRule` or `useGroup`), the commands one a line, and where to read more
// (`moreIn`, then the README's path) when the README is there.
struct PermissionTexts {
    std::u16string denied;
    std::u16string installRule;
    std::u16string useGroup;
    std::u16string moreIn;
};
[[nodiscard]] std::u16string PermissionMessage(const PermissionAdvice& advice, const PermissionTexts& texts);

// The commands one a line, as the clipboard takes them.
[[nodiscard]] std::u16string CommandLines(const PermissionAdvice& advice);
// The same as the message shows them: a line of the message breaks between their words only.
[[nodiscard]] std::u16string ShownCommandLines(const PermissionAdvice& advice);

// A path as one word of a POSIX shell command: as it is when it has nothing the shell would take
// apart, otherwise in single quotes.
[[nodiscard]] std::u16string ShellWord(const std::u16string& text);

} // namespace tarvik
