/*
 * Builds and paints the on-screen display of the DPI level, the DPI and the polling rate.
 * OsdTextsFor turns a profile and a working level ordinal into three texts, using LevelOfOrdinal
 * and the sensor table. SetTexts stores them and repaints, and raises a screen-reader alert only
 * when they differ from the ones shown. OnPaint draws them at fixed design positions scaled to the
 * UI, choosing x by text length and font face. The constructor creates the window shown, topmost
 * and half transparent at the work area's bottom right; the destructor destroys it.
 */
#include "app/COSDDialog.h"

#include "device/DeviceConstants.h"
#include "device/SensorDpiTable.h"
#include "settings/ProfileSettings.h"
#include "settings/SettingsConstants.h"
#include "ui/UiScale.h"

#include <string>

namespace tarvik {

namespace {

constexpr ColorRef kBackground = Rgb(0xA4, 0x49, 0xA4);
constexpr ColorRef kTextColor = 0xFFFFFF;
constexpr int kMaxOrdinal = 7;
constexpr int kLevelCount = 8;

struct TextPlace {
    int x;
    int y;
};

// Where each text starts, design pixels. The DPI figure moves left as it gets longer.
constexpr TextPlace kLevelPlace{58, 20};
constexpr int kDpiTop = 44;
constexpr int kPollingTop = 92;
constexpr int kPollingLeftLong = 50;  // "1000Hz"
constexpr int kPollingLeftShort = 57; // "125Hz" and the like
constexpr std::size_t kLongPollingText = 6;

struct DpiPlaces {
    int fiveDigits;
    int fourDigits;
    int other;
};
constexpr DpiPlaces kDpiPlacesChinese{34, 44, 50};
constexpr DpiPlaces kDpiPlacesLatin{16, 34, 50};

// Both fonts are given a width too: the average character is half as wide as the font is high,
// whatever the face's own proportions.
FontSpec BoldFont(const std::u16string& face) { return {face, Scaled(24), Scaled(12), FontWeight::Bold}; }
FontSpec BigFont(const std::u16string& face) { return {face, Scaled(48), Scaled(24), FontWeight::Normal}; }

// to_string gives only ASCII digits and a minus sign, so widening each char to char16_t is exact.
std::u16string Decimal(int value)
{
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

} // namespace

int LevelOfOrdinal(std::uint8_t levelMask, int ordinal)
{
    // An ordinal out of range gives level 0, as does a mask with too few set bits.
    if (ordinal < 0 || ordinal > kMaxOrdinal)
        return 0;
    int seen = 0;
    // Example: mask 0b00101010 sets levels 1, 3 and 5. Ordinal 1 returns 3, and ordinal 3 finds no
    // fourth bit and returns 0.
    for (int level = 0; level < kLevelCount; ++level) {
        if (levelMask & (1u << level)) {
            if (seen == ordinal)
                return level;
            ++seen;
        }
    }
    return 0;
}

OsdTexts OsdTextsFor(const ProfileSettings& profile, int ordinal, const SensorDpiTable& sensorTable)
{
    const int level = LevelOfOrdinal(profile.DPIOffOnFlagValue, ordinal);
    const std::uint8_t polling = profile.PollingRateValue[0];
    // A polling index past the table shows the table's last name instead of indexing past its end.
    const std::u16string_view pollingName =
        polling < kPollingRateNames.size() ? kPollingRateNames[polling] : kPollingRateNames.back();
    // The shown level is one-based. The DPI is the sensor table's resolution for that level's XY
    // setting.
    return {u"DPI-" + Decimal(level + 1), Decimal(sensorTable.Resolution(profile.XYSetting[std::size_t(level)])),
            std::u16string(pollingName)};
}

COSDDialog::COSDDialog(Platform& platform, const std::u16string& fontFace) : platform_(platform), face_(fontFace)
{
    WindowHost& host = platform_.Host();
    const Rect area = host.WorkArea();
    const int width = Scaled(kDesignWidth);
    const int height = Scaled(kDesignHeight);
    // Anchored so the window's bottom right corner meets the work area's.
    const Rect bottomRight{area.right - width, area.bottom - height, area.right, area.bottom};
    window_ = host.CreateWindow(*this, {WindowKind::OnScreenDisplay, kNoWindow, bottomRight, u""});
    host.SetOpacity(window_, kOpacity);
    host.SetTopmost(window_, true);
    host.Show(window_);
}

COSDDialog::~COSDDialog()
{
    platform_.Host().DestroyWindow(window_);
}

void COSDDialog::SetTexts(const OsdTexts& texts)
{
    // Repaints every time, but the alert goes out only on a real change, so repeating the same
    // values stays silent.
    const bool changed = texts != texts_;
    texts_ = texts;
    platform_.Host().InvalidateAll(window_);
    if (changed)
        platform_.Host().AccessibleChanged(window_, 0, AccessibleChange::Alert);
}

std::vector<AccessibleElement> COSDDialog::AccessibleElements() const
{
    AccessibleElement shown;
    shown.key = 1;
    shown.name = texts_.level + u" " + texts_.dpi + u" " + texts_.polling;
    shown.rect = platform_.Host().ClientRect(window_);
    return {shown};
}

void COSDDialog::OnPaint(Canvas& canvas, const Rect&)
{
    const Rect client{0, 0, canvas.GetSize().width, canvas.GetSize().height};
    canvas.FillRect(client, kBackground);
    constexpr unsigned kAt = TextFormat::Left | TextFormat::SingleLine | TextFormat::NoClip;
    const auto drawAt = [&](const std::u16string& text, int x, int y, const FontSpec& font) {
        canvas.DrawText(text, {Scaled(x), Scaled(y), client.right, client.bottom}, font, kTextColor, kAt);
    };
    drawAt(texts_.level, kLevelPlace.x, kLevelPlace.y, BoldFont(face_));
    // A five-digit DPI starts furthest left. With the Latin offsets, "12000" starts at 16, "1600"
    // at 34 and anything shorter at 50; the Chinese face has its own offsets.
    const DpiPlaces& places = face_ == kChineseFontFace ? kDpiPlacesChinese : kDpiPlacesLatin;
    const std::size_t digits = texts_.dpi.size();
    drawAt(texts_.dpi, digits == 5 ? places.fiveDigits : digits == 4 ? places.fourDigits : places.other, kDpiTop,
           BigFont(face_));
    // Six characters is the long form such as "1000Hz", drawn a little further left than the
    // shorter rates.
    drawAt(texts_.polling, texts_.polling.size() == kLongPollingText ? kPollingLeftLong : kPollingLeftShort,
           kPollingTop, BoldFont(face_));
}

} // namespace tarvik
