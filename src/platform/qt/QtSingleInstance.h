#pragma once

#include "platform/SingleInstance.h"

#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

namespace tarvik {

class QtWindowHost;

// One copy per user: a lock file in the user's runtime folder (released by the system when its
// holder dies) and a local socket beside it that carries the activation to the first copy.
class QtSingleInstance final : public SingleInstance {
public:
    // name: the file name stem of the lock and socket, unique to the program.
    QtSingleInstance(QtWindowHost& host, const QString& name);
    ~QtSingleInstance() override;
    bool claim() override;
    void listen(WindowId window, std::uint32_t activationMessage) override;
    bool activateRunning() override;

private:
    QtWindowHost& host_;
    QString lockPath_;
    QString socketPath_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace tarvik
