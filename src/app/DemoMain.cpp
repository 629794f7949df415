#include "app/DemoPaths.h"
#include "app/DemoSession.h"
#include "platform/qt/QtStandardInput.h"

#include <cstdlib>

// The program with a virtual mouse on its cable instead of the real one, for trying the tool
// without the hardware; its standard input plays the mouse (see DemoCommandParser).
int main(int argc, char* argv[])
{
    tarvik::QtStandardInput::KeepDescriptorTaken();
    return tarvik::RunOnDesktop(
        argc, argv,
        {tarvik::kDemoInstanceName,
         [](tarvik::QtPlatform& platform) { return std::make_unique<tarvik::DemoSession>(platform); },
         [](const tarvik::Paths& paths) { return tarvik::DemoDataFolder(paths, std::getenv(tarvik::kDemoDataVariable)); }});
}
