/*
 * Carries the program's requests out to the desktop. Notifications go through the notifications
 * object built from the identity, and text goes to the clipboard. Web addresses go to the
 * desktop's default handler. The mouse settings open with the first settings program for the
 * current desktop that is found on the search path and starts.
 */
#include "platform/qt/QtShell.h"

#include "platform/Log.h"
#include "platform/linux/MouseSettingsPrograms.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <cstdlib>
#include <string>

namespace tarvik {

QtShell::QtShell(const DesktopIdentity& identity) : notifications_(identity.name, identity.appId) {}

bool QtShell::ShowNotification(const std::u16string& summary, const std::u16string& body, int timeoutMs)
{
    return notifications_.Show(QString::fromStdU16String(summary), QString::fromStdU16String(body), timeoutMs);
}

void QtShell::CopyToClipboard(const std::u16string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdU16String(text));
}

bool QtShell::OpenUrl(const std::u16string& url)
{
    // StrictMode makes a malformed address invalid rather than repairing it, so such an address
    // fails the check below and nothing is opened.
    const QUrl address(QString::fromStdU16String(url), QUrl::StrictMode);
    // Only web addresses: a setting must not be able to start arbitrary handlers.
    if (!address.isValid() || (address.scheme() != QLatin1String("https") && address.scheme() != QLatin1String("http")))
        return false;
    return QDesktopServices::openUrl(address);
}

bool QtShell::OpenMouseSettings()
{
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    std::string tried;
    // An unset XDG_CURRENT_DESKTOP is passed on as an empty name; the candidates are tried in the
    // order returned, and the first that starts ends the search.
    for (const MouseSettingsProgram& candidate : MouseSettingsOrder(desktop ? desktop : "")) {
        const QString name = QString::fromLatin1(candidate.program.data(), qsizetype(candidate.program.size()));
        // Every candidate goes into the log line, found or not, for example "a, b (found, did not
        // start), c".
        tried += (tried.empty() ? "" : ", ") + std::string(candidate.program);
        const QString program = QStandardPaths::findExecutable(name);
        if (program.isEmpty())
            continue;
        QStringList arguments;
        if (!candidate.argument.empty())
            arguments << QString::fromLatin1(candidate.argument.data(), qsizetype(candidate.argument.size()));
        if (QProcess::startDetached(program, arguments))
            return true;
        tried += " (found, did not start)";
    }
    LogError(LogArea::Ui, "no mouse settings program could be started; tried " + tried,
             std::string("XDG_CURRENT_DESKTOP=") + (desktop ? desktop : ""));
    return false;
}

} // namespace tarvik
