/*
 * Tests the two Linux key-capture paths. FocusedWindowKeyboardHook is fed key events by hand
 * through a headless window host. KeyboardHookWithFallback chooses between a global capture and a
 * fallback. Each key event carries a keycode, a fallback virtual key, release and repeat flags and
 * a timestamp. The hook maps it through the key table and posts it to the window, so nothing
 * arrives until the host processes its queue. KeyLog records keys and posted messages in one list,
 * which lets tests check their relative order.
 */
#include "platform/KeyboardHookWithFallback.h"
#include "platform/VirtualKeys.h"
#include "platform/headless/HeadlessWindowHost.h"
#include "platform/linux/FocusedWindowKeyboardHook.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvik {
namespace {

// A key the capture handed over, or (key 0) a message posted to the window, in arrival order.
struct Delivered {
    int key;
    LParam info;
    friend bool operator==(const Delivered&, const Delivered&) = default;
};

class KeyLog final : public WindowHandler, public KeyboardHookSink {
public:
    std::vector<Delivered> keys;
    // Keys arrive with their virtual key and an LParam holding the stamp, with kKeyUpFlag added on
    // a release.
    void OnHookKey(int virtualKey, LParam event) override { keys.push_back({virtualKey, event}); }
    MessageResult OnMessage(std::uint32_t message, WParam, LParam) override
    {
        // Posted messages are logged as key 0 with the message number as info, so they fall into
        // the same list as keys.
        keys.push_back({0, LParam(message)});
        return 0;
    }
};

struct FocusedWindowKeys : ::testing::Test {
    HeadlessWindowHost host;
    KeyLog log;
    // Members initialise in declaration order, so the host and log exist before the window is
    // created and before the hook is given the host.
    WindowId window = host.CreateWindow(log, {});
    FocusedWindowKeyboardHook hook{host};

    std::vector<Delivered> Take()
    {
        // Keys are handed over only when the host drains its queue, so Take processes pending
        // messages before emptying the log.
        host.ProcessPending();
        return std::exchange(log.keys, {});
    }
};

TEST_F(FocusedWindowKeys, GoThroughTheSameKeyTableAsTheGlobalCapture)
{
    ASSERT_TRUE(hook.Start(window, log));
    struct Case {
        const char* name;
        int keycode;
        int fallback;
        int delivered;
    } const cases[] = {
        {"A", 38, VirtualKey::LetterA, 'A'},
        {"right Shift, not plain Shift", 62, VirtualKey::Shift, VirtualKey::RShift},
        {"the extra key beside left Shift", 94, VirtualKey::Oem5, VirtualKey::IsoExtra},
        {"an event made up without a scan code", 0, VirtualKey::F1, VirtualKey::F1},
    };
    for (const Case& c : cases) {
        // The fallback virtual key decides only when the keycode is 0; otherwise the table
        // decides, e.g. keycode 62 becomes RShift although the fallback says Shift.
        hook.KeyEvent(c.keycode, c.fallback, false, false, 500);
        EXPECT_EQ(Take(), (std::vector<Delivered>{{c.delivered, 500}})) << c.name;
    }
    // Keycode 200 with no fallback has no table entry, so nothing is posted.
    hook.KeyEvent(200, 0, false, false, 500);
    EXPECT_TRUE(Take().empty()) << "a key the table does not know";
}

TEST_F(FocusedWindowKeys, AHeldKeyIsOnePressAndItsRelease)
{
    ASSERT_TRUE(hook.Start(window, log));
    hook.KeyEvent(38, 'A', false, false, 1000);
    hook.KeyEvent(38, 'A', true, true, 1030); // a repeat: release and press again
    hook.KeyEvent(38, 'A', false, true, 1030);
    hook.KeyEvent(38, 'A', true, false, 1120);
    // Of the four events, only the first press (stamp 1000) and the final non-repeat release (1120
    // with kKeyUpFlag) are handed over; both repeat events are swallowed.
    EXPECT_EQ(Take(), (std::vector<Delivered>{{'A', 1000}, {'A', 1120 | KeyboardHook::kKeyUpFlag}}));
}

TEST_F(FocusedWindowKeys, StampsKeepThirtyOneBits)
{
    ASSERT_TRUE(hook.Start(window, log));
    // Only the low 31 bits of the stamp survive: 2^31 + 5 arrives as 5.
    hook.KeyEvent(38, 'A', false, false, (std::uint64_t(1) << 31) + 5);
    EXPECT_EQ(Take(), (std::vector<Delivered>{{'A', 5}}));
}

TEST_F(FocusedWindowKeys, ArriveThroughTheWindowsQueueWhileItExists)
{
    constexpr std::uint32_t kOtherMessage = 1200;
    ASSERT_TRUE(hook.Start(window, log));
    hook.KeyEvent(38, 'A', false, false, 1);
    // A message posted between two key events must come out between them, which shows keys travel
    // through the window's own queue.
    host.Post(window, kOtherMessage, 0, 0);
    hook.KeyEvent(38, 'A', true, false, 2);
    EXPECT_TRUE(log.keys.empty()) << "nothing is handed over from inside the key event";
    EXPECT_EQ(Take(), (std::vector<Delivered>{{'A', 1}, {0, kOtherMessage}, {'A', 2 | KeyboardHook::kKeyUpFlag}}))
        << "in order with the window's posted messages";
    hook.KeyEvent(38, 'A', false, false, 3);
    // The press at stamp 3 is queued, but the window is destroyed before the queue is processed.
    host.DestroyWindow(window);
    EXPECT_TRUE(Take().empty()) << "a key queued for a window that went meanwhile is dropped";
}

TEST_F(FocusedWindowKeys, NothingArrivesUnlessStarted)
{
    // Events before Start and after Stop are both ignored.
    hook.KeyEvent(38, 'A', false, false, 1);
    EXPECT_TRUE(Take().empty());
    ASSERT_TRUE(hook.Start(window, log));
    hook.Stop();
    hook.KeyEvent(38, 'A', false, false, 2);
    EXPECT_TRUE(Take().empty());
}

// A capture whose start works or fails as told.
class FakeCapture final : public KeyboardHook {
public:
    explicit FakeCapture(bool works) : works_(works) {}
    bool Start(WindowId window, KeyboardHookSink& to) override
    {
        // Records the window and sink only when starting works, so a test can tell which capture
        // holds the window.
        started = works_ ? window : kNoWindow;
        sink = works_ ? &to : nullptr;
        return works_;
    }
    void Stop() override { started = kNoWindow; }
    WindowId started = kNoWindow;
    KeyboardHookSink* sink = nullptr;

private:
    bool works_;
};

TEST(KeyboardHookWithFallback, UsesTheGlobalCaptureWhereItWorks)
{
    struct Case {
        const char* name;
        bool globalStarts;
        bool globalUsable;
        bool globalChosen;
    } const cases[] = {
        {"an X server with XInput 2", true, true, true},
        {"no XInput 2", false, true, false},
        {"a Wayland session", true, false, false},
    };
    for (const Case& c : cases) {
        FakeCapture global(c.globalStarts);
        FakeCapture fallback(true);
        // The third argument says whether the global capture is usable; when false the fallback is
        // chosen even if the global one could start.
        KeyboardHookWithFallback hook(global, fallback, c.globalUsable);
        KeyLog sink;
        EXPECT_TRUE(hook.Start(7, sink)) << c.name;
        // Active points at whichever capture holds the window and becomes null after Stop.
        EXPECT_EQ(hook.Active(), c.globalChosen ? static_cast<KeyboardHook*>(&global) : &fallback) << c.name;
        EXPECT_EQ((c.globalChosen ? global : fallback).started, 7u) << c.name;
        EXPECT_EQ((c.globalChosen ? global : fallback).sink, &sink) << c.name;
        // The capture not chosen holds no window, so only one capture is ever active at a time in
        // these cases.
        EXPECT_EQ((c.globalChosen ? fallback : global).started, kNoWindow) << c.name;
        hook.Stop();
        EXPECT_EQ(global.started, kNoWindow) << c.name;
        EXPECT_EQ(fallback.started, kNoWindow) << c.name;
        EXPECT_EQ(hook.Active(), nullptr) << c.name;
    }
}

TEST(KeyboardHookWithFallback, ARestartMovesTheCaptureToTheNewWindow)
{
    FakeCapture global(true);
    FakeCapture fallback(true);
    KeyboardHookWithFallback hook(global, fallback, true);
    KeyLog sink;
    ASSERT_TRUE(hook.Start(3, sink));
    // Starting again without a Stop must move the global capture to window 4.
    ASSERT_TRUE(hook.Start(4, sink));
    EXPECT_EQ(global.started, 4u);
}

} // namespace
} // namespace tarvik
