/*
 * Tests LocalSocketExchange, which connects to a Unix socket, sends a message and returns what the
 * other end writes before closing, or nothing. In most cases a server thread accepts one
 * connection, reads a line and answers as the case says. The server's destructor joins that
 * thread, so each scoped block ends only after both the exchange and the serving have finished.
 * The cases cover a message larger than the socket buffers, an answer still unfinished at the
 * deadline, and a path with no listener. A full connection queue must be given up after the
 * connect timeout rather than the overall deadline.
 */
#include "platform/linux/LocalSocketAddress.h"
#include "platform/linux/LocalSocketExchange.h"
#include "platform/linux/UniqueFd.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace tarvik {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Generous: only a broken exchange comes near it.
constexpr auto kPatience = 20s;
// Used as the connect timeout by the fixture's Exchange; the full-queue case passes 100ms instead.
constexpr auto kStep = 1000ms;

// A plain blocking listener on the socket file.
UniqueFd ListenOn(const fs::path& path, int backlog)
{
    // A path that does not fit gives no address, and the caller then gets an empty UniqueFd.
    const std::optional<sockaddr_un> address = LocalSocketAddress(path.string());
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!address || ::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0
        || ::listen(fd.Get(), backlog) != 0)
        return UniqueFd();
    return fd;
}

// Blocking reads until what came ends a line (or the connection ends): the clients here send one
// line and wait.
std::string ReadLine(int fd)
{
    std::string line;
    char buffer[4096];
    // One recv may end partway through a line, so reading repeats until the data so far ends in a
    // newline.
    while (line.empty() || line.back() != '\n') {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        // Zero means the peer closed and a negative value means an error; either way, whatever
        // arrived so far is returned.
        if (got <= 0)
            break;
        line.append(buffer, std::size_t(got));
    }
    return line;
}

void WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // MSG_NOSIGNAL stops a vanished peer from raising SIGPIPE; the send fails instead and
        // WriteAll gives up.
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return;
        // send may take fewer bytes than asked, e.g. part of a 1 MiB line, so the rest goes out in
        // later rounds.
        bytes.remove_prefix(std::size_t(sent));
    }
}

// Serves one connection on a thread of its own, the way the case says, then closes it.
class OneConnectionServer {
public:
    OneConnectionServer(const fs::path& path, std::function<void(int fd)> serve)
        : listener_(ListenOn(path, 1))
        , thread_([this, serve = std::move(serve)] {
            // Only one connection is accepted; the served case ends when client goes out of scope.
            const UniqueFd client(::accept4(listener_.Get(), nullptr, nullptr, SOCK_CLOEXEC));
            if (client)
                serve(client.Get());
        })
    {
    }
    // Joining here means leaving the enclosing scope waits until the connection has been served.
    ~OneConnectionServer() { thread_.join(); }
    OneConnectionServer(const OneConnectionServer&) = delete;
    OneConnectionServer& operator=(const OneConnectionServer&) = delete;

private:
    UniqueFd listener_;
    std::thread thread_;
};

class LocalSocketExchangeTest : public testing::Test {
protected:
    fs::path Socket() const { return folder_.Path() / "tarvik.socket"; }
    std::optional<std::string> Exchange(std::string_view message, Clock::time_point deadline)
    {
        return LocalSocketExchange(Socket().string(), message, kStep, deadline);
    }

    test::TempFolder folder_;
};

TEST_F(LocalSocketExchangeTest, TheMessageGoesOutWholeAndWhatTheOtherEndWroteComesBack)
{
    struct Case {
        const char* name;
        std::string message;
    } const cases[] = {
        {"a short line", "status\n"},
        // Far more than the socket's buffers hold: sent as the other end makes room.
        {"a line larger than the socket's buffers", std::string(1024 * 1024, 'm') + '\n'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string received;
        std::optional<std::string> answer;
        {
            OneConnectionServer server(Socket(), [&received](int fd) {
                received = ReadLine(fd);
                WriteAll(fd, "got " + std::to_string(received.size()) + "\ndone\n");
            });
            // The exchange runs on the test thread while the server thread answers it.
            answer = Exchange(c.message, Clock::now() + kPatience);
        }
        EXPECT_EQ(received, c.message);
        EXPECT_EQ(answer, "got " + std::to_string(c.message.size()) + "\ndone\n");
        // Removes the socket file so the next case can bind the same path.
        std::filesystem::remove(Socket());
    }
}

TEST_F(LocalSocketExchangeTest, AnAnswerThatNeverEndsIsGivenUpAtTheDeadline)
{
    std::optional<std::string> answer = "not yet";
    {
        // Answers part, then holds the connection open until the client leaves.
        OneConnectionServer server(Socket(), [](int fd) {
            (void)ReadLine(fd);
            // The answer never ends, because the server keeps the connection open until the client
            // leaves, so the exchange must give up at the 200ms deadline.
            WriteAll(fd, "half an ans");
            char byte = 0;
            while (::recv(fd, &byte, 1, 0) > 0) {
            }
        });
        answer = Exchange("status\n", Clock::now() + 200ms);
    }
    // A partial answer counts as no answer.
    EXPECT_EQ(answer, std::nullopt);
}

TEST_F(LocalSocketExchangeTest, NoOneListeningIsNoAnswer)
{
    struct Case {
        const char* name;
        std::function<void()> prepare;
    } const cases[] = {
        {"no socket file", [] {}},
        {"a socket file nobody listens on", [this] { (void)ListenOn(Socket(), 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        EXPECT_EQ(Exchange("status\n", Clock::now() + kPatience), std::nullopt);
    }
}

TEST_F(LocalSocketExchangeTest, AFullQueueOfConnectionsIsGivenUpAfterTheConnectTimeoutNotTheDeadline)
{
    // A listener that never accepts: once its queue is full, connecting waits.
    const UniqueFd listener = ListenOn(Socket(), 0);
    ASSERT_TRUE(listener);
    const std::optional<sockaddr_un> address = LocalSocketAddress(Socket().string());
    std::vector<UniqueFd> queued;
    // Nonblocking connects fill the queue of a listener with backlog 0 until the kernel refuses
    // with EAGAIN, within at most 100 tries.
    for (int i = 0; i < 100; ++i) {
        UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
            ASSERT_EQ(errno, EAGAIN);
            break;
        }
        queued.push_back(std::move(fd));
    }
    // Some connection must have been queued before the refusal came.
    ASSERT_FALSE(queued.empty());

    const Clock::time_point deadline = Clock::now() + kPatience;
    // With the queue full, the connect waits, and the 100ms connect timeout must end it long
    // before the 20s deadline.
    EXPECT_EQ(LocalSocketExchange(Socket().string(), "status\n", 100ms, deadline), std::nullopt);
    EXPECT_LT(Clock::now(), deadline) << "connecting waited for the whole deadline";
}

} // namespace
} // namespace tarvik
