#include "app/PermissionAdvice.h"

#include "platform/Paths.h"

#include <algorithm>
#include <system_error>

namespace tarvik {

namespace {

namespace fs = std::filesystem;

constexpr char kAccessRule[] = "70-tarvik.rules";
constexpr char kGroupRule[] = "71-tarvik-group.rules";
// Where an administrator's own rules go: udev reads it whatever the program's prefix.
constexpr char16_t kAdministratorRules[] = u"/etc/udev/rules.d/";
// The installed documentation, seen from the program's own files in <prefix>/share/tarvik.
constexpr char kInstalledReadme[] = "../doc/tarvik/README.md";
constexpr char16_t kGroup[] = u"tarvik";

// Shown in place of "-" in the commands, and joined to the character after a "/", so a line breaks
// only between their words, never inside an option or a path; the clipboard gets the commands as
// they are.
constexpr char16_t kNonBreakingHyphen = u'\u2011';
constexpr char16_t kWordJoiner = u'\u2060';

constexpr char16_t kReloadRules[] = u"sudo udevadm control --reload-rules";
constexpr char16_t kApplyRules[] = u"sudo udevadm trigger --subsystem-match=hidraw --action=change";

bool Present(const fs::path& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

bool RuleInstalled(const Paths& paths)
{
    const std::vector<fs::path> folders = paths.DeviceRuleFolders();
    return std::any_of(folders.begin(), folders.end(), [](const fs::path& folder) { return Present(folder / kAccessRule); });
}

std::u16string InstallCommand(const fs::path& rule)
{
    return u"sudo install -m 644 " + ShellWord(rule.u16string()) + u" " + kAdministratorRules;
}

} // namespace

std::u16string ShellWord(const std::u16string& text)
{
    const bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](char16_t c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
               || std::u16string_view(u"/._+-,:@%").find(c) != std::u16string_view::npos;
    });
    if (plain)
        return text;
    std::u16string quoted = u"'";
    for (char16_t c : text)
        quoted += c == u'\'' ? std::u16string(u"'\\''") : std::u16string(1, c);
    return quoted + u"'";
}

PermissionAdvice AdviseOnPermission(const Paths& paths)
{
    PermissionAdvice advice;
    const fs::path folder = paths.ApplicationFolder();
    advice.ruleInstalled = RuleInstalled(paths);
    if (advice.ruleInstalled) {
        // The group is added first so that the rule names a group that exists when udev applies it.
        advice.commands = {std::u16string(u"sudo groupadd -f ") + kGroup,
                           std::u16string(u"sudo usermod -aG ") + kGroup + u" \"$USER\"",
                           InstallCommand(folder / kGroupRule)};
    } else {
        advice.commands = {InstallCommand(folder / kAccessRule)};
    }
    advice.commands.insert(advice.commands.end(), {kReloadRules, kApplyRules});
    const fs::path readme = (folder / kInstalledReadme).lexically_normal();
    if (Present(readme))
        advice.readme = readme;
    return advice;
}

std::u16string CommandLines(const PermissionAdvice& advice)
{
    std::u16string lines;
    for (const std::u16string& command : advice.commands)
        lines += command + u"\n";
    return lines;
}

std::u16string ShownCommandLines(const PermissionAdvice& advice)
{
    std::u16string lines;
    for (const char16_t c : CommandLines(advice)) {
        lines += c == u'-' ? kNonBreakingHyphen : c;
        if (c == u'/')
            lines += kWordJoiner;
    }
    return lines;
}

std::u16string PermissionMessage(const PermissionAdvice& advice, const PermissionTexts& texts)
{
    std::u16string message = texts.denied + u" " + (advice.ruleInstalled ? texts.useGroup : texts.installRule) + u"\n"
                             + ShownCommandLines(advice);
    if (!advice.readme.empty())
        message += texts.moreIn + u" " + advice.readme.u16string();
    else if (!message.empty())
        message.pop_back(); // no line after the last command
    return message;
}

} // namespace tarvik
