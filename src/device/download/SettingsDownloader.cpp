#include "device/download/SettingsDownloader.h"

#include <algorithm>

namespace tarvik {

namespace {

// Compares the fresh payload with the cache and leaves the cache holding the fresh payload.
bool takeLightingIfChanged(LightingPayload& cache, const LightingPayload& fresh)
{
    const auto compared = std::size_t(fresh[0]) + 1; // the length byte and the L bytes after it
    const bool changed = !std::equal(fresh.begin(), fresh.begin() + std::ptrdiff_t(compared), cache.begin());
    std::copy(fresh.begin(), fresh.begin() + std::ptrdiff_t(compared), cache.begin());
    return changed;
}

} // namespace

template <typename T>
bool SettingsDownloader::Take(T& cache, const T& fresh)
{
    const bool changed = cache != fresh;
    cache = fresh;
    return changed || sendingEverything_;
}

bool SettingsDownloader::TakeLighting(LightingPayload& cache, const LightingPayload& fresh)
{
    return takeLightingIfChanged(cache, fresh) || sendingEverything_;
}

void SettingsDownloader::Send(std::uint8_t code, std::uint8_t lengthByte, std::span<const std::uint8_t> body)
{
    channel_.SendCommand(code, Frame::kSinglePacket, lengthByte, body);
    channel_.Pause(Pacing::kAfterCommandMs);
}

void SettingsDownloader::SendButtons(const ProfileSettings& profile)
{
    if (!channel_.HasHandle())
        return;
    const ButtonPayload fresh = BuildButtonPayload(profile);
    std::array<bool, kButtonCount> changed{};
    for (std::size_t i = 0; i < fresh.size(); ++i)
        changed[i / 3] = changed[i / 3] || sendingEverything_ || fresh[i] != caches_.buttons[i];
    caches_.buttons = fresh;
    for (std::size_t d = 0; d < kButtonCount; ++d) {
        if (changed[d]) {
            const std::array<std::uint8_t, 4> body{std::uint8_t(d), fresh[3 * d], fresh[3 * d + 1], fresh[3 * d + 2]};
            channel_.SendCommand(Command::kKeyAssignment, Frame::kSinglePacket, std::uint8_t(body.size()), body);
        }
        channel_.Pause(Pacing::kAfterCommandMs);
    }
}

void SettingsDownloader::SendDpiAndLighting(const ProfileSettings& profile, std::span<const std::uint16_t> dpiCodes)
{
    if (!channel_.HasHandle())
        return;
    const DpiPayload dpi = BuildDpiPayload(profile, dpiCodes);
    const DpiColourPayload colours = BuildDpiColourPayload(profile);
    const std::uint8_t polling = BuildPollingPayload(profile);
    const std::uint8_t lift = BuildLiftPayload(profile);
    const std::uint8_t debounce = BuildDebouncePayload(profile);
    const LightingPayload lighting = BuildLightingPayload(profile);

    const bool dpiChanged = Take(caches_.dpi, dpi);
    const bool coloursChanged = Take(caches_.dpiColours, colours);
    const bool pollingChanged = Take(caches_.polling, polling);
    const bool liftChanged = Take(caches_.lift, lift);
    const bool debounceChanged = Take(caches_.debounce, debounce);
    const bool lightingChanged = TakeLighting(caches_.lighting, lighting);

    if (dpiChanged) {
        std::array<std::uint8_t, kDpiFrameLength> body{};
        std::copy(dpi.begin(), dpi.end(), body.begin());
        Send(Command::kDpiLevels, std::uint8_t(body.size()), body);
    }
    if (coloursChanged)
        Send(Command::kDpiColours, std::uint8_t(colours.size()), colours);
    if (pollingChanged)
        Send(Command::kPollingRate, 1, std::span(&polling, 1));
    if (liftChanged) {
        const std::array<std::uint8_t, kLiftFrameLength> body{lift, 0};
        Send(Command::kLiftOff, std::uint8_t(body.size()), body);
    }
    if (debounceChanged)
        Send(Command::kDebounce, 1, std::span(&debounce, 1));
    if (lightingChanged)
        Send(Command::kLighting, lighting[0], std::span(lighting).subspan(1));
}

void SettingsDownloader::SendPower(const ProfileSettings& profile)
{
    if (!channel_.HasHandle())
        return;
    const PowerPayload power = BuildPowerPayload(profile);
    if (Take(caches_.power, power))
        Send(Command::kPowerSaving, std::uint8_t(power.size()), power);
}

void SettingsDownloader::SendWake(const ProfileSettings& profile)
{
    if (!channel_.HasHandle())
        return;
    const std::uint8_t wake = BuildWakePayload(profile);
    if (Take(caches_.wake, wake))
        Send(Command::kMotionWakeup, 1, std::span(&wake, 1));
}

void SettingsDownloader::Synchronise(const ProfileSettings& profile, std::span<const std::uint16_t> dpiCodes)
{
    caches_.buttons = BuildButtonPayload(profile);
    caches_.dpi = BuildDpiPayload(profile, dpiCodes);
    caches_.dpiColours = BuildDpiColourPayload(profile);
    caches_.polling = BuildPollingPayload(profile);
    caches_.lift = BuildLiftPayload(profile);
    caches_.debounce = BuildDebouncePayload(profile);
    takeLightingIfChanged(caches_.lighting, BuildLightingPayload(profile));
    caches_.power = BuildPowerPayload(profile);
    caches_.wake = BuildWakePayload(profile);
}

void SettingsDownloader::SendEverything(const ProfileSettings& profile, std::span<const std::uint16_t> dpiCodes)
{
    sendingEverything_ = true;
    SendButtons(profile);
    SendDpiAndLighting(profile, dpiCodes);
    SendPower(profile);
    SendWake(profile);
    sendingEverything_ = false;
}

} // namespace tarvik
