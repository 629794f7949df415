#include "platform/qt/QtHostWindow.h"
#include "platform/qt/QtImage.h"
#include "platform/qt/QtWindowHost.h"
#include "ui/UiResources.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QWindow>

#include <string>
#include <utility>
#include <vector>

namespace tarvik {
namespace {

TEST(QtWindowHost, AWindowShowsTheProgramIconInItsSmallAndBigSize)
{
    QtWindowHost host;
    WindowHandler handler;
    const WindowId window = host.createWindow(handler, {});
    ASSERT_TRUE(host.widget(window)->windowIcon().availableSizes().isEmpty());

    host.setIcon(window, kAppIconResource);

    const QIcon icon = host.widget(window)->windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    EXPECT_EQ(host.windowState(window).iconResource, kAppIconResource);
    host.destroyWindow(window);
}

TEST(QtWindowHost, AnIconResourceThatDoesNotExistLeavesTheIconAlone)
{
    QtWindowHost host;
    WindowHandler handler;
    const WindowId window = host.createWindow(handler, {});
    host.setIcon(window, kAppIconResource);
    host.setIcon(window, 4242);
    EXPECT_FALSE(host.widget(window)->windowIcon().isNull());
    EXPECT_EQ(host.windowState(window).iconResource, kAppIconResource);
    host.destroyWindow(window);
}

// Paints its whole client area in one colour and notes the dirty rectangles it was given; what
// reaches the window is the host's choice.
class FlatPainter final : public WindowHandler {
public:
    ColorRef color = 0;
    std::vector<Rect> dirty;
    void OnPaint(Canvas& canvas, const Rect& d) override
    {
        dirty.push_back(d);
        canvas.fillRect({0, 0, canvas.size().width, canvas.size().height}, color);
    }
};

// Offscreen windows are exposed from the event loop; until then nothing paints.
bool exposed(QWidget& widget)
{
    for (int i = 0; i < 100 && !(widget.windowHandle() && widget.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return widget.windowHandle() && widget.windowHandle()->isExposed();
}

constexpr ColorRef kRed = rgb(255, 0, 0);
constexpr ColorRef kBlue = rgb(0, 0, 255);

TEST(QtWindowHost, APaintChangesOnlyTheDirtyPartOfWhatTheWindowShows)
{
    QtWindowHost host;
    FlatPainter painter;
    const WindowId window = host.createWindow(painter, {WindowKind::Dialog, kNoWindow, {0, 0, 60, 40}, u"paint"});
    host.show(window);
    QWidget* widget = host.widget(window);
    ASSERT_TRUE(exposed(*widget));
    painter.color = kRed;
    widget->repaint();
    painter.color = kBlue;
    painter.dirty.clear();
    widget->repaint(QRect(10, 5, 20, 10));
    ASSERT_EQ(painter.dirty.size(), 1u);
    EXPECT_EQ(painter.dirty[0], Rect::FromXywh(10, 5, 20, 10));

    const auto* shown = dynamic_cast<const QImage*>(widget->backingStore()->paintDevice());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(ToColorRef(shown->pixel(15, 10)), kBlue);
    EXPECT_EQ(ToColorRef(shown->pixel(29, 14)), kBlue);
    EXPECT_EQ(ToColorRef(shown->pixel(9, 10)), kRed);
    EXPECT_EQ(ToColorRef(shown->pixel(30, 10)), kRed);
    EXPECT_EQ(ToColorRef(shown->pixel(15, 15)), kRed);
    host.destroyWindow(window);
}

TEST(QtWindowHost, AGrabOfAWindowShowsWhatItsHandlerPaints)
{
    QtWindowHost host;
    FlatPainter painter;
    painter.color = kBlue;
    const WindowId window = host.createWindow(painter, {WindowKind::Dialog, kNoWindow, {0, 0, 30, 20}, u"grab"});
    host.show(window);
    const QImage grabbed = host.widget(window)->grab().toImage();
    ASSERT_EQ(grabbed.size(), QSize(30, 20));
    EXPECT_EQ(ToColorRef(grabbed.pixel(1, 1)), kBlue);
    EXPECT_EQ(ToColorRef(grabbed.pixel(28, 18)), kBlue);
    host.destroyWindow(window);
}

// Writes its name into a shared log when its window is destroyed.
class TeardownLog final : public WindowHandler {
public:
    TeardownLog(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void OnDestroy() override { log_.push_back(name_); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

TEST(QtWindowHost, DestroyingAnOwnerDestroysItsOwnedWindowsDeepestFirst)
{
    std::vector<std::string> destroyed;
    TeardownLog ownerLog("owner", destroyed), dialogLog("dialog", destroyed), popupLog("popup", destroyed),
        otherLog("other", destroyed), keptLog("kept", destroyed), keptPopupLog("kept popup", destroyed);
    {
        QtWindowHost host;
        const WindowId owner = host.createWindow(ownerLog, {});
        const WindowId dialog = host.createWindow(dialogLog, {WindowKind::Dialog, owner, {0, 0, 30, 20}, u"d"});
        const WindowId popup = host.createWindow(popupLog, {WindowKind::Popup, dialog, {0, 0, 10, 10}, {}});
        const WindowId other = host.createWindow(otherLog, {});

        host.destroyWindow(owner);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(destroyed, (std::vector<std::string>{"popup", "dialog", "owner"}));
        for (const WindowId gone : {owner, dialog, popup})
            EXPECT_FALSE(host.isWindow(gone)) << gone;
        EXPECT_TRUE(host.isWindow(other));
        host.destroyWindow(other);
        // Left for the host's end: each widget must be deleted once, the owned one with its owner.
        const WindowId kept = host.createWindow(keptLog, {});
        host.createWindow(keptPopupLog, {WindowKind::Popup, kept, {0, 0, 10, 10}, {}});
    }
    EXPECT_EQ(destroyed.size(), 4u) << "the host's end runs no handler";
}

} // namespace
} // namespace tarvik
