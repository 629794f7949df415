#pragma once

#include "device/download/FramePlan.h"
#include "device/download/LastSentCaches.h"

#include <span>

namespace tarvik {

// Plans the frames that write a profile's settings to the mouse: only those whose payload differs
// from what the mouse is known to hold. Planning leaves the caches alone; each frame records its
// payload in its cache when it goes out (FramePlan).
class SettingsDownloader {
public:
    explicit SettingsDownloader(const LastSentCaches& caches) : caches_(caches) {}

    // One frame per changed button, in device order.
    void PlanButtons(const ProfileSettings& profile, FramePlan& plan) const;
    // DPI levels, DPI colours, polling rate, lift-off, debounce, lighting: each only if changed.
    void PlanDpiAndLighting(const ProfileSettings& profile, std::span<const std::uint16_t> dpiCodes,
                            FramePlan& plan) const;
    void PlanPower(const ProfileSettings& profile, FramePlan& plan) const;
    void PlanWake(const ProfileSettings& profile, FramePlan& plan) const;
    // Records the profile as what the mouse holds, sending nothing.
    static void Synchronise(const ProfileSettings& profile, std::span<const std::uint16_t> dpiCodes,
                            LastSentCaches& caches);

private:
    const LastSentCaches& caches_;
};

} // namespace tarvik
