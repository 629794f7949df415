#include "app/DesktopMain.h"

#include "app/CTarvikApp.h"
#include "platform/linux/DisplayCheck.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtTerminationSignals.h"

#include <QApplication>

#include <cstdio>

namespace tarvik {

int RunOnDesktop(int argc, char* argv[], const DesktopProgram& program)
{
    if (!displayAvailable()) {
        std::fputs("tarvik: no display to show the window on (is DISPLAY set to a running X server?)\n", stderr);
        return 1;
    }
    QtPlatform::prepareApplication();
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QtPlatform platform(QString::fromStdString(program.instanceName));
    const std::unique_ptr<DesktopAddition> addition = program.attach ? program.attach(platform) : nullptr;
    // Ending by a signal goes the normal way out, so a pending save is still written.
    QtTerminationSignals termination([&platform] { platform.host().postQuit(0); });
    CTarvikApp(platform).InitInstance();
    return 0;
}

} // namespace tarvik
