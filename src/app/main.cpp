/*
 * Starts the desktop program under its instance name, passing the command line through.
 */
#include "app/DesktopMain.h"
#include "app/MainWindowIds.h"

int main(int argc, char* argv[])
{
    return tarvik::RunOnDesktop(argc, argv, {tarvik::kInstanceName, {}, {}});
}
