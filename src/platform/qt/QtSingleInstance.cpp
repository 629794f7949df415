#include "platform/qt/QtSingleInstance.h"

#include "platform/qt/QtWindowHost.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace tarvik {

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kReplyTimeoutMs = 5000;
const QByteArray kActivate = QByteArrayLiteral("activate\n");
const QByteArray kDone = QByteArrayLiteral("done\n");

QString runtimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

} // namespace

QtSingleInstance::QtSingleInstance(QtWindowHost& host, const QString& name)
    : host_(host)
    , lockPath_(QDir(runtimeFolder()).filePath(name + QStringLiteral(".lock")))
    , socketPath_(QDir(runtimeFolder()).filePath(name + QStringLiteral(".socket")))
{
}

QtSingleInstance::~QtSingleInstance() = default;

bool QtSingleInstance::claim()
{
    lock_ = std::make_unique<QLockFile>(lockPath_);
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0))
        return true;
    // A lock whose owner is gone is stale; take it over.
    if (lock_->error() == QLockFile::LockFailedError && lock_->removeStaleLockFile() && lock_->tryLock(0))
        return true;
    lock_.reset();
    return false;
}

void QtSingleInstance::listen(WindowId window, std::uint32_t activationMessage)
{
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(socketPath_); // we hold the lock: any socket file left is stale
    if (!server_->listen(socketPath_))
        return;
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this, window, activationMessage] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket, window, activationMessage] {
                if (!socket->canReadLine())
                    return;
                if (socket->readLine() == kActivate) {
                    host_.send(window, activationMessage, 0, 0);
                    socket->write(kDone);
                    socket->flush();
                }
                socket->disconnectFromServer();
            });
        }
    });
}

bool QtSingleInstance::activateRunning()
{
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    socket.write(kActivate);
    if (!socket.waitForBytesWritten(kConnectTimeoutMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kReplyTimeoutMs))
            return false;
    }
    return socket.readLine() == kDone;
}

} // namespace tarvik
