/*
 * Drives a QtEditField with real Qt key events sent to its inner QLineEdit. It checks which typed
 * characters reach the character handler, that edits still reach the field, its colours, alignment
 * and placement, and that it stays usable after its window is destroyed. The fixture builds the
 * field inside a plain window and reaches the line edit as that window's child.
 */
#include "platform/qt/QtEditField.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <string>

namespace tarvik {
namespace {

struct QtEditFieldTest : ::testing::Test {
    QWidget window;
    QtEditField field{&window, {10, 20, 110, 42}};
    // The line edit is found as the window's child so events can be sent to it directly, with no
    // need for window focus.
    QLineEdit& edit = *window.findChild<QLineEdit*>();
    std::u16string told;

    QtEditFieldTest()
    {
        // Every character the field reports is appended here, so a test compares the whole
        // sequence at once.
        field.SetCharacterHandler([this](char16_t c) { told.push_back(c); });
    }

    void Key(int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // sendEvent delivers synchronously, so the effect is visible as soon as Key returns.
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&edit, &press);
    }
};

TEST_F(QtEditFieldTest, TypedCharactersAreToldAndStillReachTheField)
{
    Key(Qt::Key_1, QStringLiteral("1"));
    Key(Qt::Key_A, QStringLiteral("a"));
    Key(Qt::Key_Minus, QStringLiteral("-"));
    EXPECT_EQ(told, u"1a-");
    EXPECT_EQ(field.Text(), u"1a-");
}

TEST_F(QtEditFieldTest, ControlKeysAndPastesAreNoCharacters)
{
    field.SetText(u"12");
    Key(Qt::Key_Backspace, QStringLiteral("\b"));
    Key(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    Key(Qt::Key_Left, QString());
    EXPECT_EQ(told, u"");
    // Backspace takes "12" to "1". The control-V and the arrow key leave the text at "1" and
    // report no character.
    EXPECT_EQ(field.Text(), u"1");
}

TEST_F(QtEditFieldTest, TheFieldIsBlackOnWhiteWhereverItIsAsked)
{
    field.SetCentred(true);
    EXPECT_EQ(edit.alignment(), Qt::AlignCenter);
    field.SetCentred(false);
    EXPECT_EQ(edit.alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(edit.palette().color(QPalette::Text), QColor(Qt::black));
    // The rectangle 10,20,110,42 is given as corners, which become a 100×22 geometry placed at
    // (10,20).
    EXPECT_EQ(edit.geometry(), QRect(10, 20, 100, 22));
}

TEST(QtEditFieldLifetime, AFieldWhoseWindowWentFirstIsHarmless)
{
    auto window = std::make_unique<QWidget>();
    QtEditField field(window.get(), {0, 0, 50, 20});
    field.SetText(u"x");
    // Destroying the window also destroys the line edit. Text then reads as empty, and the setters
    // after it must run without touching the gone widget.
    window.reset();
    EXPECT_EQ(field.Text(), u"");
    field.SetText(u"y");
    field.SetCentred(true);
}

} // namespace
} // namespace tarvik
