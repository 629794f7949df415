#include "platform/qt/QtInstanceClient.h"

#include "platform/Log.h"
#include "platform/linux/InstanceFolder.h"
#include "platform/linux/LocalSocketExchange.h"
#include "platform/qt/QtActivationServer.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

namespace tarvik {

namespace {

using namespace std::chrono_literals;

constexpr auto kConnectTimeout = 1000ms;
// Longer than the running copy's idle time, so a later copy still gets through after clients
// that only hold connections open have been dropped.
constexpr auto kExchangeDeadline = 5000ms;
constexpr auto kRetryPause = 100ms;

} // namespace

QtInstancePaths InstancePathsFor(const QString& name)
{
    const std::optional<InstanceFolder> folder = FindInstanceFolder(InstanceFolderSourcesFromEnvironment());
    if (!folder) {
        LogError(LogArea::Ui, "single instance off: no folder that only this user can enter for its lock");
        return {};
    }
    if (folder->fallback)
        LogError(LogArea::Ui, "single instance: the runtime folder is missing or not private; using " + folder->path.string());
    const QDir dir(QString::fromStdString(folder->path.string()));
    return {dir.filePath(name + QStringLiteral(".lock")), dir.filePath(name + QStringLiteral(".socket"))};
}

bool QtInstanceClient::Running() const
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

std::optional<std::string> QtInstanceClient::Exchange(const std::string& line) const
{
    if (paths_.socket.isEmpty())
        return std::nullopt;
    const std::string socket = QFile::encodeName(paths_.socket).toStdString();
    const std::string_view done = QtActivationServer::kDoneLine;
    const auto deadline = std::chrono::steady_clock::now() + kExchangeDeadline;
    // The running copy may be busy with other clients for a moment; try again until the deadline.
    // An answer without the done line is one the running copy broke off.
    while (std::chrono::steady_clock::now() < deadline) {
        std::optional<std::string> answer = LocalSocketExchange(socket, line, kConnectTimeout, deadline);
        if (answer && answer->ends_with(done)) {
            answer->resize(answer->size() - done.size());
            return answer;
        }
        std::this_thread::sleep_for(kRetryPause);
    }
    return std::nullopt;
}

} // namespace tarvik
