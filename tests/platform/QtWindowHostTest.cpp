/*
 * Tests for QtWindowHost: creating windows that draw through a WindowHandler, setting their icon
 * from a resource, painting only the dirty part into the backing store, grabbing a window, and
 * destroying windows that own others. Each test builds its own host, creates windows from a
 * handler and a description (kind, owner, rectangle in pixels, title), and destroys them before
 * the host goes. The last test instead leaves two windows for the host's end. Offscreen windows
 * paint only once they are exposed, so the paint test first runs the event loop until that
 * happens.
 */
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
    const WindowId window = host.CreateWindow(handler, {});
    // A fresh window starts with no icon sizes, so the sizes checked below can only come from
    // SetIcon.
    ASSERT_TRUE(host.Widget(window)->windowIcon().availableSizes().isEmpty());

    host.SetIcon(window, kAppIconResource);

    const QIcon icon = host.Widget(window)->windowIcon();
    ASSERT_FALSE(icon.isNull());
    // Both the small and the big size must be present in the one QIcon, so the title bar and the
    // task switcher each get a picture drawn for their own size.
    EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    // The host keeps the resource id in the window's state as well as in the widget's icon.
    EXPECT_EQ(host.GetWindowState(window).iconResource, kAppIconResource);
    host.DestroyWindow(window);
}

TEST(QtWindowHost, AnIconResourceThatDoesNotExistLeavesTheIconAlone)
{
    QtWindowHost host;
    WindowHandler handler;
    const WindowId window = host.CreateWindow(handler, {});
    host.SetIcon(window, kAppIconResource);
    // 4242 names no resource: both the widget's icon and the remembered id must keep the app icon
    // set just before.
    host.SetIcon(window, 4242);
    EXPECT_FALSE(host.Widget(window)->windowIcon().isNull());
    EXPECT_EQ(host.GetWindowState(window).iconResource, kAppIconResource);
    host.DestroyWindow(window);
}

// Paints its whole client area in one colour and notes the dirty rectangles it was given; what
// reaches the window is the host's choice.
class FlatPainter final : public WindowHandler {
public:
    ColorRef color = 0;
    std::vector<Rect> dirty;
    // The dirty rectangle is recorded, but the whole client area is filled. Pixels outside the
    // dirty part that keep their old colour therefore prove the host limits what reaches the
    // window, not the painter.
    void OnPaint(Canvas& canvas, const Rect& d) override
    {
        dirty.push_back(d);
        canvas.FillRect({0, 0, canvas.GetSize().width, canvas.GetSize().height}, color);
    }
};

// Offscreen windows are exposed from the event loop; until then nothing paints.
bool Exposed(QWidget& widget)
{
    // Up to 100 rounds of at most 10 ms each, about a second, before giving up.
    for (int i = 0; i < 100 && !(widget.windowHandle() && widget.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return widget.windowHandle() && widget.windowHandle()->isExposed();
}

constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);

TEST(QtWindowHost, APaintChangesOnlyTheDirtyPartOfWhatTheWindowShows)
{
    QtWindowHost host;
    FlatPainter painter;
    const WindowId window = host.CreateWindow(painter, {WindowKind::Dialog, kNoWindow, {0, 0, 60, 40}, u"paint"});
    host.Show(window);
    QWidget* widget = host.Widget(window);
    ASSERT_TRUE(Exposed(*widget));
    // A full repaint in red first, so that every pixel the partial blue repaint leaves alone reads
    // red afterwards.
    painter.color = kRed;
    widget->repaint();
    painter.color = kBlue;
    painter.dirty.clear();
    // The dirty part is 20 by 10 at (10, 5), so it spans columns 10 to 29 and rows 5 to 14. The
    // handler must get that same rectangle, as left 10, top 5, right 30, bottom 15.
    widget->repaint(QRect(10, 5, 20, 10));
    ASSERT_EQ(painter.dirty.size(), 1u);
    EXPECT_EQ(painter.dirty[0], Rect::FromXywh(10, 5, 20, 10));

    // With a raster backing store the paint device is the image the window shows, so its pixels
    // are what was painted.
    const auto* shown = dynamic_cast<const QImage*>(widget->backingStore()->paintDevice());
    ASSERT_NE(shown, nullptr);
    // Two pixels inside the dirty part, one in its middle and its last corner (29, 14), must be
    // blue. The pixels just past its left, right and bottom edges, (9, 10), (30, 10) and (15, 15),
    // must stay red. So right and bottom are exclusive.
    EXPECT_EQ(ToColorRef(shown->pixel(15, 10)), kBlue);
    EXPECT_EQ(ToColorRef(shown->pixel(29, 14)), kBlue);
    EXPECT_EQ(ToColorRef(shown->pixel(9, 10)), kRed);
    EXPECT_EQ(ToColorRef(shown->pixel(30, 10)), kRed);
    EXPECT_EQ(ToColorRef(shown->pixel(15, 15)), kRed);
    host.DestroyWindow(window);
}

TEST(QtWindowHost, AGrabOfAWindowShowsWhatItsHandlerPaints)
{
    QtWindowHost host;
    FlatPainter painter;
    painter.color = kBlue;
    const WindowId window = host.CreateWindow(painter, {WindowKind::Dialog, kNoWindow, {0, 0, 30, 20}, u"grab"});
    host.Show(window);
    // A grab renders the widget through its handler. It must be the window's client size, 30 by
    // 20, and blue from corner to corner.
    const QImage grabbed = host.Widget(window)->grab().toImage();
    ASSERT_EQ(grabbed.size(), QSize(30, 20));
    EXPECT_EQ(ToColorRef(grabbed.pixel(1, 1)), kBlue);
    EXPECT_EQ(ToColorRef(grabbed.pixel(28, 18)), kBlue);
    host.DestroyWindow(window);
}

// Writes its name into a shared log when its window is destroyed.
class TeardownLog final : public WindowHandler {
public:
    // The log is held by reference, so it must outlive every window this handler is attached to.
    TeardownLog(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void OnDestroy() override { log_.push_back(name_); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

TEST(QtWindowHost, DestroyingAnOwnerDestroysItsOwnedWindowsDeepestFirst)
{
    std::vector<std::string> destroyed;
    // The handlers and the shared log are declared outside the host's block, so they are still
    // alive while the host tears down at the end of that block.
    TeardownLog ownerLog("owner", destroyed), dialogLog("dialog", destroyed), popupLog("popup", destroyed),
        otherLog("other", destroyed), keptLog("kept", destroyed), keptPopupLog("kept popup", destroyed);
    {
        QtWindowHost host;
        const WindowId owner = host.CreateWindow(ownerLog, {});
        const WindowId dialog = host.CreateWindow(dialogLog, {WindowKind::Dialog, owner, {0, 0, 30, 20}, u"d"});
        // A chain of ownership: the popup is owned by the dialog, and the dialog by the owner. The
        // fourth window has no owner.
        const WindowId popup = host.CreateWindow(popupLog, {WindowKind::Popup, dialog, {0, 0, 10, 10}, {}});
        const WindowId other = host.CreateWindow(otherLog, {});

        host.DestroyWindow(owner);
        // Window deletion is deferred, so deferred deletes are run here to make the handlers'
        // OnDestroy calls happen before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Destroying only the owner takes the whole chain with it, the deepest window first, and
        // leaves the unowned window alone.
        EXPECT_EQ(destroyed, (std::vector<std::string>{"popup", "dialog", "owner"}));
        for (const WindowId gone : {owner, dialog, popup})
            EXPECT_FALSE(host.IsWindow(gone)) << gone;
        EXPECT_TRUE(host.IsWindow(other));
        host.DestroyWindow(other);
        // Left for the host's end: each widget must be deleted once, the owned one with its owner.
        const WindowId kept = host.CreateWindow(keptLog, {});
        host.CreateWindow(keptPopupLog, {WindowKind::Popup, kept, {0, 0, 10, 10}, {}});
    }
    // Four names: the chain of three plus the window destroyed explicitly. The kept window and its
    // popup are deleted at the host's end without running OnDestroy.
    EXPECT_EQ(destroyed.size(), 4u) << "the host's end runs no handler";
}

} // namespace
} // namespace tarvik
