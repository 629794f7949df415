// The main window on the headless host: a full repaint and the repaint of one small control at UI
// scale 1.0 and 2.0, and the time from a control event to the first frame handed to the transport.
// The 20 ms the controller waits for more edits pass on the host's virtual clock, so only the
// program's own work is timed.
#include "app/CTarvikApp.h"
#include "app/CTarvikDlg.h"
#include "app/MainWindowIds.h"
#include "device/virtual/VirtualMouse.h"
#include "macros/MacroStores.h"
#include "platform/headless/HeadlessPlatform.h"
#include "settings/SettingsStores.h"
#include "ui/DialogResult.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace tarvik {
namespace {

namespace fs = std::filesystem;

// Runs the program in a fresh data folder on a screen of the given size, and `measure` inside its
// main loop once the start-up has settled.
void RunProgram(benchmark::State& state, Size screen, const std::function<void(HeadlessPlatform&, VirtualMouse&, CTarvikDlg&)>& measure)
{
    const fs::path home = fs::temp_directory_path() / ("tarvik-bench-" + std::to_string(::getpid()));
    fs::remove_all(home);
    ResetSettingsStores();
    ResetMacroStores();
    HeadlessInstanceRegistry registry;
    HeadlessPlatform platform{registry, fs::path(TARVIK_RUNTIME_DIR), home};
    HeadlessWindowHost& host = platform.Host();
    host.SetScreen(screen, Rect::FromXywh(0, 0, screen.width, screen.height), 96.0);
    VirtualMouse device{host};
    platform.SetHidTransport(device);
    device.Plug(DeviceIdentity::Cable);
    host.SetFailureHandler([&state](const std::string& why) { state.SkipWithError(why.c_str()); });
    host.ExpectModal([&](WindowId window) {
        auto* dialog = dynamic_cast<CTarvikDlg*>(host.HandlerOf(window));
        host.Advance(AppTimer::ConnectionCheckDelayMs + AppTimer::ApplyPassDelayMs);
        if (dialog && dialog->Shown())
            measure(platform, device, *dialog);
        else
            state.SkipWithError("the main window did not come up");
        host.EndModal(window, DialogResult::Ok);
    });
    (void)CTarvikApp(platform).InitInstance();
    fs::remove_all(home);
}

Size ScreenFor(const benchmark::State& state)
{
    return state.range(0) == 2 ? Size{3840, 2160} : Size{1920, 1080};
}

// Repaints of the window's kept back buffer, as the desktop host paints an invalidated part.
void BM_FullRepaint(benchmark::State& state)
{
    RunProgram(state, ScreenFor(state), [&state](HeadlessPlatform& platform, VirtualMouse&, CTarvikDlg& dialog) {
        HeadlessWindowHost& host = platform.Host();
        const Rect client = host.ClientRect(dialog.Window());
        for (auto _ : state)
            benchmark::DoNotOptimize(host.Paint(dialog.Window(), client).constBits());
    });
}
BENCHMARK(BM_FullRepaint)->Arg(1)->Arg(2)->ArgName("scale")->Unit(benchmark::kMillisecond);

// The battery percentage: a control of 40 × 18 design pixels, what a status tick repaints.
void BM_ControlRepaint(benchmark::State& state)
{
    RunProgram(state, ScreenFor(state), [&state](HeadlessPlatform& platform, VirtualMouse&, CTarvikDlg& dialog) {
        HeadlessWindowHost& host = platform.Host();
        host.Paint(dialog.Window(), host.ClientRect(dialog.Window()));
        const Rect control = dialog.FindControl(MainControl::BatteryPercent)->GetRect();
        for (auto _ : state)
            benchmark::DoNotOptimize(host.Paint(dialog.Window(), control).constBits());
    });
}
BENCHMARK(BM_ControlRepaint)->Arg(1)->Arg(2)->ArgName("scale")->Unit(benchmark::kMicrosecond);

// The floor under a full repaint: one fill of an image of the window's size, all a bare Qt window's
// paint does.
void BM_WindowSizeFill(benchmark::State& state)
{
    const int scale = int(state.range(0));
    QImage image(kMainDesignWidth * scale, kMainDesignHeight * scale, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter(&image).fillRect(image.rect(), QColor(0xEF, 0xE2, 0xBA));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_WindowSizeFill)->Arg(1)->Arg(2)->ArgName("scale")->Unit(benchmark::kMillisecond);

void BM_EventToFirstFrame(benchmark::State& state)
{
    RunProgram(state, {1920, 1080}, [&state](HeadlessPlatform& platform, VirtualMouse& mouse, CTarvikDlg& dialog) {
        HeadlessWindowHost& host = platform.Host();
        using Clock = std::chrono::steady_clock;
        Clock::time_point firstFrame{};
        mouse.SetFrameHook([&firstFrame](const ReceivedFrame&) {
            if (firstFrame == Clock::time_point{})
                firstFrame = Clock::now();
        });
        // Alternating rates, so every event really changes what the mouse must get.
        unsigned rate = 0;
        for (auto _ : state) {
            rate = rate == 0 ? 3 : 0;
            // The progress display that follows a pass which wrote fills and closes by itself.
            host.ExpectModal([&host](WindowId) {
                while (host.ActiveModalRuns() > 1)
                    host.Advance(10);
            });
            firstFrame = {};
            const Clock::time_point start = Clock::now();
            host.Send(dialog.Window(), MainControl::FirstPollingRate + rate, 0, 2);
            host.Advance(AppTimer::ApplyPassDelayMs);
            state.SetIterationTime(std::chrono::duration<double>(firstFrame - start).count());
        }
    });
}
BENCHMARK(BM_EventToFirstFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tarvik

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
