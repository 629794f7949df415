#include "app/ProfileHoldingMouse.h"

#include "device/CommandBuilder.h"
#include "device/SensorDpiTable.h"
#include "device/download/CommandChannel.h"
#include "device/download/LastSentCaches.h"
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
    void SendCommand(std::uint8_t code, std::uint8_t packetField, std::uint8_t lengthByte,
                     std::span<const std::uint8_t> body) override
    {
        FeatureReport frame = commands_.Build(code, body, packetField);
        frame[Frame::kPayloadLengthAt] = lengthByte;
        mouse_.hold(frame);
    }
    // Nothing is sent, so nothing needs pacing.
    void Pause(int) override {}

private:
    VirtualMouse& mouse_;
    CommandBuilder commands_;
};

} // namespace

std::vector<HidInterfaceInfo> ProfileHoldingMouse::enumerate()
{
    if (!holdsProfile_) {
        holdsProfile_ = true;
        HoldingChannel channel(mouse_);
        LastSentCaches caches;
        const ProfileSettings& profile = TheSettings().CurrentProfile();
        SettingsDownloader(channel, caches).SendEverything(profile, TheSensorDpiTable().DeviceCodes());
        MacroDownloader(channel, caches).DownloadMacros(profile, true);
    }
    return mouse_.enumerate();
}

} // namespace tarvik
