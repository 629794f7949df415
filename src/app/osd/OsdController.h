#pragma once

#include <memory>

namespace tarvik {

class CDlgBase;
class COSDDialog;
class DpiLevels;
class SensorDpiTable;
class Settings;

// The on-screen display of a DPI or polling-rate change made with the mouse's own buttons: shown
// for a few ticks of its countdown, or told as a desktop notification where the program cannot
// place its windows.
class OsdController {
public:
    // window: the host of the countdown timer and the source of the display's font.
    OsdController(CDlgBase& window, Settings& settings, const SensorDpiTable& table, const DpiLevels& dpi);
    ~OsdController();
    OsdController(const OsdController&) = delete;
    OsdController& operator=(const OsdController&) = delete;

    // Shows the current profile's working level, its DPI and the polling rate; a display already
    // showing takes the new texts and starts its countdown again.
    void Show();
    // The countdown's tick; false for any other timer.
    bool OnTimer(int timerId);
    // The display while it shows.
    const COSDDialog* Display() const { return osd_.get(); }
    void Close();

private:
    CDlgBase& window_;
    Settings& settings_;
    const SensorDpiTable& table_;
    const DpiLevels& dpi_;
    std::unique_ptr<COSDDialog> osd_;
    int countdown_ = 0;
};

} // namespace tarvik
