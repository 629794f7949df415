#include "app/DesktopMain.h"
#include "device/virtual/VirtualMouse.h"
#include "platform/qt/QtPlatform.h"

#include <memory>

namespace {

constexpr std::uint8_t kDemoSensorId = 0x25;
constexpr std::uint8_t kDemoBattery = 76;

} // namespace

// The program with a virtual mouse on its cable instead of the real one, linked and charged, for
// trying the tool without the hardware.
int main(int argc, char* argv[])
{
    std::unique_ptr<tarvik::VirtualMouse> mouse;
    return tarvik::RunOnDesktop(argc, argv, [&mouse](tarvik::QtPlatform& platform) {
        mouse = std::make_unique<tarvik::VirtualMouse>(platform.host());
        mouse->setSensorId(kDemoSensorId);
        mouse->setBattery(kDemoBattery);
        mouse->plug(tarvik::DeviceIdentity::Cable);
        platform.setHidTransport(*mouse);
    });
}
