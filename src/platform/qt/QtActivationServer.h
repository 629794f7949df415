#pragma once

#include "platform/SingleInstance.h"

#include <QString>

#include <functional>
#include <memory>
#include <set>

class QLocalServer;
class QLocalSocket;

namespace tarvik {

// The running copy's end of the activation channel: a local socket on which a later copy sends
// one line (the activation, or a request) and waits for the answer, which ends with the done line. Whoever else connects cannot hold it up or fill its memory:
// a client gets at most kMaxMessageBytes in, must have sent the activation line within the idle
// time of connecting, and at most kMaxConnections are served at once (more are closed at once).
class QtActivationServer {
public:
    static constexpr int kMaxConnections = 16;
    static constexpr int kDefaultIdleMs = 2000;
    static constexpr qint64 kMaxMessageBytes = 4096;

    // onActivate runs on the Qt thread for each activation line, before its answer is sent; any
    // other line goes to onRequest (without its line end), whose text is the answer; a line it
    // refuses, or any other line without it, ends the connection unanswered.
    QtActivationServer(std::function<void()> onActivate, InstanceRequestHandler onRequest,
                       int idleMs = kDefaultIdleMs);
    ~QtActivationServer();
    QtActivationServer(const QtActivationServer&) = delete;
    QtActivationServer& operator=(const QtActivationServer&) = delete;

    // Listens on the socket at `path` (any socket file left there is replaced), readable and
    // writable by this user only. False when it cannot.
    [[nodiscard]] bool listen(const QString& path);
    // Clients connected now.
    [[nodiscard]] int connectionCount() const { return int(clients_.size()); }

    // What a later copy sends, and the answer once the activation was handled.
    static const QByteArray& activationLine();
    static const QByteArray& doneLine();

private:
    void accept();
    void onReadable(QLocalSocket* socket);
    void drop(QLocalSocket* socket);

    std::function<void()> onActivate_;
    InstanceRequestHandler onRequest_;
    int idleMs_;
    std::unique_ptr<QLocalServer> server_;
    std::set<QLocalSocket*> clients_;
};

} // namespace tarvik
