#include "device/download/MacroDownloader.h"

#include "buttons/ButtonConstants.h"
#include "device/download/MacroEncoder.h"

#include <algorithm>

namespace tarvik {

void MacroDownloader::DownloadMacros(const ProfileSettings& profile, bool send)
{
    for (const ButtonAssignment& button : profile.buttons) {
        if (button.Value.type != FunctionType::kMacro)
            continue;
        const std::uint8_t slot = button.Value.param1 & 0x0F;
        const EncodedMacro encoded = EncodeMacro(button.MacroKey, slot);
        auto& cached = caches_.macros[slot];
        const bool changed = !std::equal(cached.begin(), cached.end(), encoded.begin());
        std::copy_n(encoded.begin(), cached.size(), cached.begin());
        if (!send)
            continue;
        if (changed) {
            for (const MacroChunk& chunk : SplitMacroIntoChunks(encoded, button.MacroKey.MacroCommandActionNum, slot)) {
                channel_.SendCommand(Command::kMacroData, chunk.packetField, chunk.lengthByte, chunk.body);
                channel_.Pause(Pacing::kAfterCommandMs);
            }
        }
        channel_.Pause(Pacing::kAfterCommandMs);
    }
}

} // namespace tarvik
