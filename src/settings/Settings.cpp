#include "Settings.h"

#include "ConfigurationFile.h"
#include "ProfileDefaults.h"
#include "ProfileFile.h"
#include "SlotPaths.h"
#include "platform/Log.h"
#include "textfile/BadCopy.h"

#include <algorithm>

namespace tarvik {
namespace {

std::uint16_t Complement(std::uint16_t code)
{
    return static_cast<std::uint16_t>(~code);
}

// A file that is not there yet is a first start, not a fault.
void LogRejected(std::string_view what, const std::filesystem::path& path, const ReadResult& result)
{
    const std::string cause = std::string(what) + (result.IsMissing() ? " not found: " : " rejected: ") + path.string();
    if (result.IsMissing())
        LogNote(LogArea::Files, cause);
    else
        LogError(LogArea::Files, cause, result.Problem());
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
    // Read into a blank configuration: the pairs a short file does not reach are then known.
    Configuration read;
    const ReadResult result = ReadConfigurationFile(ConfigurationPath(), read);
    bool rewrite = true;
    if (result) {
        configuration_ = std::move(read);
        // Each repair runs; a file that needed none is not written again.
        rewrite = configuration_.CompleteWithDefaults(dataFolder_);
        rewrite = configuration_.RepairProfileList() || rewrite;
        rewrite = RepairSlotPaths(configuration_, dataFolder_) || rewrite;
    } else {
        // A damaged configuration costs its own settings only: the profiles are still read
        // from the slots' default files below, and only those that fail are reset.
        LogRejected("configuration file", ConfigurationPath(), result);
        // Without a copy of it the damaged file stays as it is; the defaults live in memory.
        rewrite = KeepBadCopy(ConfigurationPath());
        SetDefaultConfiguration();
    }
    if (rewrite)
        (void)WriteConfiguration();
    currentProfile_ = static_cast<int>(configuration_.Decimal(ConfigKey::CurrentProfile));

    // The sensor is known before the profiles load, so a slot that falls back to defaults gets
    // the DPI defaults of the configured sensor.
    sensorCode_ = configuration_.HexCode(ConfigKey::Sensor);
    for (int slot = 0; slot < kProfileSlotCount; ++slot)
        LoadProfile(slot, ProfilePath(slot));
    ApplySensorChange();
    return static_cast<bool>(result);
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
    const bool written = WriteConfigurationFile(ConfigurationPath(), configuration_);
    if (!written)
        LogError(LogArea::Files, "configuration not saved: " + ConfigurationPath().string());
    return written;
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
    const bool written = profile != nullptr && WriteProfileFile(path, *profile);
    if (!written)
        LogError(LogArea::Files, "profile not saved: " + path.string());
    return written;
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
    if (!ProfileStore::IsSlot(slot))
        return false;
    const ReadResult result = ReadProfileInto(slot, path);
    if (result)
        return true;
    LogRejected("profile file", path, result);
    const std::filesystem::path own = ProfilePath(slot);
    // The slot's own file is about to be written over; what could not be read is kept first,
    // and without a copy of it the file stays as it is while the defaults live in memory.
    const bool mayWrite = path != own || KeepBadCopy(own);
    ResetProfileToDefaults(slot, static_cast<unsigned>(slot));
    if (mayWrite)
        (void)SaveProfile(slot, own);
    return false;
}

bool Settings::ImportProfile(int slot, const std::filesystem::path& path)
{
    const ReadResult result = ReadProfileInto(slot, path);
    if (!result)
        LogNote(LogArea::Files, "profile import rejected: " + path.string() + ": " + result.Problem());
    return static_cast<bool>(result);
}

ReadResult Settings::ReadProfileInto(int slot, const std::filesystem::path& path)
{
    ProfileSettings* profile = profiles_.Profile(slot);
    if (profile == nullptr)
        return ReadResult::Stopped("no profile slot " + std::to_string(slot));
    ProfileSettings read = *profile;
    ReadResult result = ReadProfileFile(path, read);
    if (result)
        *profile = std::move(read);
    return result;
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
