#pragma once

#include "device/download/DownloadConstants.h"
#include "macros/MacroKey.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tarvik {

using EncodedMacro = std::array<std::uint8_t, kEncodedMacroSize>;

// The 3-byte device record of one non-delay action followed by `delayMs` (already capped).
[[nodiscard]] std::array<std::uint8_t, kMacroRecordSize> EncodeMacroAction(const MacroAction& action,
                                                                           std::uint32_t delayMs);

// A button's macro in the mouse's format: marker, function type, slot, command count, then one
// record per non-delay action with the delay that follows it attached. Zero-filled after that.
[[nodiscard]] EncodedMacro EncodeMacro(const MacroKey& macro, std::uint8_t slot);

// One macro-data frame: its packet field, length byte and the 26 bytes after them (slot and 25
// bytes of macro data).
struct MacroChunk {
    std::uint8_t packetField;
    std::uint8_t lengthByte;
    std::array<std::uint8_t, 1 + kMacroChunkDataSize> body;
};

// The frames that carry a macro's records: 25 data bytes each, at least one frame.
[[nodiscard]] std::vector<MacroChunk> SplitMacroIntoChunks(const EncodedMacro& encoded, std::uint8_t commandCount,
                                                           std::uint8_t slot);

} // namespace tarvik
