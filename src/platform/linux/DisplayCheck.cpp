#include "platform/linux/DisplayCheck.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace tarvik {

namespace {

// Where every local X server puts its socket.
constexpr std::string_view kX11SocketPrefix = "/tmp/.X11-unix/X";
constexpr std::string_view kUnixHost = "unix";

bool localSocketPresent(int displayNumber)
{
    const std::string socket = std::string(kX11SocketPrefix) + std::to_string(displayNumber);
    struct stat info {};
    return ::stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

} // namespace

std::optional<int> localDisplayNumber(std::string_view display)
{
    const std::size_t colon = display.rfind(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view host = display.substr(0, colon);
    if (!host.empty() && host != kUnixHost)
        return std::nullopt;
    const std::string_view rest = display.substr(colon + 1);
    int number = -1;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    const bool screenOnly = end == rest.data() + rest.size() || *end == '.';
    if (error != std::errc() || number < 0 || !screenOnly)
        return std::nullopt;
    return number;
}

bool displayAvailable()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return true;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return false;
    const std::optional<int> local = localDisplayNumber(display);
    // A remote display is for Qt to try.
    return !local || localSocketPresent(*local);
}

} // namespace tarvik
