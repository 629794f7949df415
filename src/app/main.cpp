#include "app/DesktopMain.h"

int main(int argc, char* argv[])
{
    return tarvik::RunOnDesktop(argc, argv, [](tarvik::QtPlatform&) {});
}
