// The CPU cost of one apply pass: building every payload of a profile (eight macro buttons
// included) and comparing it with the last-sent caches. The mouse's pacing is left out.
#include "device/download/ApplyPass.h"

#include "buttons/ButtonConstants.h"
#include "macros/MacroLibrary.h"
#include "settings/ProfileDefaults.h"

#include <benchmark/benchmark.h>

namespace tarvik {
namespace {

// Accepts every command without a device. The payload pointer goes through DoNotOptimize so
// building it is not optimised away, and Pause does nothing, which keeps the pacing out of the
// timing.
class NoMouse final : public CommandChannel {
public:
    bool HasHandle() const override { return true; }
    bool SendCommand(std::uint8_t, std::uint8_t, std::uint8_t, std::span<const std::uint8_t> body) override
    {
        benchmark::DoNotOptimize(body.data());
        return true;
    }
    void Pause(int) override {}
};

const std::vector<std::uint16_t> kCodes(200, 0x0102);

void BM_ApplyPassWithNothingChanged(benchmark::State& state)
{
    MacroLibrary library;
    MacroItemLocation location;
    if (library.AddMacro(u"Long", location) != AddResult::Added)
        state.SkipWithError("no macro");
    MacroKey& macro = *library.ItemAt(location)->macro;
    // 168 rounds of two actions give the macro 336 actions, each appended at the current end.
    for (int i = 0; i < 168; ++i) {
        (void)macro.InsertAction(macro.MacroActionNum(), MacroAction{{0x41, 0, 0, 0}});
        (void)macro.InsertAction(macro.MacroActionNum(), MacroAction{{3, 0, 0, 20}});
    }
    macro.MacroCommandActionNum = 168;

    ProfileSettings profile;
    ResetProfileToDefaults(profile, 0, UiTextTable{}, 0x3325);
    // Every button of the profile gets the same macro, so the pass builds a macro payload for each
    // one.
    for (ButtonAssignment& button : profile.buttons) {
        button.Value = {FunctionType::kMacro, 0, 0};
        button.MacroKeyIndex = macro.MacroKeyIndex;
        button.MacroKey.CopyFrom(&macro);
    }
    NoMouse mouse;
    LastSentCaches caches;
    ApplyPass pass(mouse, caches);
    const std::u16string noFunction = u"Disable";
    const ApplyContext context{library, kCodes, noFunction};
    bool refresh = false;
    // One pass before timing fills the last-sent caches, so each timed Run finds payloads equal to
    // those already sent.
    pass.Synchronise(profile, context, refresh);
    for (auto _ : state) {
        // Every part of the pass is requested in each iteration.
        ApplyRequests all{true, true, true, true};
        benchmark::DoNotOptimize(pass.Run(profile, context, all, true, refresh));
    }
}
BENCHMARK(BM_ApplyPassWithNothingChanged);

} // namespace
} // namespace tarvik
