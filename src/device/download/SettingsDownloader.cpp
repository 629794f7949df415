/*
 * Plans settings frames by building each payload from the profile and comparing it with its
 * last-sent cache. Only differing payloads become frames, each with a record step that copies the
 * payload into its cache once sent. Key assignments go one frame per button, so only changed
 * buttons are sent. DPI and lighting form one group of up to six frames in a fixed order.
 * Synchronise writes every built payload straight into the caches without planning anything.
 */
#include "device/download/SettingsDownloader.h"

#include <algorithm>

namespace tarvik {

namespace {

// The lighting cache compares the length byte and the L bytes after it.
std::size_t LightingCompared(const LightingPayload& payload) { return std::size_t(payload[0]) + 1; }

// Only the length byte and the L bytes the fresh payload counts are compared, so stale cache bytes
// beyond them never cause a resend; for example, L = 5 compares six bytes.
bool LightingDiffers(const LightingPayload& cache, const LightingPayload& fresh)
{
    const auto compared = std::ptrdiff_t(LightingCompared(fresh));
    return !std::equal(fresh.begin(), fresh.begin() + compared, cache.begin());
}

void RecordLighting(LightingPayload& cache, const LightingPayload& fresh)
{
    // Only the counted prefix is copied, matching what LightingDiffers compares; cache bytes past
    // it keep their old values.
    std::copy_n(fresh.begin(), LightingCompared(fresh), cache.begin());
}

template <typename Payload>
std::vector<std::uint8_t> BytesOf(const Payload& payload)
{
    return {payload.begin(), payload.end()};
}

// A single-packet settings frame whose payload, once sent, becomes the cache `member` holds.
template <typename Value>
PlannedFrame SettingsFrame(std::uint8_t code, FrameGroup group, std::vector<std::uint8_t> body,
                           Value LastSentCaches::*member, Value value)
{
    PlannedFrame frame;
    frame.code = code;
    frame.packetField = Frame::kSinglePacket;
    frame.lengthByte = std::uint8_t(body.size());
    frame.body = std::move(body);
    frame.group = group;
    // The member pointer picks the cache field, and the payload is captured by value, so later
    // profile edits do not change what is cached when the frame goes out.
    frame.record = [member, value](LastSentCaches& caches) { caches.*member = value; };
    return frame;
}

} // namespace

void SettingsDownloader::PlanButtons(const ProfileSettings& profile, FramePlan& plan) const
{
    const ButtonPayload fresh = BuildButtonPayload(profile);
    for (std::size_t d = 0; d < kButtonCount; ++d) {
        // Each button takes three payload bytes starting at 3·d; for example, button 2 covers
        // bytes 6..8.
        const std::size_t at = 3 * d;
        if (std::equal(fresh.begin() + std::ptrdiff_t(at), fresh.begin() + std::ptrdiff_t(at + 3),
                       caches_.buttons.begin() + std::ptrdiff_t(at)))
            continue;
        PlannedFrame frame;
        frame.code = Command::kKeyAssignment;
        frame.packetField = Frame::kSinglePacket;
        // The button index is prefixed to its three bytes, so each changed button is its own
        // 4-byte frame.
        frame.body = {std::uint8_t(d), fresh[at], fresh[at + 1], fresh[at + 2]};
        frame.lengthByte = std::uint8_t(frame.body.size());
        frame.group = FrameGroup::KeyAssignments;
        // The whole payload is captured, but only this button's three bytes are written, so the
        // other buttons' cache entries are left to their own frames.
        frame.record = [at, fresh](LastSentCaches& caches) {
            std::copy_n(fresh.begin() + std::ptrdiff_t(at), 3, caches.buttons.begin() + std::ptrdiff_t(at));
        };
        plan.Add(std::move(frame));
    }
}

void SettingsDownloader::PlanDpiAndLighting(const ProfileSettings& profile, std::span<const std::uint16_t> dpiCodes,
                                            FramePlan& plan) const
{
    constexpr FrameGroup kGroup = FrameGroup::DpiAndLighting;
    const DpiPayload dpi = BuildDpiPayload(profile, dpiCodes);
    if (dpi != caches_.dpi) {
        // The DPI payload is copied into a zero-filled body of kDpiFrameLength bytes, so any bytes
        // past the payload go out as zero.
        std::vector<std::uint8_t> body(kDpiFrameLength, 0);
        std::copy(dpi.begin(), dpi.end(), body.begin());
        plan.Add(SettingsFrame(Command::kDpiLevels, kGroup, std::move(body), &LastSentCaches::dpi, dpi));
    }
    const DpiColorPayload colors = BuildDpiColorPayload(profile);
    if (colors != caches_.dpiColors)
        plan.Add(SettingsFrame(Command::kDpiColors, kGroup, BytesOf(colors), &LastSentCaches::dpiColors, colors));
    const std::uint8_t polling = BuildPollingPayload(profile);
    if (polling != caches_.polling)
        plan.Add(SettingsFrame(Command::kPollingRate, kGroup, {polling}, &LastSentCaches::polling, polling));
    const std::uint8_t lift = BuildLiftPayload(profile);
    if (lift != caches_.lift) {
        // Lift-off goes in a 2-byte body with its value first and a zero after it.
        std::vector<std::uint8_t> body(kLiftFrameLength, 0);
        body[0] = lift;
        plan.Add(SettingsFrame(Command::kLiftOff, kGroup, std::move(body), &LastSentCaches::lift, lift));
    }
    const std::uint8_t debounce = BuildDebouncePayload(profile);
    if (debounce != caches_.debounce)
        plan.Add(SettingsFrame(Command::kDebounce, kGroup, {debounce}, &LastSentCaches::debounce, debounce));
    const LightingPayload lighting = BuildLightingPayload(profile);
    if (LightingDiffers(caches_.lighting, lighting)) {
        PlannedFrame frame;
        frame.code = Command::kLighting;
        frame.packetField = Frame::kSinglePacket;
        // The lighting frame carries the whole area although its length byte counts only L bytes.
        frame.lengthByte = lighting[0];
        // The body holds everything after the length byte, whatever L says.
        frame.body.assign(lighting.begin() + 1, lighting.end());
        frame.group = kGroup;
        frame.record = [lighting](LastSentCaches& caches) { RecordLighting(caches.lighting, lighting); };
        plan.Add(std::move(frame));
    }
}

void SettingsDownloader::PlanPower(const ProfileSettings& profile, FramePlan& plan) const
{
    const PowerPayload power = BuildPowerPayload(profile);
    if (power != caches_.power)
        plan.Add(SettingsFrame(Command::kPowerSaving, FrameGroup::PowerSaving, BytesOf(power), &LastSentCaches::power,
                               power));
}

void SettingsDownloader::PlanWake(const ProfileSettings& profile, FramePlan& plan) const
{
    const std::uint8_t wake = BuildWakePayload(profile);
    if (wake != caches_.wake)
        plan.Add(SettingsFrame(Command::kMotionWakeup, FrameGroup::MotionWakeup, {wake}, &LastSentCaches::wake, wake));
}

void SettingsDownloader::Synchronise(const ProfileSettings& profile, std::span<const std::uint16_t> dpiCodes,
                                     LastSentCaches& caches)
{
    caches.buttons = BuildButtonPayload(profile);
    caches.dpi = BuildDpiPayload(profile, dpiCodes);
    caches.dpiColors = BuildDpiColorPayload(profile);
    caches.polling = BuildPollingPayload(profile);
    caches.lift = BuildLiftPayload(profile);
    caches.debounce = BuildDebouncePayload(profile);
    // RecordLighting stores only the counted lighting bytes, the same as a lighting frame's record
    // step would.
    RecordLighting(caches.lighting, BuildLightingPayload(profile));
    caches.power = BuildPowerPayload(profile);
    caches.wake = BuildWakePayload(profile);
}

} // namespace tarvik
