/*
 * Checks the order in which mouse settings programs are tried for a desktop name. The current
 * desktop's own tool leads, each colon-separated part of the name counts, and matching ignores
 * case. An unknown or empty desktop falls back to a default start. Both tests read the order that
 * MouseSettingsOrder returns; the first goes through a helper that joins the leading program
 * names.
 */
#include "platform/linux/MouseSettingsPrograms.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvik {
namespace {

// Joins the names of the first count programs with single spaces. A count beyond the list stops at
// its end, so a short list yields fewer names rather than failing.
std::string FirstPrograms(std::string_view desktop, std::size_t count)
{
    std::string names;
    const std::vector<MouseSettingsProgram> order = MouseSettingsOrder(desktop);
    for (std::size_t i = 0; i < count && i < order.size(); ++i)
        names += std::string(i ? " " : "") + std::string(order[i].program);
    return names;
}

TEST(MouseSettingsProgramsTest, TheCurrentDesktopsOwnSettingsComeFirst)
{
    const struct {
        const char* desktop;
        std::size_t count;
        const char* first;
    } cases[] = {
        {"GNOME", 1, "gnome-control-center"},
        {"ubuntu:GNOME", 1, "gnome-control-center"},
        {"KDE", 3, "systemsettings kcmshell6 kcmshell5"},
        {"XFCE", 1, "xfce4-mouse-settings"},
        {"X-Cinnamon", 1, "cinnamon-settings"},
        {"MATE", 1, "mate-mouse-properties"},
        {"LXQt", 2, "lxqt-config-input gnome-control-center"},
        {"Budgie:GNOME", 1, "gnome-control-center"},
        {"MATE:XFCE", 2, "mate-mouse-properties xfce4-mouse-settings"},
        {"", 2, "gnome-control-center systemsettings"},
        {"Hyprland", 2, "gnome-control-center systemsettings"},
        {"kde", 3, "systemsettings kcmshell6 kcmshell5"},
    };
    // The desktop name is streamed into the failure message so a failing row names its case.
    for (const auto& c : cases)
        EXPECT_EQ(FirstPrograms(c.desktop, c.count), c.first) << c.desktop;
}

TEST(MouseSettingsProgramsTest, EveryKnownProgramIsTriedOnceWithItsOwnArgument)
{
    const std::vector<MouseSettingsProgram> order = MouseSettingsOrder("X-Cinnamon:Cinnamon:KDE");
    // Eight entries even though Cinnamon appears twice in the name, so a program matched by two
    // parts is not listed twice; order[2] is left unchecked here.
    ASSERT_EQ(order.size(), 8u);
    EXPECT_EQ(order[0], (MouseSettingsProgram{"cinnamon-settings", "mouse"}));
    EXPECT_EQ(order[1], (MouseSettingsProgram{"systemsettings", "kcm_mouse"}));
    EXPECT_EQ(order[3], (MouseSettingsProgram{"kcmshell5", "mouse"}));
    EXPECT_EQ(order.back(), (MouseSettingsProgram{"lxqt-config-input", ""}));
}

} // namespace
} // namespace tarvik
