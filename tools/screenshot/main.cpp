#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

// tarvik-screenshot <file.png> [window id]: saves the whole primary screen of $DISPLAY, or only the
// window with that X id (decimal, as xdotool prints it).
int main(int argc, char* argv[])
{
    if (argc != 2 && argc != 3) {
        std::fputs("usage: tarvik-screenshot <file.png> [window id]\n", stderr);
        return 2;
    }
    char* end = nullptr;
    const unsigned long long window = argc == 3 ? std::strtoull(argv[2], &end, 10) : 0;
    if (argc == 3 && (end == argv[2] || *end != '\0')) {
        std::fprintf(stderr, "tarvik-screenshot: not a window id: %s\n", argv[2]);
        return 2;
    }
    QGuiApplication application(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !screen->grabWindow(WId(window)).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "tarvik-screenshot: cannot save %s\n", argv[1]);
        return 1;
    }
    return 0;
}
