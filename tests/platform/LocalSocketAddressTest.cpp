/*
 * Tests that LocalSocketAddress builds a Unix socket address only when the path fits sun_path
 * whole, with its closing NUL, and contains no NUL byte; an empty path gives no address.
 */
#include "platform/linux/LocalSocketAddress.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace tarvik {
namespace {

// Room in sun_path once the closing NUL is counted; on Linux sun_path is 108 bytes, so this is
// 107.
constexpr std::size_t kLongestPath = sizeof(sockaddr_un::sun_path) - 1;

TEST(LocalSocketAddress, APathIsTakenWholeOrNotAtAll)
{
    struct Case {
        const char* name;
        std::string path;
        bool fits;
    } const cases[] = {
        {"an ordinary path", "/run/user/1000/tarvik.socket", true},
        {"the longest that fits with its closing NUL", "/" + std::string(kLongestPath - 1, 'a'), true},
        {"one byte longer", "/" + std::string(kLongestPath, 'a'), false},
        {"far longer", "/" + std::string(4 * kLongestPath, 'a'), false},
        {"empty", "", false},
        {"with a NUL inside", std::string("/run/a\0b", 8), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<sockaddr_un> address = LocalSocketAddress(c.path);
        ASSERT_EQ(address.has_value(), c.fits);
        if (!address)
            continue;
        EXPECT_EQ(address->sun_family, AF_UNIX);
        // strnlen stops at the end of sun_path, so the comparison never reads past the address.
        EXPECT_EQ(std::string(address->sun_path, ::strnlen(address->sun_path, sizeof address->sun_path)), c.path);
    }
}

} // namespace
} // namespace tarvik
