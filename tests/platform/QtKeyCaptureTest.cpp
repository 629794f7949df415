/*
 * Tests the fallback key capture that QtWindowHost gives for its own focused windows. Key events
 * sent to a window's widget reach the sink as virtual keys, while the window's pre-filter still
 * sees the presses. Auto-repeat is folded into one press and one release, and a key passed up from
 * a child edit field is counted once. Stop ends the delivery, and Start must come first.
 */
#include "platform/VirtualKeys.h"
#include "platform/qt/QtEditField.h"
#include "platform/qt/QtWindowHost.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <vector>

namespace tarvik {
namespace {

// Writes down the keys its window pre-filters and the keys the capture delivers to it.
class KeyWindow final : public WindowHandler, public KeyboardHookSink {
public:
    std::vector<int> filtered;
    std::vector<int> captured;
    // Records each captured key and ignores the LParam.
    void OnHookKey(int virtualKey, LParam) override { captured.push_back(virtualKey); }
    bool PreTranslateKeyDown(int virtualKey) override
    {
        filtered.push_back(virtualKey);
        // Returning false lets the key go on, so the capture still sees it.
        return false;
    }
};

// The X keycodes of A and Escape.
constexpr quint32 kKeycodeA = 38;
constexpr quint32 kKeycodeEscape = 9;

struct QtKeyCapture : ::testing::Test {
    QtWindowHost host;
    KeyWindow handler;
    WindowId window = host.CreateWindow(handler, {WindowKind::Dialog, kNoWindow, {0, 0, 200, 100}, u"keys"});

    void Send(QWidget* to, QEvent::Type type, int key, quint32 keycode, bool repeat = false)
    {
        // Keycode is the native scan code, native modifiers and native virtual key are zero, and
        // repeat marks an auto-repeated event.
        QKeyEvent event(type, key, Qt::NoModifier, keycode, 0, 0, {}, repeat);
        QApplication::sendEvent(to, &event);
        // Flushes posted events, so anything the host forwards by posting arrives before the
        // assertions.
        QCoreApplication::sendPostedEvents();
    }
};

TEST_F(QtKeyCapture, TheProgramsOwnWindowsFeedTheFallbackCapture)
{
    ASSERT_TRUE(host.FocusedWindowKeys().Start(window, handler));
    Send(host.Widget(window), QEvent::KeyPress, Qt::Key_A, kKeycodeA);
    Send(host.Widget(window), QEvent::KeyRelease, Qt::Key_A, kKeycodeA, true);
    Send(host.Widget(window), QEvent::KeyPress, Qt::Key_A, kKeycodeA, true);
    Send(host.Widget(window), QEvent::KeyRelease, Qt::Key_A, kKeycodeA);
    // Of the four events, the repeated release and the repeated press are dropped, leaving one
    // press and one release, both recorded as 'A'.
    EXPECT_EQ(handler.captured, (std::vector<int>{'A', 'A'})) << "a held key is one press and one release";
    // The pre-filter saw both presses, the repeated one included.
    EXPECT_EQ(handler.filtered, (std::vector<int>{'A', 'A'})) << "the window still sees its key presses";
    host.FocusedWindowKeys().Stop();
    Send(host.Widget(window), QEvent::KeyPress, Qt::Key_A, kKeycodeA);
    // After Stop, a new press is no longer captured.
    EXPECT_EQ(handler.captured.size(), 2u);
}

TEST_F(QtKeyCapture, AKeyPassedUpFromAFieldCountsOnce)
{
    QtEditField field(host.Widget(window), {10, 10, 100, 30});
    auto* edit = host.Widget(window)->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(host.FocusedWindowKeys().Start(window, handler));
    // The field leaves Escape to its window.
    Send(edit, QEvent::KeyPress, Qt::Key_Escape, kKeycodeEscape);
    EXPECT_EQ(handler.filtered, std::vector<int>{VirtualKey::Escape});
    EXPECT_EQ(handler.captured, std::vector<int>{VirtualKey::Escape});
    host.FocusedWindowKeys().Stop();
}

} // namespace
} // namespace tarvik
