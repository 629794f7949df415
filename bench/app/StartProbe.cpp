// Starts a program on the X display and prints the milliseconds from its start to the first moment
// one of its windows shows content (a mapped top-level window whose middle row and column are not
// one flat colour), then ends it. The display's root must be one flat colour too (Xvfb -br), so an
// unpainted window is not taken for content. Exits 1 when no window shows content in 20 s.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <set>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kGiveUpAfter = std::chrono::seconds(20);
constexpr auto kPollEvery = std::chrono::microseconds(500);

// Whether the strip of the window holds more than one colour; false when it cannot be read.
bool StripVaries(Display* display, Window window, int x, int y, unsigned width, unsigned height)
{
    XImage* strip = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
    if (!strip)
        return false;
    const unsigned long first = XGetPixel(strip, 0, 0);
    bool varies = false;
    for (unsigned j = 0; j < height && !varies; ++j)
        for (unsigned i = 0; i < width && !varies; ++i)
            varies = XGetPixel(strip, int(i), int(j)) != first;
    XDestroyImage(strip);
    return varies;
}

bool ShowsContent(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable ||
        attributes.width < 2 || attributes.height < 2)
        return false;
    const auto width = unsigned(attributes.width);
    const auto height = unsigned(attributes.height);
    return StripVaries(display, window, 0, attributes.height / 2, width, 1) ||
           StripVaries(display, window, attributes.width / 2, 0, 1, height);
}

int IgnoreErrors(Display*, XErrorEvent*) { return 0; } // a window may go between event and read

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s program [argument...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "start probe: no X display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    std::set<Window> mapped;
    int result = 1;
    while (Clock::now() - start < kGiveUpAfter) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify)
                mapped.insert(event.xmap.window);
            else if (event.type == DestroyNotify)
                mapped.erase(event.xdestroywindow.window);
        }
        bool shown = false;
        for (const Window window : mapped)
            shown = shown || ShowsContent(display, window);
        if (shown) {
            std::printf("%.1f\n", std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            result = 0;
            break;
        }
        std::this_thread::sleep_for(kPollEvery);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return result;
}
