#pragma once

#include "device/download/FramePlan.h"
#include "device/download/LastSentCaches.h"

namespace tarvik {

// Sends the macros of a profile's macro buttons into the mouse's macro slots, each only when its
// encoding differs from what the slot is known to hold.
class MacroDownloader {
public:
    explicit MacroDownloader(const LastSentCaches& caches) : caches_(caches) {}

    // Plans the chunks of every macro button (in button order) whose encoding differs from its
    // slot's cache; a macro on several buttons shares one slot and is planned once. The last chunk
    // records the encoding: a slot counts as holding the macro only when all of it went out.
    void PlanMacros(const ProfileSettings& profile, FramePlan& plan) const;
    // Records every macro button's encoding as what its slot holds, sending nothing.
    static void Synchronise(const ProfileSettings& profile, LastSentCaches& caches);

private:
    const LastSentCaches& caches_;
};

} // namespace tarvik
