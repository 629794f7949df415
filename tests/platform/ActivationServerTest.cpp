#include "platform/qt/QtActivationServer.h"

#include "support/TempFolder.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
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

// A client that talks to the socket the way anyone on the machine could, without Qt.
class RawClient {
public:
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

    bool connected() const { return connected_; }
    void send(std::string_view bytes) { [[maybe_unused]] auto sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // What arrives until the server closes the connection (or the patience runs out).
    std::string readUntilClosed()
    {
        std::string received;
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd watched{fd_, POLLIN, 0};
            if (::poll(&watched, 1, 50) <= 0)
                continue;
            char buffer[256];
            const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
            if (got <= 0) {
                closedByServer_ = true;
                break;
            }
            received.append(buffer, std::size_t(got));
        }
        return received;
    }
    bool closedByServer() const { return closedByServer_; }

private:
    int fd_;
    bool connected_ = false;
    bool closedByServer_ = false;
};

class ActivationServer : public testing::Test {
protected:
    fs::path Socket() const { return folder_.path() / "tarvik.socket"; }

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
                return std::nullopt;
            },
            idleMs);
        EXPECT_TRUE(server->listen(QString::fromStdString(Socket().string())));
        return server;
    }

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
        client.send("activate\n");
        return client.readUntilClosed();
    }));
    EXPECT_EQ(reply, "done\n");
    EXPECT_EQ(activations_, 1);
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
            client.send(c.request);
            return client.readUntilClosed();
        }));
        EXPECT_EQ(reply, c.reply);
    }
    EXPECT_EQ(requests_, (std::vector<std::string>{"status", "quiet"}));
    EXPECT_EQ(activations_, 0);
}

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
            client.send(c.bytes);
            std::string received = client.readUntilClosed();
            return std::pair(received, client.closedByServer());
        }));
        EXPECT_TRUE(closed);
        EXPECT_EQ(reply, "");
    }
    EXPECT_EQ(activations_, 0);
    // Only complete lines reach the request handler, which refused them.
    EXPECT_EQ(requests_, (std::vector<std::string>{"hello", "activate activate"}));
    ServeUntil([&] { return server->connectionCount() == 0; });
    EXPECT_EQ(server->connectionCount(), 0);
}

TEST_F(ActivationServer, AClientThatSaysNothingIsDroppedAfterTheIdleTime)
{
    auto server = Listen(100);
    const bool closed = Serve(std::async(std::launch::async, [this] {
        RawClient client(Socket());
        client.send("activ"); // a start, never finished
        (void)client.readUntilClosed();
        return client.closedByServer();
    }));
    EXPECT_TRUE(closed);
    EXPECT_EQ(activations_, 0);
}

TEST_F(ActivationServer, AtMostSixteenClientsAreServedAtOnceTheRestAreTurnedAway)
{
    auto server = Listen(kLongIdleMs);
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < QtActivationServer::kMaxConnections; ++i) {
        idle.push_back(std::make_unique<RawClient>(Socket()));
        ASSERT_TRUE(idle.back()->connected());
    }
    ServeUntil([&] { return server->connectionCount() == QtActivationServer::kMaxConnections; });
    ASSERT_EQ(server->connectionCount(), QtActivationServer::kMaxConnections);

    const bool turnedAway = Serve(std::async(std::launch::async, [this] {
        RawClient client(Socket());
        client.send("activate\n");
        return client.readUntilClosed().empty() && client.closedByServer();
    }));
    EXPECT_TRUE(turnedAway);
    EXPECT_EQ(activations_, 0);
    EXPECT_EQ(server->connectionCount(), QtActivationServer::kMaxConnections);
}

TEST_F(ActivationServer, ALaterCopyStillGetsThroughOnceIdleClientsAreDropped)
{
    auto server = Listen(200);
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < QtActivationServer::kMaxConnections; ++i)
        idle.push_back(std::make_unique<RawClient>(Socket()));
    ServeUntil([&] { return server->connectionCount() == QtActivationServer::kMaxConnections; });

    // As a later copy does: try again until answered.
    const bool answered = Serve(std::async(std::launch::async, [this] {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            RawClient client(Socket());
            client.send("activate\n");
            if (client.readUntilClosed() == "done\n")
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }));
    EXPECT_TRUE(answered);
    EXPECT_EQ(activations_, 1);
}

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
        ::_exit(client.connected() ? 1 : 0);
    }
    int status = 0;
    const int waited = Serve(std::async(std::launch::async, [&] { return int(::waitpid(child, &status, 0)); }));
    ASSERT_EQ(waited, child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the other user connected";
    EXPECT_EQ(activations_, 0);
}

} // namespace
} // namespace tarvik
