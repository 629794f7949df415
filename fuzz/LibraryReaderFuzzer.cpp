#include "FuzzInputFile.h"
#include "MacroLibraryFile.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

using Entry = std::tuple<int, int, int, int, std::u16string, bool, bool, bool, tarvik::MacroKey>;

std::vector<Entry> Entries(const tarvik::MacroLibrary& library)
{
    std::vector<Entry> entries;
    for (int stage = 0; stage < tarvik::kMacroStageCount; ++stage) {
        library.forEachItem(stage, [&](const tarvik::MacroItemLocation& at, const tarvik::MacroItem& item) {
            entries.emplace_back(at.stage, at.stage0Index, at.stage1Index, at.stage2Index, item.name,
                                 item.isFolder, item.isOpen, item.macro != nullptr,
                                 item.macro ? *item.macro : tarvik::MacroKey{});
        });
    }
    return entries;
}

// Saving needs a real folder (the file is replaced by renaming); tmpfs keeps that cheap.
std::filesystem::path SavePath()
{
    static const std::filesystem::path path = [] {
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        return base / ("tarvik-fuzz-library-" + std::to_string(::getpid()) + ".mlf");
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tarvik::MacroLibrary library;
    tarvik::MacroItemLocation header;
    (void)tarvik::loadLibrary(tarvik::fuzz::InputFile(data, size), library, header);

    // Every walk of the tree copes with whatever the file placed.
    const int rows = library.visibleRowCount();
    for (int row = 0; row < rows; ++row) {
        if (library.rowOfLocation(library.locationOfRow(row)) != row)
            __builtin_trap();
    }
    (void)library.findMacro(1);
    (void)library.subtreeContainsMacro(1, header);

    // Whatever was read is written and read back to the same tree.
    if (!tarvik::saveLibrary(SavePath(), library, header))
        std::abort();
    tarvik::MacroLibrary reread;
    tarvik::MacroItemLocation rereadHeader;
    if (!tarvik::loadLibrary(SavePath(), reread, rereadHeader) || !(rereadHeader == header)
        || reread.nextMacroKeyIndex() != library.nextMacroKeyIndex()
        || Entries(reread) != Entries(library))
        __builtin_trap();

    library.clear();
    if (!Entries(library).empty())
        __builtin_trap();
    return 0;
}
