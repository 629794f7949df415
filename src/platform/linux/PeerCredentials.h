#pragma once

#include <sys/types.h>

#include <optional>

namespace tarvik {

// The user id the process at the other end of a connected local socket ran as when it connected;
// nothing when the system does not say.
[[nodiscard]] std::optional<uid_t> PeerUid(int fd);

// Whether a peer may be served: only one known to run as our own user. Nobody else can reach our
// socket through its folder and file, and this holds even where they could.
[[nodiscard]] bool SameUserPeer(std::optional<uid_t> peer, uid_t own);

} // namespace tarvik
