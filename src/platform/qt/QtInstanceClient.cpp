#include "platform/qt/QtInstanceClient.h"

#include "platform/Log.h"
#include "platform/linux/InstanceFolder.h"
#include "platform/qt/QtActivationServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#include <cerrno>
#include <csignal>

namespace tarvik {

namespace {

constexpr int kConnectTimeoutMs = 1000;
// Longer than the running copy's idle time, so a later copy still gets through after clients
// that only hold connections open have been dropped.
constexpr int kExchangeDeadlineMs = 5000;
constexpr int kRetryPauseMs = 100;

// One attempt: the answer once the running copy has closed it with the done line.
std::optional<QByteArray> tryExchange(const QString& socketPath, const QByteArray& line, const QElapsedTimer& clock)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return std::nullopt;
    socket.write(line);
    if (!socket.waitForBytesWritten(kConnectTimeoutMs))
        return std::nullopt;
    QByteArray answer;
    // The running copy closes the connection after its answer.
    while (socket.state() == QLocalSocket::ConnectedState) {
        const qint64 left = kExchangeDeadlineMs - clock.elapsed();
        if (left <= 0)
            return std::nullopt;
        socket.waitForReadyRead(int(left));
        answer += socket.readAll();
    }
    answer += socket.readAll();
    const QByteArray& done = QtActivationServer::doneLine();
    if (!answer.endsWith(done))
        return std::nullopt;
    answer.chop(done.size());
    return answer;
}

} // namespace

QtInstancePaths InstancePathsFor(const QString& name)
{
    const std::optional<InstanceFolder> folder = FindInstanceFolder(InstanceFolderSourcesFromEnvironment());
    if (!folder) {
        logError(LogArea::Ui, "single instance off: no folder that only this user can enter for its lock");
        return {};
    }
    if (folder->fallback)
        logError(LogArea::Ui, "single instance: the runtime folder is missing or not private; using " + folder->path.string());
    const QDir dir(QString::fromStdString(folder->path.string()));
    return {dir.filePath(name + QStringLiteral(".lock")), dir.filePath(name + QStringLiteral(".socket"))};
}

bool QtInstanceClient::running() const
{
    if (paths_.lock.isEmpty())
        return false;
    qint64 pid = 0;
    QString host;
    QString application;
    if (!QLockFile(paths_.lock).getLockInfo(&pid, &host, &application) || pid <= 0)
        return false;
    // Looked at, not taken: a copy that is starting at this moment must still get the lock.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

std::optional<QByteArray> QtInstanceClient::exchange(const QByteArray& line) const
{
    if (paths_.socket.isEmpty())
        return std::nullopt;
    QElapsedTimer clock;
    clock.start();
    // The running copy may be busy with other clients for a moment; try again until the deadline.
    while (clock.elapsed() < kExchangeDeadlineMs) {
        if (std::optional<QByteArray> answer = tryExchange(paths_.socket, line, clock))
            return answer;
        QThread::msleep(kRetryPauseMs);
    }
    return std::nullopt;
}

} // namespace tarvik
