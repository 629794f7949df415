// The floor the program's figures stand on: the smallest Qt Widgets program that shows a window of
// the main window's size with something painted in it. It runs until it is ended.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

constexpr int kWidth = 1127;
constexpr int kHeight = 740;

class PaintedWindow final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xEF, 0xE2, 0xBA));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Gaming Mouse"));
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    PaintedWindow window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.resize(kWidth, kHeight);
    window.show();
    return application.exec();
}
