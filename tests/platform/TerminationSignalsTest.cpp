#include "platform/qt/QtTerminationSignals.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

namespace tarvik {
namespace {

TEST(TerminationSignals, TheHandlerGivesErrnoBackAndNeverBlocks)
{
    QtTerminationSignals signals([] {});
    // Far more signals than the channel to the Qt thread holds, none read: the handler's write
    // fails once it is full, and whatever it set errno to must not reach the interrupted code.
    constexpr int kSignals = 10000;
    int changed = 0;
    for (int i = 0; i < kSignals; ++i) {
        errno = ENOTRECOVERABLE;
        ASSERT_EQ(std::raise(SIGTERM), 0);
        if (errno != ENOTRECOVERABLE)
            ++changed;
    }
    EXPECT_EQ(changed, 0);
}

} // namespace
} // namespace tarvik
