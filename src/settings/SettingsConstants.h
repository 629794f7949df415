#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarvik {

// Store shape.
inline constexpr int kProfileSlotCount = 5;
inline constexpr std::size_t kGeneralEntryCount = 20;
inline constexpr std::size_t kButtonCount = 8;
inline constexpr std::size_t kLightingModeCount = 10;
inline constexpr std::size_t kColorSlotCount = 10;
inline constexpr std::size_t kDpiLevelCount = 8;
inline constexpr std::size_t kConfigurationPairCount = 17;
inline constexpr int kUiTextCount = 500;

// File and folder names below the data folder.
inline constexpr std::string_view kConfigFolderName = "config";
inline constexpr std::string_view kConfigurationFileName = "config.ini";
inline constexpr std::string_view kLanguageSelectionFileName = "LanSetting.ini";
inline constexpr std::string_view kEnglishLanguageFileName = "Lan_EN.txt";
inline constexpr std::string_view kChineseLanguageFileName = "Lan.txt";
inline constexpr std::string_view kSpanishLanguageFileName = "Lan_Sp.txt";
inline constexpr std::string_view kDefaultProfileFilePrefix = "default";
inline constexpr std::string_view kProfileFileExtension = ".psf";

// Section headers (the whole first line of a file).
inline constexpr std::u16string_view kSettingHeader = u"[Setting]";
inline constexpr std::u16string_view kLanguageSelectionHeader = u"[ChangeLanguage]";

// Language codes of the selection file.
inline constexpr std::u16string_view kEnglishLanguageCode = u"EN";
inline constexpr std::u16string_view kChineseLanguageCode = u"CN";
// Any other code selects the Spanish file; this is the one the program writes.
inline constexpr std::u16string_view kSpanishLanguageCode = u"SP";
// The key of the selection file's second line.
inline constexpr std::u16string_view kLanguageSelectionKey = u"Language";

// UI text numbers the settings store itself uses.
namespace TextId {
inline constexpr int kLanguageName = 0;
inline constexpr int kFirstProfileName = 85; // 85..89: default names of slots 0..4
inline constexpr int kFirstLightingMode = 100;
inline constexpr int kNotAValidProfile = 157;
inline constexpr int kHidrawPermissionDenied = 158;
} // namespace TextId

// The UI font: the Chinese language file selects a Chinese face and a smaller height.
inline constexpr std::u16string_view kChineseLanguageName = u"中文";
inline constexpr std::u16string_view kChineseFontFace = u"宋体";
inline constexpr int kChineseFontHeight = 12;
inline constexpr int kChineseFontCharset = 134;
inline constexpr std::u16string_view kLatinFontFace = u"Tahoma";
inline constexpr int kLatinFontHeight = 16;
inline constexpr int kLatinFontCharset = 1;

// Sensor bookkeeping: the default sensor and the 16-bit complement kept beside it.
inline constexpr std::uint16_t kDefaultSensorCode = 0x3325;

} // namespace tarvik
