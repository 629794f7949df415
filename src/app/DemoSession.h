#pragma once

#include "app/DemoPaths.h"
#include "app/DesktopMain.h"
#include "app/ProfileHoldingMouse.h"
#include "device/virtual/DemoConsole.h"
#include "device/virtual/FrameLog.h"
#include "device/virtual/VirtualMouse.h"
#include "platform/qt/QtStandardInput.h"

#include <optional>

namespace tarvik {

// The demo runs as a program of its own: a second demo activates the first, never a running
// `tarvik`, and the other way round.
inline constexpr char kDemoInstanceName[] = "tarvik-demo-20210610-Mouse-33XX";
// Environment: another data folder than the demo's default, and a file for the frame log.
inline constexpr char kDemoDataVariable[] = "TARVIK_DEMO_DATA";
inline constexpr char kDemoFrameLogVariable[] = "TARVIK_DEMO_FRAME_LOG";

// Everything the demo adds to the program: its own data folder, the virtual mouse on its cable
// (linked, on battery, holding the current profile), the frame log, and the console that plays
// the mouse from standard input.
class DemoSession final : public DesktopAddition {
public:
    explicit DemoSession(QtPlatform& platform);

private:
    DemoPaths paths_;
    VirtualMouse mouse_;
    ProfileHoldingMouse holdingMouse_;
    std::optional<FrameLog> frameLog_;
    DemoConsole console_;
    QtStandardInput input_;
};

} // namespace tarvik
