/*
 * Plans and records macro-slot contents by encoding each macro button's macro and comparing its
 * first kMacroCompareSize bytes with that slot's cache row. PlanMacros turns a differing encoding
 * into its chunk frames and attaches the cache update to the last chunk only. Synchronise writes
 * the compared bytes straight into the caches. Both visit buttons through the same helper, so the
 * slot and encoding are derived the same way.
 */
#include "device/download/MacroDownloader.h"

#include "buttons/ButtonConstants.h"
#include "device/download/MacroEncoder.h"

#include <algorithm>

namespace tarvik {

namespace {

using CachedMacro = std::array<std::uint8_t, kMacroCompareSize>;

CachedMacro ComparedPart(const EncodedMacro& encoded)
{
    CachedMacro part{};
    // Only the first 512 of the 1024 encoded bytes are kept, so later bytes play no part in
    // deciding whether a macro is resent.
    std::copy_n(encoded.begin(), part.size(), part.begin());
    return part;
}

template <typename Visit>
void ForEachMacroButton(const ProfileSettings& profile, Visit visit)
{
    for (const ButtonAssignment& button : profile.buttons) {
        if (button.Value.type != FunctionType::kMacro)
            continue;
        // The slot is the low nibble of param1 as written by the slot numbering; the high nibble
        // there holds the loop type.
        const std::uint8_t slot = button.Value.param1 & 0x0F;
        visit(button, slot, EncodeMacro(button.MacroKey, slot));
    }
}

} // namespace

void MacroDownloader::PlanMacros(const ProfileSettings& profile, FramePlan& plan) const
{
    std::array<bool, kMacroSlotCount> planned{};
    ForEachMacroButton(profile, [&](const ButtonAssignment& button, std::uint8_t slot, const EncodedMacro& encoded) {
        const CachedMacro part = ComparedPart(encoded);
        // The planned flag keeps a macro shared by several buttons to one set of chunks; the first
        // such button in order supplies the command count.
        if (planned[slot] || part == caches_.macros[slot])
            return;
        planned[slot] = true;
        const std::vector<MacroChunk> chunks = SplitMacroIntoChunks(encoded, button.MacroKey.MacroCommandActionNum, slot);
        for (std::size_t k = 0; k < chunks.size(); ++k) {
            PlannedFrame frame;
            frame.code = Command::kMacroData;
            frame.packetField = chunks[k].packetField;
            frame.lengthByte = chunks[k].lengthByte;
            frame.body.assign(chunks[k].body.begin(), chunks[k].body.end());
            frame.group = FrameGroup::Macro;
            frame.macroSlot = slot;
            if (k + 1 == chunks.size())
                frame.record = [slot, part](LastSentCaches& caches) { caches.macros[slot] = part; };
            plan.Add(std::move(frame));
        }
    });
}

void MacroDownloader::Synchronise(const ProfileSettings& profile, LastSentCaches& caches)
{
    ForEachMacroButton(profile, [&caches](const ButtonAssignment&, std::uint8_t slot, const EncodedMacro& encoded) {
        caches.macros[slot] = ComparedPart(encoded);
    });
}

} // namespace tarvik
