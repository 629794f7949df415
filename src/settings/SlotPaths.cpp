#include "SlotPaths.h"

#include "SettingsConstants.h"
#include "TextCodec.h"
#include "platform/Log.h"

#include <array>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace tarvik {
namespace {

namespace fs = std::filesystem;

// Why `path` may not be slot `slot`'s file; nothing when it may.
std::optional<std::string> Objection(const fs::path& path, int slot, const fs::path& dataFolder,
                                     const std::array<fs::path, kProfileSlotCount>& accepted)
{
    if (!path.is_absolute())
        return "not an absolute path";
    const fs::path normal = path.lexically_normal();
    if (normal.parent_path() != (dataFolder / kConfigFolderName).lexically_normal())
        return "not in the config folder";
    const std::string name = normal.filename().string();
    if (name.empty() || name.front() == '.' || normal.extension() != kProfileFileExtension)
        return "not a profile file name";
    for (int other = 0; other < kProfileSlotCount; ++other) {
        if (other == slot)
            continue;
        if (normal == DefaultProfilePath(dataFolder, other).lexically_normal()
            || normal == accepted[static_cast<std::size_t>(other)])
            return "the file of another slot";
    }
    struct stat info {};
    if (::lstat(normal.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return "not a regular file";
    return std::nullopt;
}

} // namespace

bool RepairSlotPaths(Configuration& configuration, const fs::path& dataFolder)
{
    std::array<fs::path, kProfileSlotCount> accepted;
    bool replaced = false;
    for (int slot = 0; slot < kProfileSlotCount; ++slot) {
        const fs::path fallback = DefaultProfilePath(dataFolder, slot);
        const std::size_t position = static_cast<std::size_t>(ConfigKey::ProfileSlot0URL) + static_cast<std::size_t>(slot);
        const fs::path path = TextToPath(configuration.Value(position));
        fs::path chosen = path.lexically_normal();
        // The default file is the slot's own, whatever lies there.
        if (chosen != fallback.lexically_normal()) {
            if (const std::optional<std::string> objection = Objection(path, slot, dataFolder, accepted)) {
                logError(LogArea::Files, "profile slot " + std::to_string(slot) + " path replaced by the default",
                         *objection);
                configuration.SetSlotPath(slot, fallback);
                chosen = fallback.lexically_normal();
                replaced = true;
            }
        }
        accepted[static_cast<std::size_t>(slot)] = chosen;
    }
    return replaced;
}

} // namespace tarvik
