// Starts the demo program on the X display with its frame log in FRAME_LOG, waits for its main
// window and for the start-up passes to end, then clicks into it with XTest and times the apply
// passes the clicks start, by the frames the virtual mouse logs.
//
// usage: tarvik_pass_probe [--open X,Y]... [--rounds N] --click STEPS [--click STEPS]... FRAME_LOG PROGRAM [ARG...]
//
// Points are design pixels from the main window's top-left corner (UI scale 1.0). --open points
// are clicked once, before the rounds. Round i clicks the (i mod count)-th --click STEPS: points
// joined by '+', clicked in turn, the last one timed; alternating rounds must each change a
// setting, or no pass starts. Prints three medians over the rounds:
//   - the milliseconds from the timed click to the moment the pass's first frame is seen in the log;
//   - the milliseconds from the timed click to the end of the pass: its last frame plus the pause
//     the mouse needs after a frame, the time the next pass could begin;
//   - the number of frames the pass sent.
// Prints "- - -" and exits 1 when the window does not come up or a round's pass sends no frame.
#include "FrameLogWatcher.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using tarvik::bench::FrameLogWatcher;
using Clock = FrameLogWatcher::Clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr char kMainWindowName[] = "Gaming Mouse";
constexpr char kFrameLogVariable[] = "TARVIK_DEMO_FRAME_LOG";
constexpr std::uint8_t kStatusQueryCommand = 0x20; // the status poll, no part of a pass
constexpr double kPauseAfterFrameMs = 60;          // the mouse's pacing after every frame
constexpr int kDefaultRounds = 7;
constexpr unsigned kLeftButton = 1;

constexpr auto kWindowTimeout = std::chrono::seconds(20);
constexpr auto kPollEvery = std::chrono::milliseconds(1);
// Past the start-up passes and the first connection check.
constexpr auto kStartUpSettle = std::chrono::milliseconds(2500);
// The pointer rests on a control before its click, as a hand would, so hover has been handled.
constexpr auto kHover = std::chrono::milliseconds(150);
// Long enough for a popup opened by a click to show.
constexpr auto kAfterUntimedClick = std::chrono::milliseconds(400);
constexpr auto kFirstFrameTimeout = std::chrono::seconds(2);
// Frames of a pass come every 60 ms: a longer silence ends it. It also outlasts the progress bar an
// older build shows for about half a second after a pass, which takes the clicks meanwhile.
constexpr auto kPassQuiet = std::chrono::seconds(1);

struct Point {
    int x = 0;
    int y = 0;
};

struct Options {
    std::vector<Point> opens;
    std::vector<std::vector<Point>> rounds;
    int roundCount = kDefaultRounds;
    const char* frameLog = nullptr;
    char** program = nullptr;
};

struct RoundTimes {
    double firstFrameMs = 0;
    double passMs = 0;
    double frames = 0;
};

bool ParsePoint(const std::string& text, Point& point)
{
    return std::sscanf(text.c_str(), "%d,%d", &point.x, &point.y) == 2;
}

bool ParseSteps(const std::string& text, std::vector<Point>& steps)
{
    std::size_t from = 0;
    for (;;) {
        const std::size_t plus = text.find('+', from);
        Point point;
        if (!ParsePoint(text.substr(from, plus - from), point))
            return false;
        steps.push_back(point);
        if (plus == std::string::npos)
            return true;
        from = plus + 1;
    }
}

bool ParseOptions(int argc, char** argv, Options& options)
{
    int i = 1;
    for (; i + 1 < argc && argv[i][0] == '-'; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--open") {
            Point point;
            if (!ParsePoint(value, point))
                return false;
            options.opens.push_back(point);
        } else if (name == "--click") {
            options.rounds.emplace_back();
            if (!ParseSteps(value, options.rounds.back()))
                return false;
        } else if (name == "--rounds") {
            options.roundCount = std::atoi(value.c_str());
        } else {
            return false;
        }
    }
    if (argc - i < 2 || options.rounds.empty() || options.roundCount < 1)
        return false;
    options.frameLog = argv[i];
    options.program = argv + i + 1;
    return true;
}

int IgnoreErrors(Display*, XErrorEvent*) { return 0; } // a window may go between event and read

bool IsMainWindow(Display* display, Window window)
{
    char* name = nullptr;
    const bool named = XFetchName(display, window, &name) && name && std::strcmp(name, kMainWindowName) == 0;
    if (name)
        XFree(name);
    return named;
}

// The program's main window once it is mapped, or None after the time-out.
Window AwaitMainWindow(Display* display)
{
    const Clock::time_point giveUp = Clock::now() + kWindowTimeout;
    while (Clock::now() < giveUp) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && IsMainWindow(display, event.xmap.window))
                return event.xmap.window;
        }
        std::this_thread::sleep_for(kPollEvery);
    }
    return None;
}

class Clicker {
public:
    Clicker(Display* display, Window window) : display_(display), window_(window) {}

    // Moves the pointer onto the point, lets it rest, clicks; returns the moment the click went out.
    Clock::time_point Click(Point at)
    {
        int x = 0, y = 0;
        Window child = None;
        XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), at.x, at.y, &x, &y, &child);
        XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
        XFlush(display_);
        std::this_thread::sleep_for(kHover);
        const Clock::time_point sent = Clock::now();
        XTestFakeButtonEvent(display_, kLeftButton, True, CurrentTime);
        XTestFakeButtonEvent(display_, kLeftButton, False, CurrentTime);
        XFlush(display_);
        return sent;
    }

private:
    Display* display_;
    Window window_;
};

std::optional<FrameLogWatcher::Frame> NextPassFrame(FrameLogWatcher& log, Clock::time_point deadline)
{
    for (;;) {
        auto frame = log.Next(deadline);
        if (!frame || frame->command != kStatusQueryCommand)
            return frame;
    }
}

// One round: the untimed clicks, then the timed one and the pass it starts. Nothing when no frame came.
std::optional<RoundTimes> RunRound(Clicker& clicker, FrameLogWatcher& log, const std::vector<Point>& steps)
{
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        clicker.Click(steps[i]);
        std::this_thread::sleep_for(kAfterUntimedClick);
    }
    log.SkipToEnd();
    const Clock::time_point clicked = clicker.Click(steps.back());
    const auto first = NextPassFrame(log, clicked + kFirstFrameTimeout);
    if (!first)
        return std::nullopt;
    std::int64_t lastMs = first->demoMs;
    int frames = 1;
    for (; const auto frame = NextPassFrame(log, Clock::now() + kPassQuiet); ++frames)
        lastMs = frame->demoMs;
    const double firstFrameMs = Milliseconds(first->seenAt - clicked).count();
    return RoundTimes{firstFrameMs, firstFrameMs + double(lastMs - first->demoMs) + kPauseAfterFrameMs, double(frames)};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

bool Measure(Display* display, const Options& options, FrameLogWatcher& log)
{
    const Window window = AwaitMainWindow(display);
    if (window == None) {
        std::fprintf(stderr, "pass probe: no main window\n");
        return false;
    }
    std::this_thread::sleep_for(kStartUpSettle);
    Clicker clicker(display, window);
    for (const Point& point : options.opens) {
        clicker.Click(point);
        std::this_thread::sleep_for(kAfterUntimedClick);
    }
    std::vector<double> firstFrames, passes, frames;
    for (int round = 0; round < options.roundCount; ++round) {
        const auto times = RunRound(clicker, log, options.rounds[std::size_t(round) % options.rounds.size()]);
        if (!times) {
            std::fprintf(stderr, "pass probe: round %d sent no frame\n", round + 1);
            return false;
        }
        firstFrames.push_back(times->firstFrameMs);
        passes.push_back(times->passMs);
        frames.push_back(times->frames);
    }
    std::printf("%.1f %.1f %g\n", Median(firstFrames), Median(passes), Median(frames));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s [--open X,Y]... [--rounds N] --click X,Y[+X,Y...]... FRAME_LOG PROGRAM [ARG...]\n",
                     argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!display || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "pass probe: no X display with XTest\n");
        return 2;
    }
    FrameLogWatcher log(options.frameLog);
    if (!log.Valid()) {
        std::fprintf(stderr, "pass probe: cannot watch %s\n", options.frameLog);
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const pid_t child = fork();
    if (child == 0) {
        setenv(kFrameLogVariable, options.frameLog, 1);
        execvp(options.program[0], options.program);
        _exit(127);
    }
    const bool measured = Measure(display, options, log);
    if (!measured)
        std::printf("- - -\n");
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return measured ? 0 : 1;
}
