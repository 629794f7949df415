#include "ConfigurationFile.h"
#include "FuzzInputFile.h"
#include "SlotPaths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tarvik::Configuration configuration;
    if (!tarvik::ReadConfigurationFile(tarvik::fuzz::InputFile(data, size), configuration))
        return 0;
    configuration.RepairProfileList();
    // After the repair no value may lead anywhere outside the five slots.
    const auto current = configuration.Decimal(tarvik::ConfigKey::CurrentProfile);
    const auto count = configuration.Decimal(tarvik::ConfigKey::ProfileShowCount);
    if (current < 0 || current >= tarvik::kProfileSlotCount || count < 1 || count > tarvik::kProfileSlotCount)
        __builtin_trap();
    int seen = 0;
    for (int position = 0; position < tarvik::kProfileSlotCount; ++position) {
        const auto slot = configuration.ProfileShowList(position);
        if (slot < 0 || slot >= tarvik::kProfileSlotCount || (seen & (1 << slot)) != 0)
            __builtin_trap();
        seen |= 1 << slot;
    }
    // Whatever the file says, a slot's file is its own one in the config folder.
    const std::filesystem::path dataFolder = "/data";
    tarvik::RepairSlotPaths(configuration, dataFolder);
    for (int slot = 0; slot < tarvik::kProfileSlotCount; ++slot)
        if (configuration.SlotPath(slot, dataFolder) != tarvik::DefaultProfilePath(dataFolder, slot))
            __builtin_trap();
    return 0;
}
