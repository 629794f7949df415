#include "platform/qt/QtShell.h"

#include "platform/linux/MouseSettingsPrograms.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <cstdlib>

namespace tarvik {

QtShell::QtShell(const DesktopIdentity& identity) : notifications_(identity.name, identity.appId) {}

bool QtShell::showNotification(const std::u16string& summary, const std::u16string& body, int timeoutMs)
{
    return notifications_.show(QString::fromStdU16String(summary), QString::fromStdU16String(body), timeoutMs);
}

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
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    for (const MouseSettingsProgram& candidate : MouseSettingsOrder(desktop ? desktop : "")) {
        const QString program = QStandardPaths::findExecutable(
            QString::fromLatin1(candidate.program.data(), qsizetype(candidate.program.size())));
        if (program.isEmpty())
            continue;
        QStringList arguments;
        if (!candidate.argument.empty())
            arguments << QString::fromLatin1(candidate.argument.data(), qsizetype(candidate.argument.size()));
        if (QProcess::startDetached(program, arguments))
            return true;
    }
    return false;
}

} // namespace tarvik
