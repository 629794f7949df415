#pragma once

#include "device/download/CommandChannel.h"
#include "device/download/LastSentCaches.h"

#include <span>

namespace tarvik {

// Writes a profile's settings to the mouse, sending only the frames whose payload differs from
// what was last sent. With no handle open every sender returns at once and keeps its cache, so the
// differences go out once a mouse is there.
class SettingsDownloader {
public:
    SettingsDownloader(CommandChannel& channel, LastSentCaches& caches) : channel_(channel), caches_(caches) {}

    // One frame per changed button, in device order; always one pause per button.
    void SendButtons(const ProfileSettings& profile);
    // DPI levels, DPI colours, polling rate, lift-off, debounce, lighting: each only if changed.
    void SendDpiAndLighting(const ProfileSettings& profile, std::span<const std::uint16_t> dpiCodes);
    void SendPower(const ProfileSettings& profile);
    void SendWake(const ProfileSettings& profile);
    // Records the profile as what the mouse holds, sending nothing.
    void Synchronise(const ProfileSettings& profile, std::span<const std::uint16_t> dpiCodes);
    // Every settings frame of the profile, whatever the caches hold (for a mouse whose contents
    // are not known), in the order of the senders above; the caches then hold the profile.
    void SendEverything(const ProfileSettings& profile, std::span<const std::uint16_t> dpiCodes);

private:
    void Send(std::uint8_t code, std::uint8_t lengthByte, std::span<const std::uint8_t> body);
    // Whether a payload goes out: it differs from its cache, which takes it either way.
    template <typename T>
    bool Take(T& cache, const T& fresh);
    bool TakeLighting(LightingPayload& cache, const LightingPayload& fresh);

    CommandChannel& channel_;
    LastSentCaches& caches_;
    bool sendingEverything_ = false;
};

} // namespace tarvik
