/*
 * Tests the Linux display checks. It covers how a Wayland socket path is built from a display name
 * and a runtime folder, whether a socket at a path accepts connections, and which X display names
 * yield a local display number. Two tests are table-driven; the middle one steps a single socket
 * through its states.
 */
#include "platform/linux/DisplayCheck.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace tarvik {
namespace {

TEST(DisplayCheckTest, TheWaylandSocketIsTheNameInTheRuntimeFolderOrAnAbsoluteName)
{
    // Each row gives a display name, a runtime folder and the expected path; an empty expected
    // path means no path can be formed. A relative name is joined to the runtime folder, as
    // "wayland-0" gives "/run/user/1000/wayland-0". An absolute name is used as is, even with no
    // folder. A relative name with no folder, or an empty or null name, gives "".
    const struct {
        const char* display;
        const char* runtime;
        const char* path;
    } cases[] = {
        {"wayland-0", "/run/user/1000", "/run/user/1000/wayland-0"},
        {"/tmp/compositor.sock", "/run/user/1000", "/tmp/compositor.sock"},
        {"/tmp/compositor.sock", nullptr, "/tmp/compositor.sock"},
        {"wayland-1", nullptr, ""},
        {"wayland-1", "", ""},
        {"", "/run/user/1000", ""},
        {nullptr, "/run/user/1000", ""},
    };
    // A null display is printed as "(unset)", because streaming a null char pointer is undefined.
    for (const auto& c : cases)
        EXPECT_EQ(WaylandSocketPath(c.display, c.runtime), c.path) << (c.display ? c.display : "(unset)");
}

TEST(DisplayCheckTest, OnlyASocketThatAcceptsConnectionsCountsAsACompositor)
{
    test::TempFolder folder;
    const std::string path = (folder.Path() / "wayland-7").string();
    // No file exists at the path yet, so connecting fails.
    EXPECT_FALSE(WaylandSocketAnswers(path)); // nothing there

    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(server, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The length limit leaves the last byte of the zero-initialized address as the terminator.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Binding creates the socket file, but connects are refused until listen is called.
    EXPECT_FALSE(WaylandSocketAnswers(path)); // bound, not listening: a compositor that is gone
    ASSERT_EQ(::listen(server, 1), 0);
    EXPECT_TRUE(WaylandSocketAnswers(path));
    ::close(server);

    // An empty path and a 200-character path, which is longer than sun_path, must both give false.
    EXPECT_FALSE(WaylandSocketAnswers(""));
    EXPECT_FALSE(WaylandSocketAnswers(std::string(200, 'x')));
}

// A number comes only from ":N" or "unix:N", with an optional ".screen" suffix. Example: ":1.0"
// gives 1 and "unix:12.1" gives 12. A host part, trailing junk as in ":3x", no digits, or no colon
// at all gives nullopt.
TEST(DisplayCheckTest, OnlyLocalDisplayNamesGiveADisplayNumber)
{
    struct Case {
        const char* name;
        std::optional<int> number;
    } const cases[] = {
        {":0", 0},           {":1.0", 1},          {"unix:2", 2},         {"unix:12.1", 12},
        {"host:0", std::nullopt}, {"10.0.0.2:1", std::nullopt}, {"", std::nullopt},
        {":", std::nullopt}, {":x", std::nullopt}, {":3x", std::nullopt}, {"0", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalDisplayNumber(c.name), c.number) << '"' << c.name << '"';
}

} // namespace
} // namespace tarvik
