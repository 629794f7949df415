/*
 * Reads the user id of the peer on a connected local socket, and decides whether that peer is our
 * own user.
 */
#include "platform/linux/PeerCredentials.h"

#include <sys/socket.h>

namespace tarvik {

std::optional<uid_t> PeerUid(int fd)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    // A short answer from getsockopt is treated as no answer.
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 || length != sizeof credentials)
        return std::nullopt;
    return credentials.uid;
}

bool SameUserPeer(std::optional<uid_t> peer, uid_t own)
{
    return peer && *peer == own;
}

} // namespace tarvik
