/*
 * Drives MacroRecorder with scripted key events, then checks the actions it writes into a MacroKey
 * and the outcome it reports for each event. Each test builds a Recording, which starts the
 * recorder on an empty macro. It then plays a list of key-down and key-up events carrying
 * hook-style timestamps and reads the macro back through Describe as short strings. The cases
 * cover delays between keys, dropping delays, held-key repeats, timestamp wrap, keys that cannot
 * be recorded, and the two ways the macro can become full.
 */
#include "dialogs/macros/MacroRecorder.h"

#include "platform/KeyboardHook.h"
#include "platform/VirtualKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvik {
namespace {

using Outcome = MacroRecorder::Outcome;

// One event of the capture: a key, up or down, at a time.
struct Event {
    int key;
    bool up;
    std::int64_t time;
};

// Packs the event the way OnKeyEvent reads its LParam: the time is cut to the bits of kTimeMask,
// and kKeyUpFlag is added for a release.
LParam Info(const Event& e)
{
    LParam info = LParam(e.time) & KeyboardHook::kTimeMask;
    return e.up ? info | KeyboardHook::kKeyUpFlag : info;
}

// The actions as "A+" (press), "A-" (release) and "120ms".
std::vector<std::string> Describe(const MacroKey& macro)
{
    std::vector<std::string> out;
    for (std::uint32_t i = 0; i < macro.MacroActionNum(); ++i) {
        const MacroAction a = macro.Action(i);
        // An action whose first byte is 3 is shown as a delay, with its milliseconds read
        // big-endian from the other three bytes. Any other action is a key, and it counts as
        // released when bit 0x80 of its second byte is set.
        if (a.bytes[0] == 3)
            out.push_back(std::to_string(a.bytes[1] << 16 | a.bytes[2] << 8 | a.bytes[3]) + "ms");
        else
            out.push_back(std::string(1, char(a.bytes[0])) + (a.bytes[1] & 0x80 ? "-" : "+"));
    }
    return out;
}

struct Recording {
    MacroRecorder recorder;
    MacroKey macro;
    // This flag is passed with every event, so clearing it before Play records keys only.
    bool delays = true;
    std::vector<Outcome> outcomes;

    // Start runs in the constructor, so every Play goes to a started recording of the empty macro.
    Recording() { recorder.Start(macro); }
    void Play(const std::vector<Event>& events)
    {
        for (const Event& e : events)
            outcomes.push_back(recorder.OnKeyEvent(macro, WParam(e.key), Info(e), delays));
    }
};

TEST(MacroRecorder, RecordsKeysWithTheTimeBetweenThem)
{
    Recording r;
    // B is held for 5000 ms, but the delay reads 4095 ms, so a longer gap is stored at that
    // ceiling. MacroCommandActionNum counts the four key actions, not the delays.
    r.Play({{'A', false, 1000}, {'A', true, 1120}, {'B', false, 3120}, {'B', true, 8120}});
    EXPECT_EQ(Describe(r.macro), (std::vector<std::string>{"A+", "120ms", "A-", "2000ms", "B+", "4095ms", "B-"}));
    EXPECT_EQ(r.macro.MacroCommandActionNum, 4);
}

TEST(MacroRecorder, WithoutDelaysOnlyKeys)
{
    Recording r;
    r.delays = false;
    r.Play({{'A', false, 1000}, {'A', true, 1120}, {'B', false, 3120}});
    EXPECT_EQ(Describe(r.macro), (std::vector<std::string>{"A+", "A-", "B+"}));
    EXPECT_EQ(r.macro.MacroCommandActionNum, 3);
}

TEST(MacroRecorder, AHeldKeyIsOnePress)
{
    Recording r;
    // Further downs of a key that is already down come back Ignored and add nothing. The delay
    // runs from the first press (0) to the release (100).
    r.Play({{'A', false, 0}, {'A', false, 30}, {'A', false, 60}, {'A', false, 90}, {'A', true, 100}});
    EXPECT_EQ(Describe(r.macro), (std::vector<std::string>{"A+", "100ms", "A-"}));
    EXPECT_EQ(r.outcomes, (std::vector<Outcome>{Outcome::Recorded, Outcome::Ignored, Outcome::Ignored,
                                                Outcome::Ignored, Outcome::Recorded}));
}

TEST(MacroRecorder, TheTimeStampWrapsRound)
{
    Recording r;
    const std::int64_t nearTheEnd = KeyboardHook::kTimeMask - 9; // 10 ms before the stamp wraps
    // The release's stamp passes the mask and is cut to a small number below the press's stamp.
    // The recorded delay is still the 40 ms between them.
    r.Play({{'A', false, nearTheEnd}, {'A', true, nearTheEnd + 40}});
    EXPECT_EQ(Describe(r.macro), (std::vector<std::string>{"A+", "40ms", "A-"}));
}

TEST(MacroRecorder, IgnoresWhatIsNoKeyOfAMacro)
{
    struct Case {
        const char* name;
        int key;
    } const cases[] = {
        {"a mouse button", 0x01},
        {"no key at all", 0x00},
        {"a mouse action code", 0xE2},
        {"the wheel code", 0xE7},
        {"a key without a HID usage", VirtualKey::Shift},
        {"an undefined code", 0x07},
    };
    for (const Case& c : cases) {
        Recording r;
        // Each code gets a press and a release, and neither may add an action or a command.
        r.Play({{c.key, false, 0}, {c.key, true, 10}});
        EXPECT_EQ(r.macro.MacroActionNum(), 0u) << c.name;
        EXPECT_EQ(r.macro.MacroCommandActionNum, 0) << c.name;
    }
    Recording iso;
    iso.Play({{VirtualKey::IsoExtra, false, 0}});
    // A lone press with nothing before it gives exactly one action and no delay.
    EXPECT_EQ(iso.macro.MacroActionNum(), 1u) << "the extra key beside left Shift is a key";
}

TEST(MacroRecorder, The169thKeyEventFindsTheMacroFull)
{
    Recording r;
    std::vector<Event> events;
    for (int i = 0; i < 169; ++i)
        events.push_back({'A' + i % 2, i % 4 >= 2, 10 * i});
    r.Play(events);
    EXPECT_EQ(r.outcomes.back(), Outcome::Full);
    EXPECT_EQ(std::count(r.outcomes.begin(), r.outcomes.end(), Outcome::Recorded), 168);
    EXPECT_EQ(r.macro.MacroCommandActionNum, 168);
    EXPECT_EQ(r.macro.MacroActionNum(), 168u + 167u);
}

TEST(MacroRecorder, StartingDiscardsTheMacroAtOnce)
{
    MacroKey macro;
    ASSERT_TRUE(macro.InsertAction(0, MacroAction{{0x41, 0, 0, 0}}));
    macro.MacroCommandActionNum = 1;
    MacroRecorder recorder;
    recorder.Start(macro);
    EXPECT_EQ(macro.MacroActionNum(), 0u);
    EXPECT_EQ(macro.MacroCommandActionNum, 0);
}

TEST(MacroRecorder, AFullMacroStopsRecordingWithoutAddingAnything)
{
    // Inserts while recording can fill the actions before the commands run out.
    Recording r;
    // The macro holds 335 delay actions and no commands. The first press is refused as Full even
    // though the command count is still 0.
    for (std::size_t i = 0; i < 335; ++i)
        ASSERT_TRUE(r.macro.InsertAction(i, MacroAction{{0x03, 0, 0, 1}}));
    r.Play({{'A', false, 0}});
    EXPECT_EQ(r.outcomes, std::vector<Outcome>{Outcome::Full});
    EXPECT_EQ(r.macro.MacroActionNum(), 335u);
    EXPECT_EQ(r.macro.MacroCommandActionNum, 0);
}

} // namespace
} // namespace tarvik
