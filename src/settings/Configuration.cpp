/*
 * Holds the seventeen configuration pairs and the rules on their values. Values are kept as text,
 * and the typed getters and setters convert through the number-text helpers at each call, so
 * nothing is stored beside pairs. Defaults come from two tables indexed by position, except the
 * five slot paths, which are built from the data folder. SetDefaults, CompleteWithDefaults and
 * RepairProfileList are the ways to bring a read configuration back to a usable state.
 */
#include "Configuration.h"

#include "textfile/LineParsers.h"
#include "textfile/NumberText.h"
#include "textfile/TextCodec.h"

#include <algorithm>
#include <string_view>

namespace tarvik {
namespace {

constexpr std::u16string_view kDefaultKeys[kConfigurationPairCount] = {
    u"NeedPassword",     u"Sensor",           u"PreST",            u"Mac_ID",
    u"DataChange",       u"CurrentProfile",   u"ProfileShowCount", u"ProfileShowList0",
    u"ProfileShowList1", u"ProfileShowList2", u"ProfileShowList3", u"ProfileShowList4",
    u"ProfileSlot0URL",  u"ProfileSlot1URL",  u"ProfileSlot2URL",  u"ProfileSlot3URL",
    u"ProfileSlot4URL",
};

// Defaults of pairs 0..11; the slot paths depend on the data folder.
constexpr std::u16string_view kDefaultValues[] = {
    u"1", u"0x3325", u"0xCCDA", u"0xFFFFFFFF", u"0x1234", u"0", u"3", u"0", u"1", u"2", u"3", u"4",
};
// Ties the value table to the enum: every position before ProfileSlot0URL has a fixed default, and
// none after it does.
static_assert(std::size(kDefaultValues) == static_cast<std::size_t>(ConfigKey::ProfileSlot0URL));

constexpr int kMinimumShowCount = 1;

ConfigKey ShowListKey(int position)
{
    // Relies on the five show-list keys being consecutive in ConfigKey, so position 3 gives
    // ProfileShowList3; callers keep position in range.
    return static_cast<ConfigKey>(static_cast<std::size_t>(ConfigKey::ProfileShowList0)
                                  + static_cast<std::size_t>(position));
}

ConfigKey SlotUrlKey(int slot)
{
    return static_cast<ConfigKey>(static_cast<std::size_t>(ConfigKey::ProfileSlot0URL) + static_cast<std::size_t>(slot));
}

bool IsSlotNumber(std::int64_t value)
{
    return value >= 0 && value < kProfileSlotCount;
}

// The pair at `position` (0..16) as a new configuration has it.
TextPair DefaultPair(std::size_t position, const std::filesystem::path& dataFolder)
{
    const std::size_t firstSlotUrl = static_cast<std::size_t>(ConfigKey::ProfileSlot0URL);
    // Position 14, for example, is 2 past ProfileSlot0URL (12), so it gets the key ProfileSlot2URL
    // and the default path of slot 2.
    if (position < firstSlotUrl)
        return {std::u16string(kDefaultKeys[position]), std::u16string(kDefaultValues[position])};
    return {std::u16string(kDefaultKeys[position]),
            PathToText(DefaultProfilePath(dataFolder, static_cast<int>(position - firstSlotUrl)))};
}

} // namespace

std::filesystem::path DefaultProfilePath(const std::filesystem::path& dataFolder, int slot)
{
    // The slot number goes into the name in decimal; it is not range-checked here.
    std::string name(kDefaultProfileFilePrefix);
    name += std::to_string(slot);
    name += kProfileFileExtension;
    return dataFolder / kConfigFolderName / name;
}

const std::u16string& Configuration::Value(std::size_t position) const
{
    // A function-local empty string gives out-of-range positions a reference that stays valid
    // after the call.
    static const std::u16string kNoValue;
    return position < pairs.size() ? pairs[position].value : kNoValue;
}

const std::u16string& Configuration::Value(ConfigKey key) const
{
    return Value(static_cast<std::size_t>(key));
}

void Configuration::SetValue(ConfigKey key, std::u16string value)
{
    pairs[static_cast<std::size_t>(key)].value = std::move(value);
}

std::int64_t Configuration::Decimal(ConfigKey key) const
{
    return DecimalValue(Value(key));
}

void Configuration::SetDecimal(ConfigKey key, int value)
{
    SetValue(key, DecimalText(value));
}

std::uint16_t Configuration::HexCode(ConfigKey key) const
{
    // Upper bits are cut off, so a stored 0x13325 reads back as 0x3325.
    return static_cast<std::uint16_t>(HexValue(Value(key)));
}

void Configuration::SetHexCode(ConfigKey key, std::uint16_t code)
{
    SetValue(key, SpacePaddedHex(code));
}

std::int64_t Configuration::ProfileShowList(int position) const
{
    if (position < 0 || position >= kProfileSlotCount)
        return 0;
    return Decimal(ShowListKey(position));
}

void Configuration::SetProfileShowList(int position, int slot)
{
    if (position >= 0 && position < kProfileSlotCount)
        SetDecimal(ShowListKey(position), slot);
}

std::filesystem::path Configuration::SlotPath(int slot, const std::filesystem::path& dataFolder) const
{
    // An empty value (a configuration file with missing lines) means the slot's default file.
    if (IsSlotNumber(slot) && !Value(SlotUrlKey(slot)).empty())
        return TextToPath(Value(SlotUrlKey(slot)));
    // An invalid slot number also lands here and gets a default path built from that number.
    return DefaultProfilePath(dataFolder, slot);
}

void Configuration::SetSlotPath(int slot, const std::filesystem::path& path)
{
    if (IsSlotNumber(slot))
        SetValue(SlotUrlKey(slot), PathToText(path));
}

void Configuration::SetDefaults(const std::filesystem::path& dataFolder)
{
    for (std::size_t position = 0; position < pairs.size(); ++position)
        pairs[position] = DefaultPair(position, dataFolder);
}

bool Configuration::CompleteWithDefaults(const std::filesystem::path& dataFolder)
{
    bool completed = false;
    for (std::size_t position = 0; position < pairs.size(); ++position) {
        // Only an empty key counts as missing; a pair with a key and an empty value is kept.
        if (pairs[position].key.empty()) {
            pairs[position] = DefaultPair(position, dataFolder);
            completed = true;
        }
    }
    return completed;
}

bool Configuration::RepairProfileList()
{
    bool repaired = false;
    // Text that is not a number reads as 0, which is a valid slot, so only numbers outside 0..4
    // are reset.
    if (!IsSlotNumber(Decimal(ConfigKey::CurrentProfile))) {
        SetDecimal(ConfigKey::CurrentProfile, 0);
        repaired = true;
    }

    const std::int64_t count = Decimal(ConfigKey::ProfileShowCount);
    // For example, a count of 0 becomes 1 and 9 becomes 5; a non-number reads as 0 and so becomes
    // 1.
    const std::int64_t clamped = std::clamp<std::int64_t>(count, kMinimumShowCount, kProfileSlotCount);
    if (clamped != count) {
        SetDecimal(ConfigKey::ProfileShowCount, static_cast<int>(clamped));
        repaired = true;
    }

    std::array<int, kProfileSlotCount> list{};
    std::array<bool, kProfileSlotCount> listed{};
    std::size_t filled = 0;
    bool permutation = true;
    // Collects each valid entry not yet seen, in order; any duplicate or out-of-range entry marks
    // the list as broken.
    for (int position = 0; position < kProfileSlotCount; ++position) {
        const std::int64_t slot = ProfileShowList(position);
        if (IsSlotNumber(slot) && !listed[static_cast<std::size_t>(slot)]) {
            listed[static_cast<std::size_t>(slot)] = true;
            list[filled++] = static_cast<int>(slot);
        } else {
            permutation = false;
        }
    }
    if (permutation)
        return repaired;
    // Appends the slots not yet listed in ascending order: entries 1,1,7,3,0 keep 1,3,0 and gain
    // 2,4, giving 1,3,0,2,4.
    for (int slot = 0; slot < kProfileSlotCount; ++slot)
        if (!listed[static_cast<std::size_t>(slot)])
            list[filled++] = slot;
    for (int position = 0; position < kProfileSlotCount; ++position)
        SetProfileShowList(position, list[static_cast<std::size_t>(position)]);
    // True even when only the list changed, since every entry is written again.
    return true;
}

} // namespace tarvik
