/*
 * Sets up the demo before the program starts. The platform is switched to the demo's folders, a
 * frame log is opened when one is asked for, and a virtual mouse with fixed sensor and battery
 * values is plugged in on its cable. The platform is then given the profile-holding wrapper as its
 * HID transport.
 */
#include "app/DemoSession.h"

#include "platform/qt/QtPlatform.h"

#include <cstdio>
#include <cstdlib>

namespace tarvik {

namespace {

constexpr std::uint8_t kDemoSensorId = 0x25;
constexpr std::uint8_t kDemoBattery = 76;

void ReportToTerminal(const std::string& line) { std::fprintf(stderr, "tarvik-demo: %s\n", line.c_str()); }

} // namespace

DemoSession::DemoSession(QtPlatform& platform)
    : paths_(platform.GetPaths(), DemoDataFolder(platform.GetPaths(), std::getenv(kDemoDataVariable)))
    , mouse_(platform.Host())
    , holdingMouse_(mouse_)
    , console_(mouse_, ReportToTerminal)
    , input_([this](std::string_view input) { console_.Feed(input); })
{
    platform.SetPaths(paths_);
    // The frame hook is set only when the log file opened. A failure is reported on standard error
    // and the demo runs without a log.
    if (const char* file = std::getenv(kDemoFrameLogVariable); file && *file) {
        frameLog_ = FrameLog::Open(file, platform.Host().Now());
        if (frameLog_)
            mouse_.SetFrameHook([this](const ReceivedFrame& frame) { frameLog_->Write(frame); });
        else
            ReportToTerminal(std::string("cannot write the frame log ") + file);
    }
    mouse_.SetSensorId(kDemoSensorId);
    mouse_.SetBattery(kDemoBattery);
    mouse_.Plug(DeviceIdentity::Cable);
    // The mouse is already plugged in when the platform gets the transport.
    platform.SetHidTransport(holdingMouse_);
}

} // namespace tarvik
