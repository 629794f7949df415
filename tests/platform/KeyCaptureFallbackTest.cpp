#include "platform/KeyboardHookWithFallback.h"
#include "platform/VirtualKeys.h"
#include "platform/headless/HeadlessWindowHost.h"
#include "platform/linux/FocusedWindowKeyboardHook.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvik {
namespace {

struct Delivered {
    WParam key;
    LParam info;
    friend bool operator==(const Delivered&, const Delivered&) = default;
};

class KeyLog final : public WindowHandler {
public:
    std::vector<Delivered> keys;
    MessageResult onMessage(std::uint32_t message, WParam wParam, LParam lParam) override
    {
        if (message == KeyboardHook::kKeyboardHookMessage)
            keys.push_back({wParam, lParam});
        return 0;
    }
};

struct FocusedWindowKeys : ::testing::Test {
    HeadlessWindowHost host;
    KeyLog log;
    WindowId window = host.createWindow(log, {});
    FocusedWindowKeyboardHook hook{host};

    std::vector<Delivered> Take()
    {
        host.processPending();
        return std::exchange(log.keys, {});
    }
};

TEST_F(FocusedWindowKeys, GoThroughTheSameKeyTableAsTheGlobalCapture)
{
    ASSERT_TRUE(hook.start(window));
    struct Case {
        const char* name;
        int keycode;
        int fallback;
        WParam delivered;
    } const cases[] = {
        {"A", 38, VirtualKey::LetterA, 'A'},
        {"right Shift, not plain Shift", 62, VirtualKey::Shift, VirtualKey::RShift},
        {"the extra key beside left Shift", 94, VirtualKey::Oem5, VirtualKey::IsoExtra},
        {"an event made up without a scan code", 0, VirtualKey::F1, VirtualKey::F1},
    };
    for (const Case& c : cases) {
        hook.keyEvent(c.keycode, c.fallback, false, false, 500);
        EXPECT_EQ(Take(), (std::vector<Delivered>{{c.delivered, 500}})) << c.name;
    }
    hook.keyEvent(200, 0, false, false, 500);
    EXPECT_TRUE(Take().empty()) << "a key the table does not know";
}

TEST_F(FocusedWindowKeys, AHeldKeyIsOnePressAndItsRelease)
{
    ASSERT_TRUE(hook.start(window));
    hook.keyEvent(38, 'A', false, false, 1000);
    hook.keyEvent(38, 'A', true, true, 1030); // a repeat: release and press again
    hook.keyEvent(38, 'A', false, true, 1030);
    hook.keyEvent(38, 'A', true, false, 1120);
    EXPECT_EQ(Take(), (std::vector<Delivered>{{'A', 1000}, {'A', 1120 | KeyboardHook::kKeyUpFlag}}));
}

TEST_F(FocusedWindowKeys, StampsKeepThirtyOneBits)
{
    ASSERT_TRUE(hook.start(window));
    hook.keyEvent(38, 'A', false, false, (std::uint64_t(1) << 31) + 5);
    EXPECT_EQ(Take(), (std::vector<Delivered>{{'A', 5}}));
}

TEST_F(FocusedWindowKeys, NothingArrivesUnlessStarted)
{
    hook.keyEvent(38, 'A', false, false, 1);
    EXPECT_TRUE(Take().empty());
    ASSERT_TRUE(hook.start(window));
    hook.stop();
    hook.keyEvent(38, 'A', false, false, 2);
    EXPECT_TRUE(Take().empty());
}

// A capture whose start works or fails as told.
class FakeCapture final : public KeyboardHook {
public:
    explicit FakeCapture(bool works) : works_(works) {}
    bool start(WindowId window) override
    {
        started = works_ ? window : kNoWindow;
        return works_;
    }
    void stop() override { started = kNoWindow; }
    WindowId started = kNoWindow;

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
        KeyboardHookWithFallback hook(global, fallback, c.globalUsable);
        EXPECT_TRUE(hook.start(7)) << c.name;
        EXPECT_EQ(hook.active(), c.globalChosen ? static_cast<KeyboardHook*>(&global) : &fallback) << c.name;
        EXPECT_EQ((c.globalChosen ? global : fallback).started, 7u) << c.name;
        EXPECT_EQ((c.globalChosen ? fallback : global).started, kNoWindow) << c.name;
        hook.stop();
        EXPECT_EQ(global.started, kNoWindow) << c.name;
        EXPECT_EQ(fallback.started, kNoWindow) << c.name;
        EXPECT_EQ(hook.active(), nullptr) << c.name;
    }
}

TEST(KeyboardHookWithFallback, ARestartMovesTheCaptureToTheNewWindow)
{
    FakeCapture global(true);
    FakeCapture fallback(true);
    KeyboardHookWithFallback hook(global, fallback, true);
    ASSERT_TRUE(hook.start(3));
    ASSERT_TRUE(hook.start(4));
    EXPECT_EQ(global.started, 4u);
}

} // namespace
} // namespace tarvik
