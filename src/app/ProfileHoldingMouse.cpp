#include "app/ProfileHoldingMouse.h"

#include "device/CommandBuilder.h"
#include "device/SensorDpiTable.h"
#include "device/download/ApplyPass.h"
#include "device/download/MacroDownloader.h"
#include "device/download/SettingsDownloader.h"
#include "settings/SettingsStores.h"

namespace tarvik {

namespace {

// Frames built as the program builds them, going straight into what the mouse holds.
class HoldingChannel final : public CommandChannel {
public:
    explicit HoldingChannel(VirtualMouse& mouse) : mouse_(mouse) {}

    bool HasHandle() const override { return true; }
    bool SendCommand(std::uint8_t code, std::uint8_t packetField, std::uint8_t lengthByte,
                     std::span<const std::uint8_t> body) override
    {
        FeatureReport frame = commands_.Build(code, body, packetField);
        frame[Frame::kPayloadLengthAt] = lengthByte;
        mouse_.Hold(frame);
        return true;
    }
    // Nothing is sent, so nothing needs pacing.
    void Pause(int) override {}

private:
    VirtualMouse& mouse_;
    CommandBuilder commands_;
};

} // namespace

std::vector<HidInterfaceInfo> ProfileHoldingMouse::Enumerate()
{
    if (!holdsProfile_) {
        holdsProfile_ = true;
        // Every frame of the profile: caches that match none of its payloads plan all of them.
        const ProfileSettings& profile = TheSettings().CurrentProfile();
        const std::span<const std::uint16_t> dpiCodes = TheSensorDpiTable().DeviceCodes();
        LastSentCaches caches;
        SettingsDownloader::Synchronise(profile, dpiCodes, caches);
        MacroDownloader::Synchronise(profile, caches);
        caches.MarkUnknown();
        FramePlan plan;
        ApplyPass::PlanFrames(profile, dpiCodes, kAllGroups, caches, plan);
        HoldingChannel channel(mouse_);
        plan.SendAll(channel, caches);
    }
    return mouse_.Enumerate();
}

} // namespace tarvik
