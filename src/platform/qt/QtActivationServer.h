#pragma once

#include "platform/SingleInstance.h"
#include "platform/linux/LocalSocketListener.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QSocketNotifier;

namespace tarvik {

// The running copy's end of the activation channel: a local socket on which a later copy sends
// one line (the activation, or a request) and waits for the answer, which ends with the done line.
// Only this user's processes are served: the socket file is theirs alone, and a peer that runs as
// anyone else is closed at once. Whoever connects cannot hold it up or fill its memory: a client
// gets at most kMaxMessageBytes in, its line end included, must be through within the idle time
// of connecting (trickling bytes or reading the answer slowly do not extend it), and at most
// kMaxConnections are served at once (more are closed at once). It never waits for a client on
// the Qt thread: what a client is slow to take is sent as it makes room.
class QtActivationServer {
public:
    static constexpr int kMaxConnections = 16;
    static constexpr int kDefaultIdleMs = 2000;
    static constexpr std::size_t kMaxMessageBytes = 4096;
    // What a later copy sends, and the last line of every answer.
    static constexpr std::string_view kActivationLine = "activate\n";
    static constexpr std::string_view kDoneLine = "done\n";

    // onActivate runs on the Qt thread for each activation line, before its answer is sent; any
    // other line goes to onRequest (without its line end), whose text is the answer; a line it
    // refuses, or any other line without it, ends the connection unanswered.
    QtActivationServer(std::function<void()> onActivate, InstanceRequestHandler onRequest,
                       int idleMs = kDefaultIdleMs);
    ~QtActivationServer();
    QtActivationServer(const QtActivationServer&) = delete;
    QtActivationServer& operator=(const QtActivationServer&) = delete;

    // Listens on the socket at `path` (any socket file left there is replaced), readable and
    // writable by this user only. False, logged, when it cannot.
    [[nodiscard]] bool Listen(const QString& path);
    // Clients connected now.
    [[nodiscard]] int ConnectionCount() const { return int(clients_.size()); }

private:
    struct Client;

    void AcceptWaiting();
    void Serve(UniqueFd fd);
    void OnReadable(Client& client);
    void HandleLine(Client& client, const std::string& line);
    void SendAnswer(Client& client);
    void Drop(Client& client);
    [[nodiscard]] Client* Find(std::uint64_t id) const;

    std::function<void()> onActivate_;
    InstanceRequestHandler onRequest_;
    int idleMs_;
    LocalSocketListener listener_;
    std::unique_ptr<QSocketNotifier> connections_;
    std::vector<std::unique_ptr<Client>> clients_;
    std::uint64_t nextId_ = 0;
};

} // namespace tarvik
