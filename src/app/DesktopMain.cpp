#include "app/DesktopMain.h"

#include "app/AppIdentity.h"
#include "app/CTarvikApp.h"
#include "app/CommandLine.h"
#include "app/MainWindowIds.h"
#include "platform/linux/DisplayCheck.h"
#include "platform/linux/FreedMemory.h"
#include "platform/linux/LinuxPaths.h"
#include "platform/qt/QtApplicationArguments.h"
#include "platform/qt/QtInstanceClient.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtTerminationSignals.h"
#include "settings/LanguageInstaller.h"
#include "settings/SettingsConstants.h"
#include "textfile/PrivateFolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace tarvik {

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
// Long enough for the main window to have opened and painted.
constexpr int kStartSettledMs = 2000;

// Hands a command line request to the running copy and prints its answer. The exit status, or
// nothing when the program itself is to start (--show with no copy running) or when no copy needs
// to hear of it.
std::optional<int> HandOver(int argc, char* argv[], const std::string& name, const std::string& instanceName,
                            const RemoteRequest& request, bool needsCopy = true)
{
    QCoreApplication application(argc, argv);
    const QtInstanceClient client(InstancePathsFor(QString::fromStdString(instanceName)));
    if (!client.Running()) {
        if (request.action == RemoteAction::Show || !needsCopy)
            return std::nullopt;
        std::fprintf(stderr, "%s: Tarvik is not running\n", name.c_str());
        return kExitFailure;
    }
    const std::optional<std::string> answer = client.Exchange(EncodeRequest(request) + '\n');
    const std::optional<RemoteReply> reply = answer ? DecodeReply(*answer) : std::nullopt;
    if (!reply) {
        std::fprintf(stderr, "%s: Tarvik is running but did not answer\n", name.c_str());
        return kExitFailure;
    }
    std::fputs(reply->output.c_str(), reply->exitCode == 0 ? stdout : stderr);
    return reply->exitCode;
}

// Writes the language selection of the data folder; a running copy keeps its language until it
// starts again, and is told to say so.
int ChooseLanguage(int argc, char* argv[], const std::string& name, const DesktopProgram& program,
                   const CommandLine& commandLine)
{
    const LinuxPaths paths;
    const std::filesystem::path data =
        program.dataFolder ? program.dataFolder(paths) : paths.DataFolder(kDataFolderName);
    const std::filesystem::path selection = data / kConfigFolderName / kLanguageSelectionFileName;
    if (!EnsurePrivateFolder(data) || !EnsurePrivateFolder(data / kConfigFolderName)
        || !WriteLanguageSelection(selection, commandLine.language)) {
        std::fprintf(stderr, "%s: the language could not be written to %s: %s\n", name.c_str(), selection.c_str(),
                     std::strerror(errno));
        return kExitFailure;
    }
    std::printf("%s: the language is chosen; it takes effect the next time Tarvik starts\n", name.c_str());
    return HandOver(argc, argv, name, program.instanceName, commandLine.request, false).value_or(0);
}

bool RunningAlready(int argc, char* argv[], const std::string& instanceName)
{
    QCoreApplication application(argc, argv);
    return QtInstanceClient(InstancePathsFor(QString::fromStdString(instanceName))).Running();
}

} // namespace

int RunOnDesktop(int argc, char* argv[], const DesktopProgram& program)
{
    const std::string name = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "tarvik";
    const CommandLine commandLine = ParseCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    switch (commandLine.kind) {
    case CommandLine::Kind::Help:
        std::fputs(UsageText(name).c_str(), stdout);
        return 0;
    case CommandLine::Kind::Version:
        std::printf("%s %s\n", name.c_str(), kVersion);
        return 0;
    case CommandLine::Kind::Invalid:
        std::fprintf(stderr, "%s: %s\n", name.c_str(), commandLine.problem.c_str());
        std::fputs(UsageText(name).c_str(), stderr);
        return kExitUsage;
    case CommandLine::Kind::Remote:
        if (const std::optional<int> status = HandOver(argc, argv, name, program.instanceName, commandLine.request))
            return *status;
        break;
    case CommandLine::Kind::Language:
        return ChooseLanguage(argc, argv, name, program, commandLine);
    case CommandLine::Kind::StartHidden:
        if (RunningAlready(argc, argv, program.instanceName))
            return 0;
        break;
    case CommandLine::Kind::Run:
        break;
    }
    if (!DisplayAvailable()) {
        std::fputs("tarvik: no display to show the window on (is WAYLAND_DISPLAY or DISPLAY set to a running "
                   "compositor or X server?)\n",
                   stderr);
        return kExitFailure;
    }
    const DesktopIdentity identity{QString::fromUtf16(kAppName), QString::fromLatin1(kAppId)};
    QtPlatform::PrepareApplication();
    QtApplicationArguments arguments(argc, argv, kAppId);
    QApplication application(arguments.Count(), arguments.Values());
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    // Each window's X11 class and the Wayland app id: the desktop finds the desktop entry and the
    // icon by them, and groups the windows under them. The name people read goes elsewhere (the
    // identity): the display name would be added to every window title.
    QApplication::setApplicationName(identity.appId);
    QGuiApplication::setDesktopFileName(identity.appId);
    QtPlatform platform(QString::fromStdString(program.instanceName), identity);
    const std::unique_ptr<DesktopAddition> addition = program.attach ? program.attach(platform) : nullptr;
    // Ending by a signal goes the normal way out, so a pending save is still written.
    QtTerminationSignals termination([&platform] { platform.Host().PostQuit(0); });
    const StartWindow startWindow = commandLine.kind == CommandLine::Kind::Remote      ? StartWindow::Shown
                                    : commandLine.kind == CommandLine::Kind::StartHidden ? StartWindow::Hidden
                                                                                         : StartWindow::AsConfigured;
    // The window is up by then, and what only the start needed can go back to the system.
    QTimer::singleShot(kStartSettledMs, [] { ReturnFreedMemory(); });
    CTarvikApp(platform, startWindow).InitInstance();
    return 0;
}

} // namespace tarvik
