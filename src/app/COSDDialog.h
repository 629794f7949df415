#pragma once

#include "platform/Platform.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvik {

class SensorDpiTable;
struct ProfileSettings;

// What the on-screen display says: the DPI level, its DPI and the polling rate.
struct OsdTexts {
    std::u16string level;   // "DPI-3"
    std::u16string dpi;     // "1600"
    std::u16string polling; // "1000Hz"
    friend bool operator==(const OsdTexts&, const OsdTexts&) = default;
};

// The small half-transparent display at the bottom right of the screen that shows a DPI or
// polling-rate change made with the mouse's own buttons. It never takes focus or input.
class COSDDialog final : public WindowHandler {
public:
    static constexpr int kDesignWidth = 180;
    static constexpr int kDesignHeight = 140;
    static constexpr std::uint8_t kOpacity = 128;

    COSDDialog(Platform& platform, const std::u16string& fontFace);
    ~COSDDialog() override;
    COSDDialog(const COSDDialog&) = delete;
    COSDDialog& operator=(const COSDDialog&) = delete;

    void SetTexts(const OsdTexts& texts);
    const OsdTexts& Texts() const { return texts_; }
    WindowId Window() const { return window_; }

    void OnPaint(Canvas& canvas, const Rect& dirty) override;
    // What it shows, as one text a screen reader reads out when it changes.
    std::vector<AccessibleElement> AccessibleElements() const override;

private:
    Platform& platform_;
    std::u16string face_;
    WindowId window_ = kNoWindow;
    OsdTexts texts_;
};

// The DPI level (0..7) of the working ordinal: the (ordinal + 1)-th set bit of the level mask,
// level 0 when there is none.
int LevelOfOrdinal(std::uint8_t levelMask, int ordinal);

// What the display shows for the profile at the working DPI level ordinal.
OsdTexts OsdTextsFor(const ProfileSettings& profile, int ordinal, const SensorDpiTable& sensorTable);

} // namespace tarvik
