#include <QApplication>

#include <gtest/gtest.h>

// Tests of the desktop backend's windows need a Qt application with widgets; never a screen.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
