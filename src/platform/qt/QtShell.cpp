#include "platform/qt/QtShell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <array>

namespace tarvik {

namespace {

struct SettingsProgram {
    const char* program;
    const char* argument; // nullptr: none
};

// The mouse pages of the common desktops' settings, tried in order; each started directly with a
// fixed argument list.
constexpr std::array kMouseSettings{
    SettingsProgram{"gnome-control-center", "mouse"},
    SettingsProgram{"systemsettings", "kcm_mouse"},
    SettingsProgram{"kcmshell6", "kcm_mouse"},
    SettingsProgram{"kcmshell5", "mouse"},
    SettingsProgram{"xfce4-mouse-settings", nullptr},
    SettingsProgram{"cinnamon-settings", "mouse"},
    SettingsProgram{"mate-mouse-properties", nullptr},
    SettingsProgram{"lxqt-config-input", nullptr},
};

} // namespace

bool QtShell::openUrl(const std::u16string& url)
{
    const QUrl address(QString::fromStdU16String(url), QUrl::StrictMode);
    // Only web addresses: a setting must not be able to start arbitrary handlers.
    if (!address.isValid() || (address.scheme() != QLatin1String("https") && address.scheme() != QLatin1String("http")))
        return false;
    return QDesktopServices::openUrl(address);
}

bool QtShell::openMouseSettings()
{
    for (const SettingsProgram& candidate : kMouseSettings) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(candidate.program));
        if (program.isEmpty())
            continue;
        QStringList arguments;
        if (candidate.argument)
            arguments << QString::fromLatin1(candidate.argument);
        if (QProcess::startDetached(program, arguments))
            return true;
    }
    return false;
}

} // namespace tarvik
