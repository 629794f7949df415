#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

// tarvik-screenshot <file.png>: saves the whole primary screen of $DISPLAY.
int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: tarvik-screenshot <file.png>\n", stderr);
        return 2;
    }
    QGuiApplication application(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "tarvik-screenshot: cannot save %s\n", argv[1]);
        return 1;
    }
    return 0;
}
