#include "platform/qt/QtSingleInstance.h"

#include "platform/Log.h"
#include "platform/linux/InstanceFolder.h"
#include "platform/qt/QtActivationServer.h"
#include "platform/qt/QtWindowHost.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

namespace tarvik {

namespace {

constexpr int kConnectTimeoutMs = 1000;
// Longer than the running copy's idle time, so a later copy still gets through after clients
// that only hold connections open have been dropped.
constexpr int kActivationDeadlineMs = 5000;
constexpr int kRetryPauseMs = 100;

QString privateFolder()
{
    const std::optional<InstanceFolder> folder = FindInstanceFolder(InstanceFolderSourcesFromEnvironment());
    if (!folder) {
        logError(LogArea::Ui, "single instance off: no folder that only this user can enter for its lock");
        return {};
    }
    if (folder->fallback)
        logError(LogArea::Ui, "single instance: the runtime folder is missing or not private; using " + folder->path.string());
    return QString::fromStdString(folder->path.string());
}

// One attempt: true once the running copy has confirmed the activation.
bool tryActivation(const QString& socketPath, const QElapsedTimer& clock)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    socket.write(QtActivationServer::activationLine());
    if (!socket.waitForBytesWritten(kConnectTimeoutMs))
        return false;
    while (!socket.canReadLine()) {
        const qint64 left = kActivationDeadlineMs - clock.elapsed();
        if (left <= 0 || !socket.waitForReadyRead(int(left)))
            return false;
    }
    return socket.readLine() == QtActivationServer::doneLine();
}

} // namespace

QtSingleInstance::QtSingleInstance(QtWindowHost& host, const QString& name) : host_(host)
{
    const QString folder = privateFolder();
    if (folder.isEmpty())
        return;
    lockPath_ = QDir(folder).filePath(name + QStringLiteral(".lock"));
    socketPath_ = QDir(folder).filePath(name + QStringLiteral(".socket"));
}

QtSingleInstance::~QtSingleInstance() = default;

bool QtSingleInstance::claim()
{
    if (lockPath_.isEmpty())
        return true;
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
    if (socketPath_.isEmpty())
        return;
    server_ = std::make_unique<QtActivationServer>(
        [this, window, activationMessage] { host_.send(window, activationMessage, 0, 0); });
    // We hold the lock: any socket file left there is stale and is replaced.
    if (!server_->listen(socketPath_)) {
        logError(LogArea::Ui, "single instance: cannot listen for activations", socketPath_.toStdString());
        server_.reset();
    }
}

bool QtSingleInstance::activateRunning()
{
    if (socketPath_.isEmpty())
        return false;
    QElapsedTimer clock;
    clock.start();
    // The running copy may be busy with other clients for a moment; try again until the deadline.
    while (clock.elapsed() < kActivationDeadlineMs) {
        if (tryActivation(socketPath_, clock))
            return true;
        QThread::msleep(kRetryPauseMs);
    }
    return false;
}

} // namespace tarvik
