#pragma once

#include "device/FeatureReport.h"

namespace tarvik {

// Whether a frame is one the mouse understands: the header (report ID 0x0C, marker 0x01, reserved
// 0x00), a known command code with a payload length it allows, the packet field it expects (0x01,
// 0x00 for the status query, chunk index below chunk count for macro data), the arguments it
// checks (button index, macro slot, factory reset argument), and zeros after the payload.
[[nodiscard]] bool IsWellFormedFrame(const FeatureReport& frame);

} // namespace tarvik
