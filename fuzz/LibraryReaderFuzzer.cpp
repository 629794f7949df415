#include "FuzzInputFile.h"
#include "MacroLibraryFile.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using Entry = std::tuple<int, int, int, int, std::u16string, bool, bool, bool, tarvik::MacroKey>;

std::vector<Entry> Entries(const tarvik::MacroLibrary& library)
{
    std::vector<Entry> entries;
    for (int stage = 0; stage < tarvik::kMacroStageCount; ++stage) {
        library.ForEachItem(stage, [&](const tarvik::MacroItemLocation& at, const tarvik::MacroItem& item) {
            entries.emplace_back(at.stage, at.stage0Index, at.stage1Index, at.stage2Index, item.name,
                                 item.isFolder, item.isOpen, item.macro != nullptr,
                                 item.macro ? *item.macro : tarvik::MacroKey{});
        });
    }
    return entries;
}

// The bytes of the library file for `library`, as saveLibrary writes them, without a file.
std::string FileBytes(const tarvik::MacroLibrary& library, const tarvik::MacroItemLocation& selection)
{
    std::string bytes = "\xFF\xFE";
    tarvik::WriteLibraryText(library, selection, [&bytes](std::u16string_view text) {
        for (char16_t unit : text) {
            bytes += static_cast<char>(unit & 0xFF);
            bytes += static_cast<char>(unit >> 8);
        }
    });
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tarvik::MacroLibrary library;
    tarvik::MacroItemLocation header;
    (void)tarvik::LoadLibrary(tarvik::fuzz::InputFile(data, size), library, header);

    // Every walk of the tree copes with whatever the file placed.
    const int rows = library.VisibleRowCount();
    for (int row = 0; row < rows; ++row) {
        if (library.RowOfLocation(library.LocationOfRow(row)) != row)
            __builtin_trap();
    }
    (void)library.FindMacro(1);
    (void)library.SubtreeContainsMacro(1, header);

    // Whatever was read is written and read back to the same tree (in memory: the atomic
    // replacement of the real file is the text-file layer's business and has its own tests).
    const std::string written = FileBytes(library, header);
    tarvik::MacroLibrary reread;
    tarvik::MacroItemLocation rereadHeader;
    if (!tarvik::LoadLibrary(
            tarvik::fuzz::InputFile(reinterpret_cast<const std::uint8_t*>(written.data()), written.size()), reread,
            rereadHeader)
        || !(rereadHeader == header) || reread.NextMacroKeyIndex() != library.NextMacroKeyIndex()
        || Entries(reread) != Entries(library))
        __builtin_trap();

    library.Clear();
    if (!Entries(library).empty())
        __builtin_trap();
    return 0;
}
