/*
 * Tests, by user id, the rule that decides which socket peers are served, and the lookup of a
 * peer's user id on real descriptors. A socket pair yields our own effective user; a pipe yields
 * no answer.
 */
#include "platform/linux/PeerCredentials.h"
#include "platform/linux/UniqueFd.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tarvik {
namespace {

TEST(PeerCredentials, OnlyAPeerKnownToRunAsOurOwnUserIsServed)
{
    struct Case {
        const char* name;
        std::optional<uid_t> peer;
        uid_t own;
        bool served;
    } const cases[] = {
        {"the same user", 1000, 1000, true},
        {"another user", 1001, 1000, false},
        {"root, when we are not", 0, 1000, false},
        {"a user, when we are root", 1000, 0, false},
        {"root, when we are root", 0, 0, true},
        {"nobody", 65534, 1000, false},
        {"credentials the system did not give", std::nullopt, 1000, false},
        {"credentials the system did not give, to root", std::nullopt, 0, false},
    };
    // SCOPED_TRACE tags any failed expectation in this pass with the case's name, since the rows
    // differ only in numbers.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SameUserPeer(c.peer, c.own), c.served);
    }
}

TEST(PeerCredentials, ThePeerOfOurOwnSocketRunsAsUs)
{
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    // The UniqueFd wrappers close both ends when the test leaves, also after a failed expectation.
    const UniqueFd one(ends[0]);
    const UniqueFd other(ends[1]);
    EXPECT_EQ(PeerUid(one.Get()), ::geteuid());
}

TEST(PeerCredentials, WhatIsNoSocketHasNoPeer)
{
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    const UniqueFd reader(ends[0]);
    const UniqueFd writer(ends[1]);
    // A pipe end is not a socket, so no peer credentials exist and the lookup gives nullopt rather
    // than a user id.
    EXPECT_EQ(PeerUid(reader.Get()), std::nullopt);
}

} // namespace
} // namespace tarvik
