#include "platform/linux/MouseSettingsPrograms.h"

#include <algorithm>
#include <array>

namespace tarvik {

namespace {

struct DesktopSettings {
    std::string_view desktop; // as $XDG_CURRENT_DESKTOP names it
    MouseSettingsProgram program;
};

// The mouse pages of the common desktops' settings. A desktop with several entries (KDE's
// settings program changed between versions) has them in the order to try.
constexpr std::array kDesktopSettings{
    DesktopSettings{"GNOME", {"gnome-control-center", "mouse"}},
    DesktopSettings{"KDE", {"systemsettings", "kcm_mouse"}},
    DesktopSettings{"KDE", {"kcmshell6", "kcm_mouse"}},
    DesktopSettings{"KDE", {"kcmshell5", "mouse"}},
    DesktopSettings{"XFCE", {"xfce4-mouse-settings", ""}},
    DesktopSettings{"X-Cinnamon", {"cinnamon-settings", "mouse"}},
    DesktopSettings{"Cinnamon", {"cinnamon-settings", "mouse"}},
    DesktopSettings{"MATE", {"mate-mouse-properties", ""}},
    DesktopSettings{"LXQt", {"lxqt-config-input", ""}},
};

// Desktop names compare without regard to ASCII case: sessions spell them differently.
bool SameDesktop(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

void AddOnce(std::vector<MouseSettingsProgram>& order, const MouseSettingsProgram& program)
{
    if (std::find(order.begin(), order.end(), program) == order.end())
        order.push_back(program);
}

} // namespace

std::vector<MouseSettingsProgram> MouseSettingsOrder(std::string_view currentDesktop)
{
    std::vector<MouseSettingsProgram> order;
    while (!currentDesktop.empty()) {
        const std::size_t colon = currentDesktop.find(':');
        const std::string_view desktop = currentDesktop.substr(0, colon);
        for (const DesktopSettings& entry : kDesktopSettings)
            if (SameDesktop(entry.desktop, desktop))
                AddOnce(order, entry.program);
        currentDesktop = colon == std::string_view::npos ? std::string_view() : currentDesktop.substr(colon + 1);
    }
    for (const DesktopSettings& entry : kDesktopSettings)
        AddOnce(order, entry.program);
    return order;
}

} // namespace tarvik
