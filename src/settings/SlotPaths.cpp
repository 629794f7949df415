#include "SlotPaths.h"

#include "SettingsConstants.h"
#include "platform/Log.h"
#include "textfile/TextCodec.h"

#include <string>

namespace tarvik {

bool RepairSlotPaths(Configuration& configuration, const std::filesystem::path& dataFolder)
{
    bool replaced = false;
    for (int slot = 0; slot < kProfileSlotCount; ++slot) {
        const std::size_t position = static_cast<std::size_t>(ConfigKey::ProfileSlot0URL) + static_cast<std::size_t>(slot);
        const std::filesystem::path own = DefaultProfilePath(dataFolder, slot);
        // Compared as text: no spelling that the kernel might read otherwise (a NUL that cuts the
        // path, ".." after a linked folder) can stand for the slot's file.
        const std::u16string& value = configuration.Value(position);
        if (value == PathToText(own))
            continue;
        LogError(LogArea::Files, "profile slot " + std::to_string(slot) + " path replaced by the slot's own file");
        configuration.SetSlotPath(slot, own);
        replaced = true;
    }
    return replaced;
}

} // namespace tarvik
