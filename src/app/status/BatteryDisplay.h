#pragma once

namespace tarvik {

class CDlgBase;
class DeviceStatus;

// The battery panel of the main window: the gauge, which steps through while the mouse charges,
// and the percentage beside it.
class BatteryDisplay {
public:
    // window: the gauge and the percentage text it drives.
    BatteryDisplay(CDlgBase& window, const DeviceStatus& status);

    // Shows what the last status reply said; a tick while charging moves the gauge one step.
    void Update();

private:
    CDlgBase& window_;
    const DeviceStatus& status_;
    int chargeStep_ = 0;
};

} // namespace tarvik
