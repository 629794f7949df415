/*
 * Converts a macro's actions into the mouse's macro encoding and splits that encoding into
 * macro-data frames. Each non-delay action becomes a 3-byte record whose kind follows from the HID
 * usage range of its action code. A delay action that directly follows is folded into the record's
 * 12-bit delay field, and delay actions produce no record of their own. SplitMacroIntoChunks
 * slices the bytes after the 4-byte header into 25-byte chunks, each tagged with the slot, its
 * index and the chunk count.
 */
#include "device/download/MacroEncoder.h"

#include "buttons/ButtonConstants.h"
#include "device/download/HidUsageTable.h"

#include <algorithm>

namespace tarvik {

namespace {

// Record kinds, by the usage range of the action.
namespace Kind {
inline constexpr std::uint8_t Other = 0;
inline constexpr std::uint8_t MouseButton = 1;
inline constexpr std::uint8_t Modifier = 2;
inline constexpr std::uint8_t Key = 3;
inline constexpr std::uint8_t MoveX = 4;
inline constexpr std::uint8_t MoveY = 5;
inline constexpr std::uint8_t Wheel = 6;
} // namespace Kind

constexpr std::uint8_t kReleaseBit = 0x80;
constexpr std::uint8_t kFirstModifierUsage = 0xE0;
constexpr std::uint8_t kLastModifierUsage = 0xE7;
constexpr std::uint8_t kFirstMouseButtonUsage = 0xF0;
constexpr std::uint8_t kLastMouseButtonUsage = 0xF4;
constexpr std::uint8_t kMoveXUsage = 0xF5;
constexpr std::uint8_t kMoveYUsage = 0xF6;
constexpr std::uint8_t kWheelUsage = 0xF7;

bool IsDelay(const MacroAction& action) { return action.bytes[0] == kDelayActionCode; }

std::uint32_t DelayOf(const MacroAction& action)
{
    // The delay is a big-endian 24-bit value in bytes 1..3; for example, 00 01 F4 gives 500 ms.
    return std::uint32_t(action.bytes[1]) << 16 | std::uint32_t(action.bytes[2]) << 8 | action.bytes[3];
}

struct KindAndCode {
    std::uint8_t kind;
    std::uint8_t code;
};

KindAndCode Classify(const MacroAction& action)
{
    const std::uint8_t usage = HidUsageOf(action.bytes[0]);
    // Modifiers and mouse buttons are sent as a bit mask from the usage's low three bits: usage
    // 0xE1 gives 0x02, and 0xF2 gives 0x04.
    const std::uint8_t bit = std::uint8_t(1u << (usage & 7));
    if (usage < kFirstModifierUsage)
        return {Kind::Key, usage};
    if (usage <= kLastModifierUsage)
        return {Kind::Modifier, bit};
    if (usage >= kFirstMouseButtonUsage && usage <= kLastMouseButtonUsage)
        return {Kind::MouseButton, bit};
    // Movement and wheel records carry the action's fourth byte as their code instead of the
    // usage.
    if (usage == kMoveXUsage)
        return {Kind::MoveX, action.bytes[3]};
    if (usage == kMoveYUsage)
        return {Kind::MoveY, action.bytes[3]};
    if (usage == kWheelUsage)
        return {Kind::Wheel, action.bytes[3]};
    return {Kind::Other, usage};
}

} // namespace

std::array<std::uint8_t, kMacroRecordSize> EncodeMacroAction(const MacroAction& action, std::uint32_t delayMs)
{
    const KindAndCode kc = Classify(action);
    // Byte 0 packs the release flag (bit 7 of the action's second byte), the kind in bits 4..6 and
    // the delay's top four bits; byte 1 holds the delay's low byte. For example, a key with a 300
    // ms (0x12C) delay gives 0x31, 0x2C, then the usage.
    return {std::uint8_t((action.bytes[1] & kReleaseBit) | (kc.kind << 4) | ((delayMs >> 8) & 0x0F)),
            std::uint8_t(delayMs & 0xFF), kc.code};
}

EncodedMacro EncodeMacro(const MacroKey& macro, std::uint8_t slot)
{
    EncodedMacro encoded{};
    encoded[0] = kMacroEncodingMarker;
    encoded[1] = FunctionType::kMacro;
    encoded[2] = slot;
    // The header's count is MacroCommandActionNum, not the number of records written, and the
    // splitter sizes its data from that same count.
    encoded[3] = macro.MacroCommandActionNum;
    std::size_t at = kMacroHeaderSize;
    const std::size_t count = macro.MacroActionNum();
    // Records stop once another would not fit in the 1024-byte encoding, so any further actions
    // are dropped.
    for (std::size_t j = 0; j < count && at + kMacroRecordSize <= encoded.size(); ++j) {
        const MacroAction action = macro.Action(j);
        if (IsDelay(action))
            continue;
        std::uint32_t delay = 0;
        // Only a delay directly after the action is attached, capped at 0xFFF (4095 ms) because a
        // record has 12 delay bits.
        if (j + 1 < count && IsDelay(macro.Action(j + 1)))
            delay = std::min(DelayOf(macro.Action(j + 1)), kMaxEncodedDelayMs);
        const auto record = EncodeMacroAction(action, delay);
        std::copy(record.begin(), record.end(), encoded.begin() + std::ptrdiff_t(at));
        at += kMacroRecordSize;
    }
    return encoded;
}

std::vector<MacroChunk> SplitMacroIntoChunks(const EncodedMacro& encoded, std::uint8_t commandCount,
                                             std::uint8_t slot)
{
    // The data size comes from the command count; for example, 10 commands give 30 bytes and so
    // two chunks, and a count of zero still yields one chunk.
    const std::size_t dataBytes = kMacroRecordSize * commandCount;
    const std::size_t chunkCount = std::max<std::size_t>(1, (dataBytes + kMacroChunkDataSize - 1) / kMacroChunkDataSize);
    std::vector<MacroChunk> chunks;
    chunks.reserve(chunkCount);
    std::size_t remaining = dataBytes;
    for (std::size_t k = 0; k < chunkCount; ++k) {
        MacroChunk chunk{};
        // The chunk index goes in the high nibble and the chunk count in the low one; for example,
        // the second of two chunks gives 0x12.
        chunk.packetField = std::uint8_t(((k << 4) | (chunkCount & 0x0F)) & 0xFF);
        // The length byte counts the chunk's data plus its slot byte. For 30 bytes the first chunk
        // gives 26 and the second gives 6.
        chunk.lengthByte = std::uint8_t(remaining > kMacroChunkDataSize ? kMacroChunkDataSize + 1 : remaining + 1);
        if (remaining > kMacroChunkDataSize)
            remaining -= kMacroChunkDataSize;
        chunk.body[0] = slot;
        const std::size_t from = kMacroHeaderSize + kMacroChunkDataSize * k;
        // Chunk k reads from offset 4 + 25·k, just past the header, and the bound keeps every read
        // inside the encoding.
        for (std::size_t i = 0; i < kMacroChunkDataSize && from + i < encoded.size(); ++i)
            chunk.body[1 + i] = encoded[from + i];
        chunks.push_back(chunk);
    }
    return chunks;
}

} // namespace tarvik
