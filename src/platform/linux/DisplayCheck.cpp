/*
 * Decides whether a window system can be reached by checking, in order, a QT_QPA_PLATFORM setting,
 * a connect to the Wayland socket made from WAYLAND_DISPLAY and XDG_RUNTIME_DIR, and the X display
 * in DISPLAY. A local X display counts only when its socket file exists; a remote one always
 * counts.
 */
#include "platform/linux/DisplayCheck.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace tarvik {

namespace {

// Where every local X server puts its socket.
constexpr std::string_view kX11SocketPrefix = "/tmp/.X11-unix/X";
constexpr std::string_view kUnixHost = "unix";

bool LocalSocketPresent(int displayNumber)
{
    const std::string socket = std::string(kX11SocketPrefix) + std::to_string(displayNumber);
    struct stat info {};
    // stat follows the name; a missing path or any other file type gives false.
    return ::stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

bool X11DisplayReachable()
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return false;
    const std::optional<int> local = LocalDisplayNumber(display);
    // A remote display is for Qt to try.
    return !local || LocalSocketPresent(*local);
}

} // namespace

std::string WaylandSocketPath(const char* waylandDisplay, const char* runtimeFolder)
{
    if (!waylandDisplay || !*waylandDisplay)
        return {};
    // An absolute name is used unchanged, even without a runtime folder.
    if (waylandDisplay[0] == '/')
        return waylandDisplay;
    if (!runtimeFolder || !*runtimeFolder)
        return {};
    return std::string(runtimeFolder) + '/' + waylandDisplay;
}

bool WaylandSocketAnswers(const std::string& socketPath)
{
    sockaddr_un address{};
    // The path and its terminating NUL must fit in sun_path, which the memcpy below relies on;
    // with a 108-byte sun_path, a path of 108 characters is refused.
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

std::optional<int> LocalDisplayNumber(std::string_view display)
{
    // rfind takes the last colon, so "unix:2" splits into host "unix" and "2".
    const std::size_t colon = display.rfind(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view host = display.substr(0, colon);
    if (!host.empty() && host != kUnixHost)
        return std::nullopt;
    const std::string_view rest = display.substr(colon + 1);
    int number = -1;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // The number must end the name or be followed by a screen part: ":1.0" gives 1, ":1x" gives
    // nothing, and an empty ":" fails in from_chars.
    const bool screenOnly = end == rest.data() + rest.size() || *end == '.';
    if (error != std::errc() || number < 0 || !screenOnly)
        return std::nullopt;
    return number;
}

bool DisplayAvailable()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // Any explicit platform choice is left to Qt to honour.
    if (platform && *platform)
        return true;
    return WaylandSocketAnswers(WaylandSocketPath(std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_RUNTIME_DIR")))
           || X11DisplayReachable();
}

} // namespace tarvik
