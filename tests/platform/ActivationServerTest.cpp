/*
 * Tests for QtActivationServer, which listens on a Unix socket and reads one line per connection.
 * "activate" calls the activation callback and is answered "done\n". Any other complete line goes
 * to the request handler: an answer is sent followed by "done\n", while no answer or malformed or
 * oversized input closes the connection with nothing sent. Further tests cover the idle deadline,
 * the connection limit, peer credentials, the socket file's permissions, answers larger than the
 * socket buffers, and QtInstanceClient. The server only acts while Qt events are processed, so
 * each test pumps the event loop on the main thread while its clients run on std::async threads or
 * in forked processes.
 */
#include "platform/qt/QtActivationServer.h"
#include "platform/qt/QtInstanceClient.h"

#include "support/TempFolder.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tarvik {
namespace {

namespace fs = std::filesystem;

// Generous: only a broken server comes near it.
constexpr auto kPatience = std::chrono::seconds(20);
// Longer than the patience: a connection this server drops for idling is never seen dropped.
constexpr int kLongIdleMs = 60 * 1000;
// Far more than a local socket's buffers hold: the server cannot send it in one go.
constexpr std::size_t kLargeAnswerBytes = 1024 * 1024;

// A client that talks to the socket the way anyone on the machine could, without Qt.
class RawClient {
public:
    // If socket() fails, fd_ is negative and connected_ stays false. The path is cut to fit
    // sun_path, and the zeroed address keeps it terminated.
    explicit RawClient(const fs::path& socket) : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
        connected_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connected() const { return connected_; }
    void Send(std::string_view bytes)
    {
        // MSG_NOSIGNAL makes a send to a closed connection return an error instead of raising
        // SIGPIPE, which would end the test program.
        [[maybe_unused]] auto sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    // Whether all of `bytes` went out (false once the server has closed the connection).
    bool TrySend(std::string_view bytes)
    {
        // A partial send counts as failure, the same as an error.
        return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
    }
    // What arrives until the server closes the connection (or the patience runs out).
    std::string ReadUntilClosed()
    {
        std::string received;
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        // Polling in 50 ms steps keeps the deadline checked even when nothing arrives. On timeout
        // the loop ends with closedByServer_ still false, so callers can tell a close from a
        // stall.
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd watched{fd_, POLLIN, 0};
            if (::poll(&watched, 1, 50) <= 0)
                continue;
            char buffer[256];
            const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
            // recv returns 0 on an orderly close and a negative value on error, and both count as
            // the server having closed.
            if (got <= 0) {
                closedByServer_ = true;
                break;
            }
            received.append(buffer, std::size_t(got));
        }
        return received;
    }
    bool ClosedByServer() const { return closedByServer_; }

private:
    int fd_;
    bool connected_ = false;
    bool closedByServer_ = false;
};

class ActivationServer : public testing::Test {
protected:
    fs::path Socket() const { return folder_.Path() / "tarvik.socket"; }

    // The handler records every line it receives, without its line end. It answers "status" with
    // two lines, "quiet" with an empty text, "large" with 1 MiB, and "size ..." with the request's
    // length, and refuses everything else with nullopt. `idleMs` is the server's idle deadline per
    // connection.
    std::unique_ptr<QtActivationServer> Listen(int idleMs)
    {
        auto server = std::make_unique<QtActivationServer>(
            [this] { ++activations_; },
            [this](const std::string& request) -> std::optional<std::string> {
                requests_.push_back(request);
                if (request == "status")
                    return "0\nall well\n";
                if (request == "quiet")
                    return "";
                if (request == "large")
                    return std::string(kLargeAnswerBytes, 'a');
                // Answers how long the request was, whatever its length.
                if (request.starts_with("size "))
                    return std::to_string(request.size()) + "\n";
                return std::nullopt;
            },
            idleMs);
        // A failed Listen is recorded as a test failure, but the server is still returned so the
        // test can go on.
        EXPECT_TRUE(server->Listen(QString::fromStdString(Socket().string())));
        return server;
    }
    // The later copy's end, as the program has it.
    QtInstanceClient Client() const { return QtInstanceClient({QString(), QString::fromStdString(Socket().string())}); }

    // Runs the Qt event loop until `work` (on its own thread) is done.
    template <typename T>
    T Serve(std::future<T> work)
    {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (work.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready
               && std::chrono::steady_clock::now() < deadline)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return work.get();
    }
    // The loop also ends at the deadline when `done` never becomes true, so callers check the
    // condition again afterwards.
    void ServeUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done() && std::chrono::steady_clock::now() < deadline)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    test::TempFolder folder_;
    int activations_ = 0;
    std::vector<std::string> requests_;
};

TEST_F(ActivationServer, TheActivationLineIsHandledThenAnswered)
{
    auto server = Listen(QtActivationServer::kDefaultIdleMs);
    const std::string reply = Serve(std::async(std::launch::async, [this] {
        RawClient client(Socket());
        client.Send("activate\n");
        return client.ReadUntilClosed();
    }));
    EXPECT_EQ(reply, "done\n");
    EXPECT_EQ(activations_, 1);
    // The socket file must grant no permission bits to group or others.
    EXPECT_EQ(fs::status(Socket()).permissions() & fs::perms(0077), fs::perms::none);
}

TEST_F(ActivationServer, ARequestIsAnsweredWithTheHandlersTextThenTheDoneLine)
{
    struct Case {
        const char* request;
        const char* reply;
    } const cases[] = {
        {"status\n", "0\nall well\ndone\n"},
        {"quiet\n", "done\n"},
    };
    auto server = Listen(QtActivationServer::kDefaultIdleMs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        const std::string reply = Serve(std::async(std::launch::async, [this, &c] {
            RawClient client(Socket());
            client.Send(c.request);
            return client.ReadUntilClosed();
        }));
        EXPECT_EQ(reply, c.reply);
    }
    // Only lines other than "activate" reach the handler, so these two requests activate nothing.
    EXPECT_EQ(requests_, (std::vector<std::string>{"status", "quiet"}));
    EXPECT_EQ(activations_, 0);
}

// The cases cover a wrong line, the activation word twice on one line, more than kMaxMessageBytes
// with no line end, and a line end that comes only after four times the limit.
TEST_F(ActivationServer, WhatIsNotTheActivationLineIsDroppedUnanswered)
{
    struct Case {
        const char* name;
        std::string bytes;
    } const cases[] = {
        {"another line", "hello\n"},
        {"the line twice in one", "activate activate\n"},
        {"more than the limit without a line end", std::string(QtActivationServer::kMaxMessageBytes + 1000, 'x')},
        {"a long line", std::string(QtActivationServer::kMaxMessageBytes * 4, 'y') + "\n"},
    };
    // Idle clients are dropped much later: what ends these connections is what they sent.
    auto server = Listen(kLongIdleMs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [reply, closed] = Serve(std::async(std::launch::async, [this, &c] {
            RawClient client(Socket());
            client.Send(c.bytes);
            std::string received = client.ReadUntilClosed();
            return std::pair(received, client.ClosedByServer());
        }));
        EXPECT_TRUE(closed);
        EXPECT_EQ(reply, "");
    }
    EXPECT_EQ(activations_, 0);
    // Only complete lines reach the request handler, which refused them.
    EXPECT_EQ(requests_, (std::vector<std::string>{"hello", "activate activate"}));
    // Dropped connections leave the server's count once their close has been processed.
    ServeUntil([&] { return server->ConnectionCount() == 0; });
    EXPECT_EQ(server->ConnectionCount(), 0);
}

// An unfinished line does not count as activity: the 100 ms idle deadline closes the connection.
TEST_F(ActivationServer, AClientThatSaysNothingIsDroppedAfterTheIdleTime)
{
    auto server = Listen(100);
    const bool closed = Serve(std::async(std::launch::async, [this] {
        RawClient client(Socket());
        client.Send("activ"); // a start, never finished
        (void)client.ReadUntilClosed();
        return client.ClosedByServer();
    }));
    EXPECT_TRUE(closed);
    EXPECT_EQ(activations_, 0);
}

// With kMaxConnections idle clients already counted, the next one is closed at once with nothing
// sent, and the count stays at the limit.
TEST_F(ActivationServer, AtMostSixteenClientsAreServedAtOnceTheRestAreTurnedAway)
{
    auto server = Listen(kLongIdleMs);
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < QtActivationServer::kMaxConnections; ++i) {
        idle.push_back(std::make_unique<RawClient>(Socket()));
        ASSERT_TRUE(idle.back()->Connected());
    }
    ServeUntil([&] { return server->ConnectionCount() == QtActivationServer::kMaxConnections; });
    ASSERT_EQ(server->ConnectionCount(), QtActivationServer::kMaxConnections);

    const bool turnedAway = Serve(std::async(std::launch::async, [this] {
        RawClient client(Socket());
        client.Send("activate\n");
        return client.ReadUntilClosed().empty() && client.ClosedByServer();
    }));
    EXPECT_TRUE(turnedAway);
    EXPECT_EQ(activations_, 0);
    EXPECT_EQ(server->ConnectionCount(), QtActivationServer::kMaxConnections);
}

TEST_F(ActivationServer, ALaterCopyStillGetsThroughOnceIdleClientsAreDropped)
{
    // With a 200 ms idle deadline, the idle clients that fill every place are dropped, so a
    // retrying client gets in.
    auto server = Listen(200);
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < QtActivationServer::kMaxConnections; ++i)
        idle.push_back(std::make_unique<RawClient>(Socket()));
    ServeUntil([&] { return server->ConnectionCount() == QtActivationServer::kMaxConnections; });

    // As a later copy does: try again until answered.
    const bool answered = Serve(std::async(std::launch::async, [this] {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            RawClient client(Socket());
            client.Send("activate\n");
            if (client.ReadUntilClosed() == "done\n")
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }));
    EXPECT_TRUE(answered);
    EXPECT_EQ(activations_, 1);
}

// Only root can switch to user and group 65534. The child's exit code reports the outcome: 0 for
// refused, 1 for connected, 2 for failing to switch user.
TEST_F(ActivationServer, AnotherUserCannotConnect)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as another user";
    auto server = Listen(QtActivationServer::kDefaultIdleMs);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(2);
        RawClient client(Socket());
        ::_exit(client.Connected() ? 1 : 0);
    }
    int status = 0;
    // waitpid blocks, so it runs on another thread while the main thread keeps the event loop
    // serving.
    const int waited = Serve(std::async(std::launch::async, [&] { return int(::waitpid(child, &status, 0)); }));
    ASSERT_EQ(waited, child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the other user connected";
    EXPECT_EQ(activations_, 0);
}

TEST_F(ActivationServer, APeerRunningAsAnotherUserIsClosedUnanswered)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as another user";
    // Idle clients are dropped much later: what ends this connection is who the peer is.
    auto server = Listen(kLongIdleMs);
    // The child's exit status carries one of these values back to the parent.
    enum Outcome { TurnedAway, Served, CannotChangeUser, NotConnected };
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // Another user to the socket's peer credentials, still root to the file system: the
        // connection is made, and only the credentials can turn it away.
        if (::setegid(kNobody) != 0 || ::seteuid(kNobody) != 0)
            ::_exit(CannotChangeUser);
        (void)::setfsuid(0);
        (void)::setfsgid(0);
        RawClient client(Socket());
        if (!client.Connected())
            ::_exit(NotConnected);
        client.Send("activate\n");
        const bool turnedAway = client.ReadUntilClosed().empty() && client.ClosedByServer();
        ::_exit(turnedAway ? TurnedAway : Served);
    }
    int status = 0;
    const int waited = Serve(std::async(std::launch::async, [&] { return int(::waitpid(child, &status, 0)); }));
    ASSERT_EQ(waited, child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), TurnedAway);
    EXPECT_EQ(activations_, 0);
    // The connection made under another user's credentials is closed and not counted.
    EXPECT_EQ(server->ConnectionCount(), 0);
}

TEST_F(ActivationServer, APathTooLongForASocketAddressIsNotListenedOn)
{
    // The request handler is null and the idle deadline is left at its default. Only the path
    // matters here.
    QtActivationServer server([this] { ++activations_; }, nullptr);
    // A name as long as sun_path, even before the folder prefix, cannot fit into a socket address.
    const fs::path tooLong = folder_.Path() / std::string(sizeof(sockaddr_un::sun_path), 's');
    EXPECT_FALSE(server.Listen(QString::fromStdString(tooLong.string())));
    // The refusal must leave no file in the folder.
    EXPECT_TRUE(fs::is_empty(folder_.Path()));
}

// A client that connects and sends nothing is closed when the 100 ms idle deadline passes.
TEST_F(ActivationServer, AClientThatNeverSendsIsDroppedAtTheDeadline)
{
    auto server = Listen(100);
    const bool closed = Serve(std::async(std::launch::async, [this] {
        RawClient client(Socket());
        (void)client.ReadUntilClosed();
        return client.ClosedByServer();
    }));
    EXPECT_TRUE(closed);
    ServeUntil([&] { return server->ConnectionCount() == 0; });
    EXPECT_EQ(server->ConnectionCount(), 0);
}

TEST_F(ActivationServer, TricklingBytesDoNotPutOffTheDeadline)
{
    static constexpr int kBytes = 200;
    static constexpr auto kPause = std::chrono::milliseconds(20);
    // The trickle would take 4 s; the deadline comes after a twentieth of it.
    auto server = Listen(200);
    const int sent = Serve(std::async(std::launch::async, [this] {
        RawClient client(Socket());
        int count = 0;
        // TrySend starts failing once the server has closed the connection, and that ends the
        // count.
        while (count < kBytes && client.TrySend("a")) {
            ++count;
            std::this_thread::sleep_for(kPause);
        }
        return count;
    }));
    // The deadline is counted from when the connection opened, so single bytes arriving 20 ms
    // apart do not push it back.
    EXPECT_LT(sent, kBytes);
    EXPECT_EQ(server->ConnectionCount(), 0);
}

TEST_F(ActivationServer, APlaceFreedByALeavingClientIsServedAgain)
{
    auto server = Listen(kLongIdleMs);
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < QtActivationServer::kMaxConnections; ++i)
        idle.push_back(std::make_unique<RawClient>(Socket()));
    ServeUntil([&] { return server->ConnectionCount() == QtActivationServer::kMaxConnections; });
    ASSERT_EQ(server->ConnectionCount(), QtActivationServer::kMaxConnections);

    // Destroying a RawClient closes its socket. The server counts one place free before the new
    // client tries.
    idle.pop_back();
    ServeUntil([&] { return server->ConnectionCount() == QtActivationServer::kMaxConnections - 1; });
    const std::string reply = Serve(std::async(std::launch::async, [this] {
        RawClient client(Socket());
        client.Send("activate\n");
        return client.ReadUntilClosed();
    }));
    EXPECT_EQ(reply, "done\n");
    EXPECT_EQ(activations_, 1);
}

TEST_F(ActivationServer, ALineOfTheLimitIsServedOneByteMoreIsDropped)
{
    struct Case {
        const char* name;
        std::size_t lineBytes; // its line end included
        const char* reply;
    } const cases[] = {
        {"exactly the limit", QtActivationServer::kMaxMessageBytes, "4095\ndone\n"},
        {"one byte over", QtActivationServer::kMaxMessageBytes + 1, ""},
    };
    static_assert(QtActivationServer::kMaxMessageBytes == 4096, "the replies count the request's bytes");
    // Idle clients are dropped much later: what ends these connections is what they sent.
    auto server = Listen(kLongIdleMs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // "size " (5 bytes) plus the line end (1 byte) account for the 6. The handler sees the
        // line without its end: 4095 bytes at the limit, answered "4095\n".
        const std::string line = "size " + std::string(c.lineBytes - 6, 'p') + "\n";
        ASSERT_EQ(line.size(), c.lineBytes);
        const auto [reply, closed] = Serve(std::async(std::launch::async, [this, &line] {
            RawClient client(Socket());
            client.Send(line);
            std::string received = client.ReadUntilClosed();
            return std::pair(received, client.ClosedByServer());
        }));
        EXPECT_TRUE(closed);
        EXPECT_EQ(reply, c.reply);
    }
    // The line over the limit never reached the handler.
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_EQ(requests_[0].size(), QtActivationServer::kMaxMessageBytes - 1);
}

TEST_F(ActivationServer, AnAnswerLargerThanTheSocketTakesIsSentAsTheClientMakesRoom)
{
    auto server = Listen(kLongIdleMs);
    RawClient slow(Socket());
    slow.Send("large\n");
    // The answer is given while nobody reads: the socket takes part of it, the rest has to wait.
    ServeUntil([&] { return !requests_.empty(); });
    ASSERT_EQ(server->ConnectionCount(), 1);
    const std::string reply = Serve(std::async(std::launch::async, [&slow] { return slow.ReadUntilClosed(); }));
    // The whole answer arrives in order once the client reads, and the connection closes after
    // "done\n".
    EXPECT_EQ(reply, std::string(kLargeAnswerBytes, 'a') + "done\n");
    EXPECT_EQ(server->ConnectionCount(), 0);
}

TEST_F(ActivationServer, AClientThatStopsReadingIsDroppedAtTheDeadlineWithoutHoldingUpTheServer)
{
    auto server = Listen(300);
    RawClient slow(Socket());
    slow.Send("large\n");
    // The event loop keeps running while the answer cannot be sent, and the deadline ends it.
    ServeUntil([&] { return !requests_.empty() && server->ConnectionCount() == 0; });
    EXPECT_EQ(server->ConnectionCount(), 0);
    const std::string partial = Serve(std::async(std::launch::async, [&slow] { return slow.ReadUntilClosed(); }));
    EXPECT_TRUE(slow.ClosedByServer());
    EXPECT_LT(partial.size(), kLargeAnswerBytes);
}

TEST_F(ActivationServer, AClientThatLeavesBeforeItsAnswerDoesNotHurtTheServer)
{
    auto server = Listen(kLongIdleMs);
    {
        RawClient leaving(Socket());
        // The connection closes at the end of this block, before the server answers.
        leaving.Send("large\n");
    }
    // Sending to it fails without a SIGPIPE, which would end this test program.
    ServeUntil([&] { return !requests_.empty() && server->ConnectionCount() == 0; });
    EXPECT_EQ(server->ConnectionCount(), 0);
    // The server still serves a new client after its send to the departed one failed.
    const std::string reply = Serve(std::async(std::launch::async, [this] {
        RawClient client(Socket());
        client.Send("activate\n");
        return client.ReadUntilClosed();
    }));
    EXPECT_EQ(reply, "done\n");
}

TEST_F(ActivationServer, TheInstanceClientGetsTheAnswerWithoutTheDoneLine)
{
    struct Case {
        std::string line;
        std::string answer;
        int activations;
    } const cases[] = {
        {"activate\n", "", 1},
        {"status\n", "0\nall well\n", 1},
        {"quiet\n", "", 1},
        {"large\n", std::string(kLargeAnswerBytes, 'a'), 1},
    };
    auto server = Listen(QtActivationServer::kDefaultIdleMs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<std::string> answer =
            Serve(std::async(std::launch::async, [this, &c] { return Client().Exchange(c.line); }));
        // Exchange returns only the handler's answer, without the "done\n" line.
        EXPECT_EQ(answer, c.answer);
        // Only the "activate" case activates, so the count stays at 1 for every later case.
        EXPECT_EQ(activations_, c.activations);
    }
}

TEST_F(ActivationServer, TheInstanceClientGetsNothingForARefusedRequest)
{
    auto server = Listen(QtActivationServer::kDefaultIdleMs);
    // It tries again until its deadline, and is refused each time.
    const std::optional<std::string> answer =
        Serve(std::async(std::launch::async, [this] { return Client().Exchange("hello\n"); }));
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_GE(requests_.size(), 1u);
    // Every try reached the handler as "hello", and each one was refused.
    EXPECT_EQ(std::count(requests_.begin(), requests_.end(), "hello"), std::ptrdiff_t(requests_.size()));
}

TEST_F(ActivationServer, TheInstanceClientGetsThroughOnceIdleClientsAreDropped)
{
    auto server = Listen(200);
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < QtActivationServer::kMaxConnections; ++i)
        idle.push_back(std::make_unique<RawClient>(Socket()));
    ServeUntil([&] { return server->ConnectionCount() == QtActivationServer::kMaxConnections; });

    // Exchange keeps trying while every place is taken, until the 200 ms idle deadline frees one.
    const std::optional<std::string> answer =
        Serve(std::async(std::launch::async, [this] { return Client().Exchange("activate\n"); }));
    EXPECT_EQ(answer, "");
    EXPECT_EQ(activations_, 1);
}

} // namespace
} // namespace tarvik
