#pragma once

#include <QString>

#include <optional>
#include <string>

namespace tarvik {

// Where one program's single-instance lock and socket live; both empty when there is no folder
// that only this user can enter (the program then runs without the guard).
struct QtInstancePaths {
    QString lock;
    QString socket;
};

// name: the file name stem of the lock and socket, unique to the program.
[[nodiscard]] QtInstancePaths InstancePathsFor(const QString& name);

// A later copy's end of the single-instance channel. Needs no window system: a command line
// request can be answered from a terminal without a display.
class QtInstanceClient {
public:
    explicit QtInstanceClient(QtInstancePaths paths) : paths_(std::move(paths)) {}

    // A live process holds the instance lock (a lock left by a copy that died does not count).
    [[nodiscard]] bool Running() const;
    // Sends one line to the running copy and waits for its answer: what it wrote before the closing
    // "done" line. Tries again while the running copy is busy, up to a few seconds; nothing when no
    // complete answer came. Blocks the calling thread; needs no event loop.
    [[nodiscard]] std::optional<std::string> Exchange(const std::string& line) const;

private:
    QtInstancePaths paths_;
};

} // namespace tarvik
