/*
 * Turns one ProfileSettings into the text of a profile file and parses that text back, with one
 * writer and one reader for each group of fields, called in the same order. Writing builds the
 * whole text in a ProfileText buffer first and only then opens the file. Reading gets lines one at
 * a time from ProfileLines and maps them to fields by position alone: except for the general
 * entries, the key before '=' is never compared. All numbers are fixed-width hex fields found by
 * character offset after the '=', so any change to the writer's layout must be mirrored in the
 * matching reader.
 */
#include "ProfileFile.h"

#include "textfile/CStdioFileEx.h"
#include "textfile/LineParsers.h"
#include "textfile/NumberText.h"

#include <algorithm>
#include <string>

namespace tarvik {
namespace {

// Each macro action slot takes eight hex characters in the AllAction value. ReadButton rejects any
// value whose length differs, and that check keeps every slot offset inside the line.
constexpr std::size_t kActionTextLength = kMacroActionSlots * 8;
// One byte is written as two hex digits. This is also the default field width of
// ProfileLines::Hex.
constexpr std::size_t kByteDigits = 2;
constexpr std::size_t kPerModeStride = 3;   // "XX|"
constexpr std::size_t kColorStride = 7;    // "RRGGBB|"
// Both separators are a single character, so every value in a separated row takes the same width
// plus one. That is what lets the reader find values by multiplying a stride.
constexpr char16_t kValueSeparator = u'|';
constexpr char16_t kModeSeparator = u';';

// ---- writing ---------------------------------------------------------------------------------

class ProfileText {
public:
    // Holds the whole file text. Nothing is written to disk until WriteProfileFile has finished
    // formatting every group.
    std::u16string text;

    void Line(std::u16string_view key, std::u16string_view value)
    {
        text += key;
        text += u'=';
        text += value;
        text += u'\n';
    }
    void Key(std::u16string_view key)
    {
        text += key;
        text += u'=';
    }
    // Builds a numbered key, for example ("\tKey", 3, "Value") appends "\tKey3Value=".
    void Key(std::u16string_view prefix, std::int64_t number, std::u16string_view suffix)
    {
        text += prefix;
        AppendDecimal(text, number);
        text += suffix;
        text += u'=';
    }
    void Hex(std::uint32_t value, int digits) { AppendHex(text, value, digits); }
    void Color(ColorRef color) { AppendColor(text, color); }
    // Writes the three bytes as six digits with no separator, for example {0x01, 0x0A, 0xFF}
    // becomes "010AFF". The reader takes them back at offsets 0, 2 and 4.
    void Bytes(const ThreeBytes& bytes)
    {
        for (std::uint8_t byte : bytes)
            Hex(byte, 2);
    }
    void Decimal(std::int64_t value) { AppendDecimal(text, value); }
    void End() { text += u'\n'; }

    // Writes "XX|XX|…|XX" with no trailing separator, so mode m starts at offset 3·m. For example,
    // mode 2 starts at offset 6.
    void PerModeLine(std::u16string_view key, const PerMode& values)
    {
        Key(key);
        for (std::size_t mode = 0; mode < values.size(); ++mode) {
            Hex(values[mode], 2);
            if (mode + 1 < values.size())
                text += kValueSeparator;
        }
        End();
    }

    // Flattens the mode rows. Every slot is followed by '|', or by ';' when it is the last slot of
    // its mode, so the line ends in ';'. Item k = mode·slots + slot therefore starts at k·stride,
    // where the stride is the value width plus one.
    template <typename Row, typename WriteValue>
    void ModeRowsLine(std::u16string_view key, const std::array<Row, kLightingModeCount>& rows, WriteValue write)
    {
        Key(key);
        for (const Row& row : rows)
            for (std::size_t slot = 0; slot < row.size(); ++slot) {
                write(row[slot]);
                text += slot + 1 < row.size() ? kValueSeparator : kModeSeparator;
            }
        End();
    }
};

// The order of these lines must match ReadDpiGroup. XYSetting keys are numbered from 1 but
// DPILevelIndication keys from 0. The reader ignores key text, so this numbering only affects how
// the file reads to a person.
void WriteDpiGroup(ProfileText& out, const ProfileSettings& profile)
{
    out.Key(u"DPIOffOnFlagValue");
    out.Hex(profile.DPIOffOnFlagValue, 2);
    out.End();
    for (std::size_t level = 0; level < kDpiLevelCount; ++level) {
        out.Key(u"\tXYSetting", static_cast<std::int64_t>(level + 1), u"Value");
        // Each level index is written as four hex digits, enough for the full uint16 range.
        out.Hex(profile.XYSetting[level], 4);
        out.End();
    }
    out.Key(u"\tCurrentDPILevelValue");
    out.Hex(profile.CurrentDPILevelValue, 2);
    out.End();
    for (std::size_t level = 0; level < kDpiLevelCount; ++level) {
        out.Key(u"\tDPILevelIndication", static_cast<std::int64_t>(level), u"Valuer");
        out.Color(profile.DPILevelIndication[level]);
        out.End();
    }
    out.Key(u"\tAngleSnapValue");
    out.Hex(profile.AngleSnapValue, 2);
    out.End();
    out.Key(u"\tLiftDetectionValue");
    out.Hex(profile.LiftDetectionValue, 2);
    out.End();
}

// Zone 1 keeps per-mode rows for speed, brightness, colours and direction, while zone 2 keeps
// single values. ReadLighting consumes the lines in exactly this sequence.
void WriteLighting(ProfileText& out, const ProfileSettings& profile)
{
    out.Line(u"Lighting1Name", profile.Lighting1Name);
    out.Key(u"\tLighting1ModeValue");
    out.Bytes(profile.Lighting1ModeValue);
    out.End();
    out.Key(u"\tLighting1OffOn");
    out.Hex(profile.Lighting1OffOn, 2);
    out.End();
    out.PerModeLine(u"\tLighting1Speed", profile.Lighting1Speed);
    out.PerModeLine(u"\tLighting1Brightness", profile.Lighting1Brightness);
    out.ModeRowsLine(u"\tLighting1ColorSelected", profile.Lighting1ColorSelected,
                     [&](std::uint8_t flag) { out.Hex(flag, 2); });
    out.ModeRowsLine(u"\tLighting1FixedColor", profile.Lighting1FixedColor,
                     [&](ColorRef color) { out.Color(color); });
    out.PerModeLine(u"\tLighting1Direction", profile.Lighting1Direction);

    out.Line(u"Lighting2Name", profile.Lighting2Name);
    out.Key(u"\tLighting2ModeValue");
    out.Bytes(profile.Lighting2ModeValue);
    out.End();
    out.Key(u"\tLighting2OffOn");
    out.Hex(profile.Lighting2OffOn, 2);
    out.End();
    out.Key(u"\tLighting2Speed");
    out.Hex(profile.Lighting2Speed, 2);
    out.End();
    out.Key(u"\tLighting2Brightness");
    out.Hex(profile.Lighting2Brightness, 2);
    out.End();
    out.Key(u"\tLighting2FixedColor");
    out.Color(profile.Lighting2FixedColor);
    out.End();
}

// Writes the six lines of one button. The keys carry the button's 0-based index, so the first
// button's lines are "Key0Name" and "\tKey0Value".
void WriteButton(ProfileText& out, std::size_t index, const ButtonAssignment& button)
{
    const auto number = static_cast<std::int64_t>(index);
    out.Key(u"Key", number, u"Name");
    // The name is appended as it stands and may be empty, which leaves nothing after the '='.
    out.text += button.Name;
    out.End();
    out.Key(u"\tKey", number, u"Value");
    // The assignment's three parts go out as six digits, the same layout ReadButton splits back
    // into type, param1 and param2.
    out.Hex(button.Value.type, 2);
    out.Hex(button.Value.param1, 2);
    out.Hex(button.Value.param2, 2);
    out.End();
    out.Key(u"\tMacroKeyIndex");
    out.Decimal(button.MacroKeyIndex);
    out.End();
    out.Key(u"\tMacroKey", number, u"Name");
    out.text += button.MacroKey.name;
    out.End();
    out.Key(u"\t\tMacroActionNum");
    out.Decimal(button.MacroKey.MacroActionNum());
    out.End();
    out.Key(u"\t\tAllAction");
    // Every slot is written, whether or not it is counted by MacroActionNum, so the value always
    // has the fixed length the reader demands.
    for (std::size_t slot = 0; slot < kMacroActionSlots; ++slot)
        for (std::uint8_t byte : button.MacroKey.Action(slot).bytes)
            out.Hex(byte, 2);
    out.End();
}

// ---- reading ---------------------------------------------------------------------------------

// Hands out the lines of a profile file one by one and checks each line's '=' rule.
class ProfileLines {
public:
    // Keeps a reference to the file, so the file must outlive this object.
    explicit ProfileLines(CStdioFileEx& file) : file_(file) {}

    // The next line, whose '=' must be at `minimumEquals` or later.
    [[nodiscard]] bool Next(std::ptrdiff_t minimumEquals = 1)
    {
        ++lineNumber_;
        ended_ = !file_.ReadString(line_);
        if (ended_)
            return false;
        // Key(), Value() and the hex accessors all slice the line at this position, so they are
        // meaningful only after Next() succeeded. With the default minimum of 1, a line whose '='
        // is its first character is refused, which keeps the key non-empty.
        equals_ = EqualsPosition(line_);
        return equals_ >= minimumEquals;
    }
    // Where and why reading stopped, for the log.
    [[nodiscard]] std::string Problem() const
    {
        const std::string line = "line " + std::to_string(lineNumber_);
        return ended_ ? "the file ends before " + line : line + " does not have the form that line needs";
    }
    // The next line, which must have a non-empty value after its '='.
    [[nodiscard]] bool NextWithValue() { return Next() && !Value().empty(); }

    [[nodiscard]] std::u16string_view Line() const { return line_; }
    [[nodiscard]] std::u16string_view Key() const { return Line().substr(0, static_cast<std::size_t>(equals_)); }
    [[nodiscard]] std::u16string_view Value() const { return Line().substr(static_cast<std::size_t>(equals_) + 1); }

    // The hexadecimal field of `width` characters at `offset` characters into the value.
    [[nodiscard]] std::int64_t Hex(std::size_t offset, std::size_t width = kByteDigits) const
    {
        // Offsets count from the first character after '=', so offset 0 is the start of the value.
        return HexField(line_, static_cast<std::size_t>(equals_) + 1 + offset, width);
    }
    [[nodiscard]] std::uint8_t Byte(std::size_t offset = 0) const { return static_cast<std::uint8_t>(Hex(offset)); }
    [[nodiscard]] ThreeBytes Bytes(std::size_t offset = 0) const
    {
        // Three two-digit fields in a row, at offset, offset + 2 and offset + 4.
        return {Byte(offset), Byte(offset + 2), Byte(offset + 4)};
    }
    [[nodiscard]] ColorRef ColorAt(std::size_t offset = 0) const
    {
        const ThreeBytes bytes = Bytes(offset);
        return Rgb(bytes[0], bytes[1], bytes[2]);
    }

private:
    CStdioFileEx& file_;
    std::u16string line_;
    std::ptrdiff_t equals_ = -1;
    int lineNumber_ = 1; // the header
    bool ended_ = false;
};

// Each Read* helper consumes exactly one line. On failure it returns false and leaves `out`
// unchanged.
[[nodiscard]] bool ReadByte(ProfileLines& lines, std::uint8_t& out)
{
    if (!lines.Next())
        return false;
    out = lines.Byte();
    return true;
}

[[nodiscard]] bool ReadBytes(ProfileLines& lines, ThreeBytes& out)
{
    if (!lines.Next())
        return false;
    out = lines.Bytes();
    return true;
}

[[nodiscard]] bool ReadColor(ProfileLines& lines, ColorRef& out)
{
    if (!lines.Next())
        return false;
    out = lines.ColorAt();
    return true;
}

[[nodiscard]] bool ReadName(ProfileLines& lines, std::u16string& out, std::ptrdiff_t minimumEquals = 1)
{
    if (!lines.Next(minimumEquals))
        return false;
    out = lines.Value();
    return true;
}

[[nodiscard]] bool ReadPerMode(ProfileLines& lines, PerMode& out)
{
    if (!lines.Next())
        return false;
    for (std::size_t mode = 0; mode < out.size(); ++mode)
        out[mode] = lines.Byte(kPerModeStride * mode);
    return true;
}

// The general entries are the only lines whose key text is stored. Every other reader keeps only
// the value.
[[nodiscard]] bool ReadGeneral(ProfileLines& lines, ProfileSettings& profile)
{
    for (TextPair& entry : profile.general) {
        if (!lines.Next())
            return false;
        entry.key = lines.Key();
        entry.value = lines.Value();
    }
    return true;
}

[[nodiscard]] bool ReadDpiGroup(ProfileLines& lines, ProfileSettings& profile)
{
    if (!ReadByte(lines, profile.DPIOffOnFlagValue))
        return false;
    for (std::uint16_t& index : profile.XYSetting) {
        if (!lines.Next())
            return false;
        // Four digits per level index, matching WriteDpiGroup.
        index = static_cast<std::uint16_t>(lines.Hex(0, 4));
    }
    if (!ReadByte(lines, profile.CurrentDPILevelValue))
        return false;
    for (ColorRef& color : profile.DPILevelIndication)
        if (!ReadColor(lines, color))
            return false;
    return ReadByte(lines, profile.AngleSnapValue) && ReadByte(lines, profile.LiftDetectionValue);
}

[[nodiscard]] bool ReadLighting(ProfileLines& lines, ProfileSettings& profile)
{
    if (!ReadName(lines, profile.Lighting1Name) || !ReadBytes(lines, profile.Lighting1ModeValue)
        || !ReadByte(lines, profile.Lighting1OffOn) || !ReadPerMode(lines, profile.Lighting1Speed)
        || !ReadPerMode(lines, profile.Lighting1Brightness))
        return false;

    // The selection flags use stride 3. For example, mode 1, slot 0 is item kColorSlotCount and
    // starts at 3·kColorSlotCount.
    if (!lines.Next())
        return false;
    for (std::size_t mode = 0; mode < kLightingModeCount; ++mode)
        for (std::size_t slot = 0; slot < kColorSlotCount; ++slot)
            profile.Lighting1ColorSelected[mode][slot] = lines.Byte(kPerModeStride * (mode * kColorSlotCount + slot));

    if (!lines.Next())
        return false;
    // The colours use stride 7 (six digits plus a separator) over the same flattened item
    // numbering.
    for (std::size_t mode = 0; mode < kLightingModeCount; ++mode)
        for (std::size_t slot = 0; slot < kColorSlotCount; ++slot)
            profile.Lighting1FixedColor[mode][slot] = lines.ColorAt(kColorStride * (mode * kColorSlotCount + slot));

    // The && chain stops at the first line that fails, so the fields after it keep their earlier
    // values.
    return ReadPerMode(lines, profile.Lighting1Direction) && ReadName(lines, profile.Lighting2Name)
        && ReadBytes(lines, profile.Lighting2ModeValue) && ReadByte(lines, profile.Lighting2OffOn)
        && ReadByte(lines, profile.Lighting2Speed) && ReadByte(lines, profile.Lighting2Brightness)
        && ReadColor(lines, profile.Lighting2FixedColor);
}

[[nodiscard]] bool ReadButton(ProfileLines& lines, ButtonAssignment& button)
{
    ThreeBytes value{};
    if (!ReadName(lines, button.Name) || !ReadBytes(lines, value))
        return false;
    // The three bytes map in order onto type, param1 and param2.
    button.Value = {value[0], value[1], value[2]};

    if (!lines.NextWithValue())
        return false;
    // NextWithValue refuses an empty number, so DecimalValue never parses an empty value here.
    button.MacroKeyIndex = static_cast<std::uint32_t>(DecimalValue(lines.Value()));

    // The macro's name may be empty and its line may even start with the '='.
    if (!ReadName(lines, button.MacroKey.name, 0))
        return false;

    if (!lines.NextWithValue())
        return false;
    // The count is held back and applied only after all slots have been filled.
    const auto actionCount = static_cast<std::uint32_t>(DecimalValue(lines.Value()));

    if (!lines.Next() || lines.Value().size() != kActionTextLength)
        return false;
    for (std::size_t slot = 0; slot < kMacroActionSlots; ++slot) {
        MacroAction action;
        for (std::size_t b = 0; b < action.bytes.size(); ++b)
            action.bytes[b] = lines.Byte(slot * 8 + b * kByteDigits);
        (void)button.MacroKey.SetAction(slot, action);
    }
    button.MacroKey.SetMacroActionNum(actionCount);
    // The file has no command count, yet the download sends exactly that many records.
    button.MacroKey.MacroCommandActionNum = button.MacroKey.CountCommandActions();
    return true;
}

} // namespace

bool WriteProfileFile(const std::filesystem::path& path, const ProfileSettings& profile)
{
    ProfileText out;
    // Reserves capacity up front to limit regrowth while appending. The text may still grow past
    // this size.
    out.text.reserve(32 * 1024);
    // The header must be the exact first line, because ReadProfileFile compares it as a whole
    // string.
    out.text += kSettingHeader;
    out.End();
    for (const TextPair& entry : profile.general)
        out.Line(entry.key, entry.value);
    WriteDpiGroup(out, profile);
    out.Line(u"PollingRateName", profile.PollingRateName);
    out.Key(u"\tPollingRateValue");
    out.Bytes(profile.PollingRateValue);
    out.End();
    WriteLighting(out, profile);
    for (std::size_t i = 0; i < kButtonCount; ++i)
        WriteButton(out, i, profile.buttons[i]);

    // The file is opened only once the whole text is ready.
    CStdioFileEx file;
    if (!file.Open(path, CStdioFileEx::Mode::Write))
        return false;
    file.WriteString(out.text);
    // Success is Close's result, so the file counts as written only when closing succeeds.
    return file.Close();
}

ReadResult ReadProfileFile(const std::filesystem::path& path, ProfileSettings& profile)
{
    CStdioFileEx file;
    // A file that is absent is reported as Missing. Any other open failure stops the read with the
    // system's reason.
    if (!file.Open(path, CStdioFileEx::Mode::Read))
        return file.OpenFoundNothing() ? ReadResult::Missing() : ReadResult::Stopped("cannot open: " + file.OpenProblem());
    std::u16string header;
    if (!file.ReadString(header) || header != kSettingHeader)
        return ReadResult::Stopped("line 1 is not the section header");

    ProfileLines lines(file);
    // Each group reads into `profile` directly. std::all_of stops at the first button that fails,
    // so the buttons after it are left untouched.
    const bool whole = ReadGeneral(lines, profile) && ReadDpiGroup(lines, profile)
        && ReadName(lines, profile.PollingRateName) && ReadBytes(lines, profile.PollingRateValue)
        && ReadLighting(lines, profile)
        && std::all_of(profile.buttons.begin(), profile.buttons.end(),
                       [&lines](ButtonAssignment& button) { return ReadButton(lines, button); });
    // Anything after the last button is ignored.
    return whole ? ReadResult::Whole() : ReadResult::Stopped(lines.Problem());
}

} // namespace tarvik
