#include "app/DesktopMain.h"

#include "app/CTarvikApp.h"
#include "app/MainWindowIds.h"
#include "platform/linux/DisplayCheck.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtTerminationSignals.h"

#include <QApplication>

#include <cstdio>

namespace tarvik {

int RunOnDesktop(int argc, char* argv[], const std::function<void(QtPlatform&)>& attach)
{
    if (!displayAvailable()) {
        std::fputs("tarvik: no display to show the window on (is DISPLAY set to a running X server?)\n", stderr);
        return 1;
    }
    QtPlatform::prepareApplication();
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QtPlatform platform(QString::fromLatin1(kInstanceName));
    attach(platform);
    // Ending by a signal goes the normal way out, so a pending save is still written.
    QtTerminationSignals termination([&platform] { platform.host().postQuit(0); });
    CTarvikApp(platform).InitInstance();
    return 0;
}

} // namespace tarvik
