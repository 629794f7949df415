/*
 * Reads and writes the library as text lines. The text holds the header line, a MacroKeyIndex line
 * with the next-id counter and the selection's location line, then one block per used slot: name,
 * location, folder flag, open flag and, for a non-folder item, five numbers and an AllAction hex
 * line. WriteLibraryText emits the blocks in ForEachItem order, stage by stage, indented one tab
 * per stage. LibraryReader takes lines strictly in that sequence, hands each finished block to
 * PlaceItem and returns false at the first line that does not fit.
 */
#include "MacroLibraryFile.h"

#include "textfile/CStdioFileEx.h"
#include "textfile/LineParsers.h"
#include "textfile/NumberText.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tarvik {
namespace {

// The name key ends in '=', which is the first '=' on its line, so ValueOf keeps a name that
// itself contains '='.
constexpr std::u16string_view kNameKey = u"++++++++MacroItemName=";
constexpr std::u16string_view kSelectionKey = u"Select Locaton:";
constexpr std::u16string_view kLocationKey = u"MacroItemLocation:";

// The value of a key=value line: the text after the first "=". A line without "=" or with nothing
// after it is malformed.
std::optional<std::u16string_view> ValueOf(std::u16string_view line)
{
    const std::ptrdiff_t equals = EqualsPosition(line);
    // A line ending in '=' has no value, so a block with an empty name or an empty number stops
    // the load.
    if (equals < 0 || static_cast<std::size_t>(equals) + 1 >= line.size())
        return std::nullopt;
    return line.substr(static_cast<std::size_t>(equals) + 1);
}

// Fields the line does not reach keep the values `location` had.
bool ParseLocation(std::u16string_view line, MacroItemLocation& location)
{
    // Prefilled so that fields ParseLocationLine leaves alone keep the caller's values, which are
    // written back even on a false result.
    std::array<std::int32_t, 4> values{location.stage, location.stage0Index, location.stage1Index,
                                       location.stage2Index};
    const bool complete = ParseLocationLine(line, values);
    location = {values[0], values[1], values[2], values[3]};
    return complete;
}

class LibraryReader {
public:
    explicit LibraryReader(CStdioFileEx& file) : file_(file) {}

    bool Read(MacroLibrary& library, MacroItemLocation& headerLocation)
    {
        if (!Next() || line_ != kMacroLibraryHeader)
            return false;
        std::int64_t counter = 0;
        if (!NextDecimal(counter))
            return false;
        // Only the low 32 bits of the value read are kept.
        library.SetNextMacroKeyIndex(static_cast<std::int32_t>(counter));
        if (!Next() || !ParseLocation(line_, headerLocation))
            return false;
        // Every further line starts a block; end of file after a whole block is success, while a
        // bad block returns false with the earlier blocks already placed.
        while (Next()) {
            if (!ReadItem(library))
                return false;
        }
        return true;
    }

private:
    [[nodiscard]] bool Next() { return file_.ReadString(line_); }

    [[nodiscard]] bool NextDecimal(std::int64_t& value)
    {
        if (!Next())
            return false;
        const std::optional<std::u16string_view> text = ValueOf(line_);
        if (!text)
            return false;
        value = DecimalValue(*text);
        return true;
    }

    // One block; the name line has just been read.
    [[nodiscard]] bool ReadItem(MacroLibrary& library)
    {
        const std::optional<std::u16string_view> name = ValueOf(line_);
        if (!name)
            return false;
        MacroItem item;
        item.name = *name;
        MacroItemLocation location;
        std::int64_t isFolder = 0;
        std::int64_t isOpen = 0;
        // Block order is location line, folder flag, open flag; the keys before '=' are not
        // checked.
        if (!Next() || !ParseLocation(line_, location) || !NextDecimal(isFolder) || !NextDecimal(isOpen))
            return false;
        if (isFolder != 0) {
            item.isFolder = true;
            // A macro item's open flag is read but not kept, so it stays false.
            item.isOpen = isOpen != 0;
        } else {
            item.macro = std::make_unique<MacroKey>();
            item.macro->name = item.name;
            if (!ReadMacro(*item.macro))
                return false;
        }
        // A location outside the tree has no slot to go to; such an item is skipped.
        (void)library.PlaceItem(location, std::move(item));
        return true;
    }

    [[nodiscard]] bool ReadMacro(MacroKey& macro)
    {
        std::int64_t index = 0;
        std::int64_t loopType = 0;
        std::int64_t loopNum = 0;
        std::int64_t actionNum = 0;
        std::int64_t commandActionNum = 0;
        if (!NextDecimal(index) || !NextDecimal(loopType) || !NextDecimal(loopNum)
            || !NextDecimal(actionNum) || !NextDecimal(commandActionNum))
            return false;
        macro.MacroKeyIndex = static_cast<std::uint32_t>(index);
        // The casts keep the low bits: a loop type of 300 becomes 44.
        macro.MacroKeyLoopType = static_cast<std::uint8_t>(loopType);
        macro.MacroKeyLoopNum = static_cast<std::uint8_t>(loopNum);
        macro.SetMacroActionNum(static_cast<std::uint32_t>(actionNum));
        macro.MacroCommandActionNum = static_cast<std::uint8_t>(commandActionNum);

        if (!Next())
            return false;
        const std::optional<std::u16string_view> digits = ValueOf(line_);
        // Any other length fails the block, and its item is not placed.
        if (!digits || digits->size() != kAllActionDigits)
            return false;
        std::array<std::uint8_t, kAllActionBytes> bytes{};
        HexBytes(*digits, 0, bytes);
        macro.SetActionBytes(bytes);
        return true;
    }

    CStdioFileEx& file_;
    std::u16string line_;
};

void AppendLocation(std::u16string& out, std::u16string_view key, const MacroItemLocation& location)
{
    // Gives, for example, MacroItemLocation:stage=1;stage0Index=3;stage1Index=0;stage2Index=0; on
    // one line.
    out += key;
    out += u"stage=";
    AppendDecimal(out, location.stage);
    out += u";stage0Index=";
    AppendDecimal(out, location.stage0Index);
    out += u";stage1Index=";
    AppendDecimal(out, location.stage1Index);
    out += u";stage2Index=";
    AppendDecimal(out, location.stage2Index);
    out += u";\n";
}

// One "<indent><key>=<decimal>\n" line.
void AppendDecimalLine(std::u16string& out, std::u16string_view indent, std::u16string_view key,
                       std::int64_t value)
{
    out += indent;
    out += key;
    out += u'=';
    AppendDecimal(out, value);
    out += u'\n';
}

void AppendItem(std::u16string& out, const MacroItemLocation& location, const MacroItem& item)
{
    // One tab per stage: a stage-2 item's lines start with two tabs.
    const std::u16string indent(static_cast<std::size_t>(location.stage), u'\t');
    out += indent;
    out += kNameKey;
    out += item.name;
    out += u'\n';
    // AppendLocation writes no indent of its own, so the location line gets it here.
    out += indent;
    AppendLocation(out, kLocationKey, location);
    AppendDecimalLine(out, indent, u"MacroItemIsFolder", item.isFolder ? 1 : 0);
    AppendDecimalLine(out, indent, u"MacroItemFolderIsOpen", item.isOpen ? 1 : 0);
    // The reader expects the macro lines exactly for items that are not folders, so they are
    // written for every such item, with a blank macro should one have none.
    if (item.isFolder)
        return;
    // Default-constructed, so such an item is written with id 0 and the default loop settings.
    const MacroKey blank;
    const MacroKey& macro = item.macro ? *item.macro : blank;
    AppendDecimalLine(out, indent, u"MacroKeyIndex", macro.MacroKeyIndex);
    AppendDecimalLine(out, indent, u"MacroKeyLoopType", macro.MacroKeyLoopType);
    AppendDecimalLine(out, indent, u"MacroKeyLoopNum", macro.MacroKeyLoopNum);
    AppendDecimalLine(out, indent, u"MacroActionNum", macro.MacroActionNum());
    AppendDecimalLine(out, indent, u"MacroCommandActionNum", macro.MacroCommandActionNum);
    out += indent;
    out += u"AllAction=";
    AppendHexBytes(out, macro.ActionBytes());
    out += u'\n';
}

} // namespace

bool LoadLibrary(const std::filesystem::path& path, MacroLibrary& library, MacroItemLocation& headerLocation)
{
    CStdioFileEx file;
    if (!file.Open(path, CStdioFileEx::Mode::Read))
        return false;
    // Cleared even if the read then fails; the counter keeps its value until the reader's counter
    // line replaces it.
    library.Clear();
    const bool complete = LibraryReader(file).Read(library, headerLocation);
    (void)file.Close();
    return complete;
}

void WriteLibraryText(const MacroLibrary& library, const MacroItemLocation& selection,
                      const std::function<void(std::u16string_view)>& write)
{
    std::u16string text;
    text += kMacroLibraryHeader;
    text += u'\n';
    AppendDecimalLine(text, {}, u"MacroKeyIndex", library.NextMacroKeyIndex());
    AppendLocation(text, kSelectionKey, selection);
    // The header goes out as one chunk; each item then reuses `text` for its own chunk.
    write(text);
    for (int stage = 0; stage < kMacroStageCount; ++stage) {
        // Stage by stage, so every stage-0 block precedes every stage-1 block.
        library.ForEachItem(stage, [&](const MacroItemLocation& location, const MacroItem& item) {
            text.clear();
            AppendItem(text, location, item);
            write(text);
        });
    }
}

bool SaveLibrary(const std::filesystem::path& path, const MacroLibrary& library,
                 const MacroItemLocation& selection)
{
    CStdioFileEx file;
    if (!file.Open(path, CStdioFileEx::Mode::Write))
        return false;
    WriteLibraryText(library, selection, [&file](std::u16string_view text) { file.WriteString(text); });
    // The result is what Close reports.
    return file.Close();
}

} // namespace tarvik
