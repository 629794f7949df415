#pragma once

#include "device/download/CommandChannel.h"
#include "device/download/LastSentCaches.h"

namespace tarvik {

// Sends the macros of a profile's macro buttons into the mouse's macro slots, each only when its
// encoding differs from what was last produced for that slot.
class MacroDownloader {
public:
    MacroDownloader(CommandChannel& channel, LastSentCaches& caches) : channel_(channel), caches_(caches) {}

    // Encodes every macro button (in button order) and records the encoding for its slot. With
    // send, a changed macro goes out in 25-byte chunks and every button is paced; without, nothing
    // is sent and nothing waits. A macro counts as sent even when no handle is open.
    void DownloadMacros(const ProfileSettings& profile, bool send);

private:
    CommandChannel& channel_;
    LastSentCaches& caches_;
};

} // namespace tarvik
