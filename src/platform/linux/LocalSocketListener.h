#pragma once

#include "platform/linux/UniqueFd.h"

#include <sys/types.h>

#include <string>

namespace tarvik {

// A listening local stream socket whose file only this user can read and write. Nonblocking: it
// never waits for a connection. The socket file goes with the listener, unless something else has
// taken its place.
class LocalSocketListener {
public:
    LocalSocketListener() = default;
    ~LocalSocketListener();
    LocalSocketListener(const LocalSocketListener&) = delete;
    LocalSocketListener& operator=(const LocalSocketListener&) = delete;

    // Listens on a new socket file at `path`, with room for `backlog` connections not yet accepted.
    // A socket file left there is replaced, so the caller must know that no one else listens on it
    // (it holds the instance lock); anything else there is left alone and makes it fail. False,
    // with a log line, when it cannot, among others when the path does not fit a socket address.
    [[nodiscard]] bool Listen(const std::string& path, int backlog);
    // The listening descriptor, to watch for connections; -1 before a listen() succeeded.
    [[nodiscard]] int Fd() const { return fd_.Get(); }
    // The next connection waiting, nonblocking and closed on exec; empty when none is waiting (or
    // the system refused one, which is logged).
    [[nodiscard]] UniqueFd Accept();

private:
    UniqueFd fd_;
    std::string path_;
    // The socket file this listener made, to remove it only when it is still that file.
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

} // namespace tarvik
