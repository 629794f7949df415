#include "platform/qt/QtActivationServer.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

namespace tarvik {

QtActivationServer::QtActivationServer(std::function<void()> onActivate, InstanceRequestHandler onRequest, int idleMs)
    : onActivate_(std::move(onActivate)), onRequest_(std::move(onRequest)), idleMs_(idleMs)
{
}

QtActivationServer::~QtActivationServer()
{
    // The sockets are the server's children; they go with it, without calling back here.
    for (QLocalSocket* socket : clients_)
        QObject::disconnect(socket, nullptr, nullptr, nullptr);
    clients_.clear();
}

const QByteArray& QtActivationServer::activationLine()
{
    static const QByteArray line = QByteArrayLiteral("activate\n");
    return line;
}

const QByteArray& QtActivationServer::doneLine()
{
    static const QByteArray line = QByteArrayLiteral("done\n");
    return line;
}

bool QtActivationServer::listen(const QString& path)
{
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    server_->setMaxPendingConnections(kMaxConnections);
    QLocalServer::removeServer(path);
    if (!server_->listen(path))
        return false;
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] { accept(); });
    return true;
}

void QtActivationServer::accept()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        if (int(clients_.size()) >= kMaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        clients_.insert(socket);
        socket->setReadBufferSize(kMaxMessageBytes);
        QObject::connect(socket, &QLocalSocket::disconnected, server_.get(), [this, socket] { drop(socket); });
        QObject::connect(socket, &QLocalSocket::readyRead, server_.get(), [this, socket] { onReadable(socket); });
        // The deadline runs from the connection, not from the last byte: trickling bytes do not
        // keep a client alive.
        QTimer::singleShot(idleMs_, socket, [this, socket] { drop(socket); });
        if (socket->bytesAvailable() > 0)
            onReadable(socket);
    }
}

void QtActivationServer::onReadable(QLocalSocket* socket)
{
    if (!clients_.contains(socket))
        return;
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() >= kMaxMessageBytes)
            drop(socket);
        return;
    }
    const QByteArray line = socket->readLine(kMaxMessageBytes);
    QByteArray answer;
    if (line == activationLine()) {
        onActivate_();
    } else {
        const std::optional<std::string> reply =
            onRequest_ ? onRequest_(line.chopped(1).toStdString()) : std::nullopt;
        if (!reply) {
            drop(socket);
            return;
        }
        answer = QByteArray::fromStdString(*reply);
    }
    if (!clients_.contains(socket))
        return;
    socket->write(answer + doneLine());
    socket->flush();
    socket->disconnectFromServer();
}

void QtActivationServer::drop(QLocalSocket* socket)
{
    if (clients_.erase(socket) == 0)
        return;
    QObject::disconnect(socket, nullptr, server_.get(), nullptr);
    socket->abort();
    socket->deleteLater();
}

} // namespace tarvik
