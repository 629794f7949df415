#pragma once

#include "SettingsConstants.h"
#include "textfile/TextPair.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace tarvik {

// Positions of the seventeen configuration pairs.
enum class ConfigKey : std::size_t {
    NeedPassword,
    Sensor,
    PreST,
    Mac_ID,
    DataChange,
    CurrentProfile,
    ProfileShowCount,
    ProfileShowList0,
    ProfileShowList1,
    ProfileShowList2,
    ProfileShowList3,
    ProfileShowList4,
    ProfileSlot0URL,
    ProfileSlot1URL,
    ProfileSlot2URL,
    ProfileSlot3URL,
    ProfileSlot4URL,
};

// The slot file used when the configuration names none: <data folder>/config/default<slot>.psf.
[[nodiscard]] std::filesystem::path DefaultProfilePath(const std::filesystem::path& dataFolder, int slot);

// The application configuration: seventeen (key, value) text pairs known by position.
class Configuration {
public:
    std::array<TextPair, kConfigurationPairCount> pairs;

    // Value text of the pair at `position`; empty for a position outside 0..16.
    [[nodiscard]] const std::u16string& Value(std::size_t position) const;
    [[nodiscard]] const std::u16string& Value(ConfigKey key) const;
    void SetValue(ConfigKey key, std::u16string value);

    // The value read as a decimal number (0 for text that is not one).
    [[nodiscard]] std::int64_t Decimal(ConfigKey key) const;
    // Stores "%d".
    void SetDecimal(ConfigKey key, int value);
    // The value read in base 16 ("0x" accepted), truncated to 16 bits.
    [[nodiscard]] std::uint16_t HexCode(ConfigKey key) const;
    // Stores "0x%4X".
    void SetHexCode(ConfigKey key, std::uint16_t code);

    // Entry `position` (0..4) of the profile show list read as a decimal number.
    [[nodiscard]] std::int64_t ProfileShowList(int position) const;
    void SetProfileShowList(int position, int slot);

    // The profile file of `slot`: its ProfileSlot<n>URL value, or the default file when empty.
    [[nodiscard]] std::filesystem::path SlotPath(int slot, const std::filesystem::path& dataFolder) const;
    // Stores `path` as the ProfileSlot<n>URL of `slot` (0..4).
    void SetSlotPath(int slot, const std::filesystem::path& path);

    // Every pair back to its default; the slot files lie below `dataFolder`.
    void SetDefaults(const std::filesystem::path& dataFolder);
    // Gives every pair that has no key (one a short configuration file did not reach) the default
    // key and value of its position, so the configuration is whole again when it is written.
    // Returns whether any pair was completed.
    bool CompleteWithDefaults(const std::filesystem::path& dataFolder);

    // Brings CurrentProfile into 0..4 (else 0), ProfileShowCount into 1..5 (clamped) and the show
    // list to a permutation of 0..4 (the valid entries in their order, then the missing slots).
    // Returns whether anything had to change.
    bool RepairProfileList();
};

} // namespace tarvik
