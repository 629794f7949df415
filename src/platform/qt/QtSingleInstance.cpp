/*
 * Keeps one copy of the program per user. Claim takes the lock file; the first copy then calls
 * Listen to serve the socket beside it, so that later copies can raise its window or pass on
 * requests. A copy that failed to claim calls ActivateRunning to reach the first one.
 */
#include "platform/qt/QtSingleInstance.h"

#include "platform/Log.h"
#include "platform/qt/QtActivationServer.h"
#include "platform/qt/QtWindowHost.h"

#include <QLockFile>

namespace tarvik {

QtSingleInstance::QtSingleInstance(QtWindowHost& host, const QString& name) : host_(host), paths_(InstancePathsFor(name))
{
}

QtSingleInstance::~QtSingleInstance() = default;

bool QtSingleInstance::Claim()
{
    // Without a private folder there is no lock to take, so every copy behaves as the first one.
    if (paths_.lock.isEmpty())
        return true;
    lock_ = std::make_unique<QLockFile>(paths_.lock);
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0))
        return true;
    // A lock whose owner is gone is stale; take it over.
    if (lock_->error() == QLockFile::LockFailedError && lock_->removeStaleLockFile() && lock_->tryLock(0))
        return true;
    // Dropping the lock object leaves the other copy's lock file in place, since this copy never
    // held it.
    lock_.reset();
    return false;
}

void QtSingleInstance::Listen(WindowId window, std::uint32_t activationMessage, InstanceRequestHandler onRequest)
{
    if (paths_.socket.isEmpty())
        return;
    // An activation posts activationMessage to the window through the host, with both parameters
    // zero, so the window does the raising on its own turn.
    server_ = std::make_unique<QtActivationServer>(
        [this, window, activationMessage] { host_.Send(window, activationMessage, 0, 0); }, std::move(onRequest));
    // We hold the lock: any socket file left there is stale and is replaced.
    if (!server_->Listen(paths_.socket)) {
        LogError(LogArea::Ui, "single instance: cannot listen for activations", paths_.socket.toStdString());
        server_.reset();
    }
}

bool QtSingleInstance::ActivateRunning()
{
    return QtInstanceClient(paths_).Exchange(std::string(QtActivationServer::kActivationLine)).has_value();
}

} // namespace tarvik
