#pragma once

#include "platform/SingleInstance.h"
#include "platform/qt/QtInstanceClient.h"

#include <QString>

#include <memory>

class QLockFile;

namespace tarvik {

class QtActivationServer;
class QtWindowHost;

// One copy per user: a lock file (released by the system when its holder dies) and a local socket
// beside it that carries the activation and the command line requests to the first copy, both in a
// folder only this user can enter (the runtime folder, else the program's own folder under the
// cache folder). Without such a folder the program runs without the single-instance guard and logs it.
class QtSingleInstance final : public SingleInstance {
public:
    // name: the file name stem of the lock and socket, unique to the program.
    QtSingleInstance(QtWindowHost& host, const QString& name);
    ~QtSingleInstance() override;
    bool Claim() override;
    void Listen(WindowId window, std::uint32_t activationMessage, InstanceRequestHandler onRequest) override;
    bool ActivateRunning() override;

private:
    QtWindowHost& host_;
    QtInstancePaths paths_; // empty without a private folder
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QtActivationServer> server_;
};

} // namespace tarvik
