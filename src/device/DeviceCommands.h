#pragma once

#include "device/FeatureReport.h"

#include <optional>

namespace tarvik {

class CommandBuilder;
class DeviceLink;
class UiClock;

// The status query: sends command 0x20 on the command handle, waits 10 ms (the clock's sleep) and
// reads the reply back from the same handle. A reply without data (byte 6 = 0) is asked for once
// more with a new frame. Returns the reply when one carried data; nothing when no handle is open,
// a send or a read failed, or both replies were empty.
[[nodiscard]] std::optional<FeatureReport> QueryStatus(DeviceLink& link, CommandBuilder& commands, UiClock& clock);

// Asks the mouse to restore its factory settings (command 0x0F, argument 0xFF) on the command
// handle, with no pause afterwards. False when no handle is open or the send failed.
[[nodiscard]] bool SendFactoryReset(DeviceLink& link, CommandBuilder& commands);

} // namespace tarvik
