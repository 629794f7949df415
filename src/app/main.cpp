#include "app/CTarvikApp.h"
#include "app/TarvikIds.h"
#include "platform/linux/DisplayCheck.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtTerminationSignals.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (!tarvik::displayAvailable()) {
        std::fputs("tarvik: no display to show the window on (is DISPLAY set to a running X server?)\n", stderr);
        return 1;
    }
    tarvik::QtPlatform::prepareApplication();
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    tarvik::QtPlatform platform(QString::fromLatin1(tarvik::kInstanceName));
    // Ending by a signal goes the normal way out, so a pending save is still written.
    tarvik::QtTerminationSignals termination([&platform] { platform.host().postQuit(0); });
    tarvik::CTarvikApp app(platform);
    app.InitInstance();
    return 0;
}
