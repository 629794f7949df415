#include "platform/qt/QtActivationServer.h"

#include "platform/linux/PeerCredentials.h"
#include "platform/linux/SocketTransfer.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

namespace tarvik {

namespace {

// A client's notifier or timer may be the very one calling when the client goes, or be further up
// the stack under a handler that runs a nested event loop: it is deleted once control is back in
// its own loop.
struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};
template <typename T>
using LaterPtr = std::unique_ptr<T, DeleteLater>;

template <typename T, typename... Arguments>
LaterPtr<T> MakeLater(Arguments&&... arguments)
{
    return LaterPtr<T>(new T(std::forward<Arguments>(arguments)...));
}

} // namespace

// One connection. Its id, unlike its address, is never used again, so code that ran a handler
// (which may run an event loop) can tell whether the client is still there.
struct QtActivationServer::Client {
    std::uint64_t id = 0;
    UniqueFd fd;
    std::string received;
    std::string answer; // the done line included
    std::size_t sent = 0;
    LaterPtr<QSocketNotifier> reader;
    LaterPtr<QSocketNotifier> writer; // only while an answer waits for room
    LaterPtr<QTimer> deadline;
};

QtActivationServer::QtActivationServer(std::function<void()> onActivate, InstanceRequestHandler onRequest, int idleMs)
    : onActivate_(std::move(onActivate)), onRequest_(std::move(onRequest)), idleMs_(idleMs)
{
}

QtActivationServer::~QtActivationServer()
{
    while (!clients_.empty())
        Drop(*clients_.back());
}

bool QtActivationServer::Listen(const QString& path)
{
    if (!listener_.Listen(QFile::encodeName(path).toStdString(), kMaxConnections))
        return false;
    connections_ = std::make_unique<QSocketNotifier>(listener_.Fd(), QSocketNotifier::Read);
    QObject::connect(connections_.get(), &QSocketNotifier::activated, [this] { AcceptWaiting(); });
    return true;
}

void QtActivationServer::AcceptWaiting()
{
    const uid_t self = ::geteuid();
    while (UniqueFd fd = listener_.Accept()) {
        // Another user's process, or one client too many: closed at once, as fd goes.
        if (SameUserPeer(PeerUid(fd.Get()), self) && int(clients_.size()) < kMaxConnections)
            Serve(std::move(fd));
    }
}

void QtActivationServer::Serve(UniqueFd fd)
{
    auto held = std::make_unique<Client>();
    Client* const client = held.get();
    client->id = nextId_++;
    client->fd = std::move(fd);
    client->reader = MakeLater<QSocketNotifier>(client->fd.Get(), QSocketNotifier::Read);
    QObject::connect(client->reader.get(), &QSocketNotifier::activated, [this, client] { OnReadable(*client); });
    // The deadline runs from the connection, not from the last byte: trickling bytes do not keep
    // a client alive.
    client->deadline = MakeLater<QTimer>();
    client->deadline->setSingleShot(true);
    QObject::connect(client->deadline.get(), &QTimer::timeout, [this, client] { Drop(*client); });
    client->deadline->start(idleMs_);
    clients_.push_back(std::move(held));
}

void QtActivationServer::OnReadable(Client& client)
{
    // Never more than the limit is read, so a client cannot make us hold more.
    std::array<char, kMaxMessageBytes> buffer;
    const std::size_t held = client.received.size();
    const SocketTransfer got = ReceiveSome(client.fd.Get(), std::span(buffer).first(kMaxMessageBytes - held));
    if (got.status == SocketTransfer::Status::WouldBlock)
        return;
    if (got.status != SocketTransfer::Status::Moved) {
        Drop(client);
        return;
    }
    client.received.append(buffer.data(), got.bytes);
    const std::size_t lineEnd = client.received.find('\n', held);
    if (lineEnd != std::string::npos)
        HandleLine(client, client.received.substr(0, lineEnd + 1));
    else if (client.received.size() == kMaxMessageBytes)
        Drop(client);
}

void QtActivationServer::HandleLine(Client& client, const std::string& line)
{
    // One line a connection: whatever follows it is not read.
    client.reader->setEnabled(false);
    const std::uint64_t id = client.id;
    std::optional<std::string> answer;
    if (line == kActivationLine) {
        onActivate_();
        answer.emplace();
    } else if (onRequest_) {
        answer = onRequest_(line.substr(0, line.size() - 1));
    }
    // A handler that ran an event loop (a dialog) may have outlasted the client's deadline.
    Client* const still = Find(id);
    if (!still)
        return;
    if (!answer) {
        Drop(*still);
        return;
    }
    still->answer = std::move(*answer).append(kDoneLine);
    SendAnswer(*still);
}

void QtActivationServer::SendAnswer(Client& client)
{
    while (client.sent < client.answer.size()) {
        const SocketTransfer put = SendSome(client.fd.Get(), std::string_view(client.answer).substr(client.sent));
        if (put.status == SocketTransfer::Status::WouldBlock) {
            // A client slow to read gets the rest as it makes room, until its deadline.
            if (!client.writer) {
                client.writer = MakeLater<QSocketNotifier>(client.fd.Get(), QSocketNotifier::Write);
                Client* const waiting = &client;
                QObject::connect(client.writer.get(), &QSocketNotifier::activated,
                                 [this, waiting] { SendAnswer(*waiting); });
            }
            return;
        }
        if (put.status != SocketTransfer::Status::Moved) {
            Drop(client);
            return;
        }
        client.sent += put.bytes;
    }
    // Closing the connection is what ends the answer.
    Drop(client);
}

void QtActivationServer::Drop(Client& client)
{
    // Nothing of the client calls back any more; its descriptor closes as it goes, so its end
    // sees the connection closed at once.
    client.reader->setEnabled(false);
    if (client.writer)
        client.writer->setEnabled(false);
    client.deadline->stop();
    std::erase_if(clients_, [&client](const std::unique_ptr<Client>& held) { return held.get() == &client; });
}

QtActivationServer::Client* QtActivationServer::Find(std::uint64_t id) const
{
    const auto found = std::find_if(clients_.begin(), clients_.end(),
                                    [id](const std::unique_ptr<Client>& held) { return held->id == id; });
    return found == clients_.end() ? nullptr : found->get();
}

} // namespace tarvik
