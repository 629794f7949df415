#include <QApplication>

#include <gtest/gtest.h>

// Tests of the desktop backend as the desktop sees it: on the display and the session bus they are
// started with (a private Xvfb screen and bus), with stand-in services on that bus.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
