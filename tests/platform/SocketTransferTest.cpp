#include "platform/linux/SocketTransfer.h"
#include "platform/linux/UniqueFd.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <array>
#include <string>
#include <string_view>

namespace tarvik {
namespace {

using Status = SocketTransfer::Status;

// Two connected local stream sockets, blocking as sockets are by default: the transfers must not
// wait all the same.
class SocketPair : public testing::Test {
protected:
    SocketPair()
    {
        int ends[2] = {-1, -1};
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        near_.Reset(ends[0]);
        far_.Reset(ends[1]);
    }

    std::string Receive(int fd, Status expected)
    {
        std::array<char, 64> buffer{};
        const SocketTransfer got = ReceiveSome(fd, buffer);
        EXPECT_EQ(got.status, expected);
        return std::string(buffer.data(), got.status == Status::Moved ? got.bytes : 0);
    }

    UniqueFd near_;
    UniqueFd far_;
};

TEST_F(SocketPair, WhatWasSentArrivesAndAnEmptySocketDoesNotWait)
{
    EXPECT_EQ(Receive(near_.Get(), Status::WouldBlock), "");
    const SocketTransfer sent = SendSome(far_.Get(), "hello\n");
    EXPECT_EQ(sent.status, Status::Moved);
    EXPECT_EQ(sent.bytes, 6u);
    EXPECT_EQ(Receive(near_.Get(), Status::Moved), "hello\n");
    EXPECT_EQ(Receive(near_.Get(), Status::WouldBlock), "");
}

TEST_F(SocketPair, AFullSocketTakesWhatFitsThenWouldBlock)
{
    const std::string chunk(64 * 1024, 'x');
    std::size_t taken = 0;
    SocketTransfer sent{Status::Moved};
    // The kernel's buffers are a few hundred KiB at most: a few hundred rounds fill them.
    for (int round = 0; round < 1000 && sent.status == Status::Moved; ++round) {
        sent = SendSome(far_.Get(), chunk);
        taken += sent.bytes;
    }
    EXPECT_EQ(sent.status, Status::WouldBlock);
    EXPECT_GT(taken, 0u);
}

TEST_F(SocketPair, AClosedEndIsClosedBothWaysWithoutASignal)
{
    far_.Reset();
    EXPECT_EQ(Receive(near_.Get(), Status::Closed), "");
    // Without MSG_NOSIGNAL this would end the test program with SIGPIPE.
    EXPECT_EQ(SendSome(near_.Get(), "anyone there?\n").status, Status::Closed);
}

TEST_F(SocketPair, AnEndThatClosesWithBytesUnreadIsClosedAfterWhatItSent)
{
    ASSERT_EQ(SendSome(near_.Get(), "request\n").status, Status::Moved);
    ASSERT_EQ(SendSome(far_.Get(), "answer\n").status, Status::Moved);
    // Closing with the request unread resets the connection; what came before still arrives.
    far_.Reset();
    EXPECT_EQ(Receive(near_.Get(), Status::Moved), "answer\n");
    EXPECT_EQ(Receive(near_.Get(), Status::Closed), "");
}

TEST(SocketTransfer, WhatIsNotASocketFails)
{
    std::array<char, 8> buffer{};
    EXPECT_EQ(ReceiveSome(-1, buffer).status, Status::Failed);
    EXPECT_EQ(SendSome(-1, "x").status, Status::Failed);
}

} // namespace
} // namespace tarvik
