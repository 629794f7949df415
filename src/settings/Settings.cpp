#include "Settings.h"

#include "ConfigurationFile.h"
#include "ProfileDefaults.h"
#include "ProfileFile.h"

#include <algorithm>

namespace tarvik {
namespace {

std::uint16_t Complement(std::uint16_t code)
{
    return static_cast<std::uint16_t>(~code);
}

} // namespace

Settings::Settings(const UiTextTable& texts)
    : texts_(texts)
{
}

void Settings::Clear()
{
    dataFolder_.clear();
    configuration_ = Configuration{};
    profiles_ = ProfileStore{};
    currentProfile_ = 0;
    sensorCode_ = kDefaultSensorCode;
}

std::filesystem::path Settings::ConfigurationPath() const
{
    return dataFolder_ / kConfigFolderName / kConfigurationFileName;
}

bool Settings::LoadConfiguration(const std::filesystem::path& dataFolder)
{
    dataFolder_ = dataFolder;
    const bool read = ReadConfigurationFile(ConfigurationPath(), configuration_);
    if (!read) {
        SetDefaultConfiguration();
        (void)WriteConfiguration();
        sensorCode_ = configuration_.HexCode(ConfigKey::Sensor);
        for (int slot = 0; slot < kProfileSlotCount; ++slot) {
            ResetProfileToDefaults(slot, static_cast<unsigned>(slot));
            (void)SaveProfile(slot, ProfilePath(slot));
        }
    } else if (configuration_.RepairProfileList()) {
        (void)WriteConfiguration();
    }
    currentProfile_ = static_cast<int>(configuration_.Decimal(ConfigKey::CurrentProfile));

    // The sensor is known before the profiles load, so a slot that falls back to defaults gets
    // the DPI defaults of the configured sensor.
    sensorCode_ = configuration_.HexCode(ConfigKey::Sensor);
    for (int slot = 0; slot < kProfileSlotCount; ++slot)
        LoadProfile(slot, ProfilePath(slot));
    ApplySensorChange();
    return read;
}

bool Settings::SetCurrentProfileSlot(int slot)
{
    if (!ProfileStore::IsSlot(slot))
        return false;
    currentProfile_ = slot;
    return true;
}

int Settings::ProfileShowCount() const
{
    return static_cast<int>(std::clamp<std::int64_t>(configuration_.Decimal(ConfigKey::ProfileShowCount), 1,
                                                      kProfileSlotCount));
}

int Settings::ProfileShowList(int position) const
{
    const std::int64_t slot = configuration_.ProfileShowList(position);
    return slot >= 0 && slot < kProfileSlotCount ? static_cast<int>(slot) : 0;
}

bool Settings::WriteConfiguration() const
{
    return WriteConfigurationFile(ConfigurationPath(), configuration_);
}

bool Settings::SaveConfiguration()
{
    configuration_.SetDecimal(ConfigKey::CurrentProfile, currentProfile_);
    return WriteConfiguration();
}

void Settings::SetDefaultConfiguration()
{
    configuration_.SetDefaults(dataFolder_);
}

void Settings::ApplySensorChange()
{
    if (Complement(configuration_.HexCode(ConfigKey::PreST)) == sensorCode_)
        return;
    configuration_.SetHexCode(ConfigKey::PreST, Complement(sensorCode_));
    (void)SaveConfiguration();
    for (ProfileSettings& profile : profiles_)
        ApplySensorDpiDefaults(profile, sensorCode_);
    (void)SaveAllProfiles();
}

void Settings::ChangeSensor(std::uint16_t code)
{
    configuration_.SetHexCode(ConfigKey::Sensor, code);
    sensorCode_ = code;
    ApplySensorChange();
}

std::filesystem::path Settings::ProfilePath(int slot) const
{
    return configuration_.SlotPath(slot, dataFolder_);
}

bool Settings::SaveProfile(int slot, const std::filesystem::path& path) const
{
    const ProfileSettings* profile = profiles_.Profile(slot);
    return profile != nullptr && WriteProfileFile(path, *profile);
}

bool Settings::SaveAllProfiles() const
{
    bool allSaved = true;
    for (int slot = 0; slot < kProfileSlotCount; ++slot)
        allSaved = SaveProfile(slot, ProfilePath(slot)) && allSaved;
    return allSaved;
}

bool Settings::LoadProfile(int slot, const std::filesystem::path& path)
{
    if (ImportProfile(slot, path))
        return true;
    if (!ProfileStore::IsSlot(slot))
        return false;
    ResetProfileToDefaults(slot, static_cast<unsigned>(slot));
    (void)SaveProfile(slot, ProfilePath(slot));
    return false;
}

bool Settings::ImportProfile(int slot, const std::filesystem::path& path)
{
    ProfileSettings* profile = profiles_.Profile(slot);
    if (profile == nullptr)
        return false;
    ProfileSettings read = *profile;
    if (!ReadProfileFile(path, read))
        return false;
    *profile = std::move(read);
    return true;
}

void Settings::ResetProfileToDefaults(int slot, unsigned nameNumber)
{
    if (ProfileSettings* profile = profiles_.Profile(slot))
        tarvik::ResetProfileToDefaults(*profile, nameNumber, texts_, sensorCode_);
}

std::optional<int> Settings::AddProfile(std::u16string name)
{
    const int count = ProfileShowCount();
    if (count >= kProfileSlotCount || name.empty())
        return std::nullopt;
    const int slot = ProfileShowList(count);
    configuration_.SetDecimal(ConfigKey::ProfileShowCount, count + 1);
    ResetProfileToDefaults(slot, 0);
    SetProfileName(*profiles_.Profile(slot), std::move(name));
    return slot;
}

bool Settings::DeleteProfile(int slot)
{
    const int count = ProfileShowCount();
    if (slot == currentProfile_ || count <= 1)
        return false;
    int position = 0;
    while (position < count && ProfileShowList(position) != slot)
        ++position;
    if (position == count)
        return false;
    for (; position < kProfileSlotCount - 1; ++position)
        configuration_.SetProfileShowList(position, ProfileShowList(position + 1));
    configuration_.SetProfileShowList(kProfileSlotCount - 1, slot);
    configuration_.SetDecimal(ConfigKey::ProfileShowCount, count - 1);
    return true;
}

} // namespace tarvik
