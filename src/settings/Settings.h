#pragma once

#include "Configuration.h"
#include "ProfileStore.h"
#include "ReadResult.h"
#include "UiTextTable.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tarvik {

// The user's settings for the whole run: the configuration, the five profiles, the current profile
// and the sensor model, with the files they live in below one data folder. Every file is written by
// atomic replacement; a write that fails leaves the old file and is reported by a false result.
class Settings {
public:
    // Default profile, button and lighting names are taken from `texts` when profiles are reset.
    explicit Settings(const UiTextTable& texts);

    // Back to the state before start-up: no data folder, empty configuration, blank profiles.
    void Clear();

    // Start-up: reads <dataFolder>/config/config.ini, loads the five profiles, and reapplies the
    // DPI defaults if the sensor model changed since they were last applied. The config folder must
    // exist. A configuration that cannot be read is kept as config.ini.bad and replaced by the
    // default one; the profiles are then read from the slots' default files. A short one is
    // completed with default pairs, a broken current profile or profile list is repaired, and a
    // slot path that names no file of the config folder is replaced by the slot's default file;
    // any of these rewrites the configuration. Only a profile whose file cannot be read is reset
    // (see LoadProfile). True when config.ini was read without fault.
    bool LoadConfiguration(const std::filesystem::path& dataFolder);

    [[nodiscard]] const std::filesystem::path& DataFolder() const { return dataFolder_; }
    [[nodiscard]] std::filesystem::path ConfigurationPath() const;

    [[nodiscard]] Configuration& Config() { return configuration_; }
    [[nodiscard]] const Configuration& Config() const { return configuration_; }
    [[nodiscard]] ProfileStore& Profiles() { return profiles_; }
    [[nodiscard]] const ProfileStore& Profiles() const { return profiles_; }

    // The slot being edited and shown, always 0..4.
    [[nodiscard]] int CurrentProfileSlot() const { return currentProfile_; }
    [[nodiscard]] ProfileSettings& CurrentProfile() { return *profiles_.Profile(currentProfile_); }
    // False (nothing changes) for a slot outside 0..4.
    [[nodiscard]] bool SetCurrentProfileSlot(int slot);

    // How many profiles are in use (1..5) and the slot shown at list position 0..4.
    [[nodiscard]] int ProfileShowCount() const;
    [[nodiscard]] int ProfileShowList(int position) const;

    [[nodiscard]] std::uint16_t SensorCode() const { return sensorCode_; }

    // Writes the seventeen pairs as they are.
    [[nodiscard]] bool WriteConfiguration() const;
    // Stores the current profile slot into CurrentProfile, then writes the configuration.
    [[nodiscard]] bool SaveConfiguration();
    // Sets the seventeen pairs to their defaults for the data folder.
    void SetDefaultConfiguration();

    // If PreST is not the complement of the sensor code: records it, saves the configuration,
    // resets the DPI group of all five profiles and saves them.
    void ApplySensorChange();
    // The mouse reported sensor model `code`: stores it as Sensor, then ApplySensorChange.
    void ChangeSensor(std::uint16_t code);

    // The file of `slot` (its ProfileSlot<n>URL, or config/default<n>.psf when that is empty).
    [[nodiscard]] std::filesystem::path ProfilePath(int slot) const;
    [[nodiscard]] bool SaveProfile(int slot, const std::filesystem::path& path) const;
    // Saves every slot to its own file; false if any of them failed.
    [[nodiscard]] bool SaveAllProfiles() const;
    // Reads `path` into `slot`. On failure the slot is reset to defaults, its own file is
    // rewritten (kept first as <name>.bad when it is the file that failed), and the result is
    // false. Used at start-up for the slot's own file.
    bool LoadProfile(int slot, const std::filesystem::path& path);
    // Reads a user-chosen file into `slot`. On failure nothing changes, in memory or on disk, and
    // the result is false (tell the user with UI text 157). On success the caller saves the
    // configuration and all profiles.
    [[nodiscard]] bool ImportProfile(int slot, const std::filesystem::path& path);

    void ResetProfileToDefaults(int slot, unsigned nameNumber);

    // Adds a profile in the first free slot of the show list, reset to defaults and named `name`.
    // Returns the slot, or nothing when all five are in use or the name is empty.
    [[nodiscard]] std::optional<int> AddProfile(std::u16string name);
    // Takes `slot` out of the show list, keeping the order of the others; its settings stay. False
    // for the current profile, a slot not in use, or the last profile in use.
    [[nodiscard]] bool DeleteProfile(int slot);
    // Callers save the configuration and all profiles after adding, deleting or renaming.

private:
    // Reads `path` into `slot`; the slot changes only when the whole file was read.
    ReadResult ReadProfileInto(int slot, const std::filesystem::path& path);

    const UiTextTable& texts_;
    std::filesystem::path dataFolder_;
    Configuration configuration_;
    ProfileStore profiles_;
    int currentProfile_ = 0;
    std::uint16_t sensorCode_ = kDefaultSensorCode;
};

} // namespace tarvik
