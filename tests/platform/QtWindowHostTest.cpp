#include "platform/qt/QtHostWindow.h"
#include "platform/qt/QtWindowHost.h"
#include "ui/UiResources.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace tarvik
