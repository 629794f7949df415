#include "platform/linux/UniqueFd.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace tarvik {
namespace {

bool IsOpen(int fd)
{
    return ::fcntl(fd, F_GETFD) != -1;
}

int OpenSomething()
{
    return ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

TEST(UniqueFd, ClosesWhatItOwnsWhenItGoes)
{
    int fd = -1;
    {
        const UniqueFd held(OpenSomething());
        fd = held.Get();
        ASSERT_TRUE(held);
        EXPECT_TRUE(IsOpen(fd));
    }
    EXPECT_FALSE(IsOpen(fd));
}

TEST(UniqueFd, AMoveHandsTheDescriptorOverAndAnAssignmentClosesTheOldOne)
{
    UniqueFd first(OpenSomething());
    const int moved = first.Get();
    UniqueFd second(std::move(first));
    EXPECT_FALSE(first);
    EXPECT_EQ(second.Get(), moved);

    UniqueFd third(OpenSomething());
    const int replaced = third.Get();
    third = std::move(second);
    EXPECT_FALSE(IsOpen(replaced));
    EXPECT_EQ(third.Get(), moved);
    EXPECT_TRUE(IsOpen(moved));
}

TEST(UniqueFd, ReleaseLeavesTheDescriptorOpenAndTheHolderEmpty)
{
    UniqueFd held(OpenSomething());
    const int fd = held.Release();
    EXPECT_FALSE(held);
    EXPECT_EQ(held.Get(), -1);
    EXPECT_TRUE(IsOpen(fd));
    ::close(fd);
}

} // namespace
} // namespace tarvik
