// Loading and saving a library of 1,000 macros of 300 actions (a file of about 6 MB). Time is the
// wall clock, which for a save includes the sync to disk and the replacement of the old file; CPU
// is this process's share. On a shared machine take medians:
//   tarvik_macros_bench --benchmark_filter=Large --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include "HeapCounter.h"
#include "MacroLibraryFile.h"
#include "textfile/AtomicFileWriter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

using tarvik::AddResult;
using tarvik::MacroItemLocation;
using tarvik::MacroLibrary;

// 10 folders holding 5 × 18 + 8 = 98 macros each, plus 20 at the root, make the 1,000 that
// LargeLibrary checks for.
constexpr int kRootFolders = 10;
constexpr int kRootMacros = 20;
constexpr int kSubFoldersPerFolder = 5;
constexpr int kMacrosPerFolder = 8;
constexpr int kMacrosPerSubFolder = 18;
constexpr int kKeysPerMacro = 100; // press, 50 ms, release: 300 actions
// Size of each write when the library-sized file is rewritten; a file of 150,000 bytes goes out as
// 65,536, 65,536 and 18,928.
constexpr std::size_t kWritePieceBytes = 64 * 1024;

// Widens each char to one UTF-16 unit, which holds for the ASCII text used here.
std::u16string Name(const char* prefix, int number)
{
    const std::string text = prefix + std::to_string(number);
    return {text.begin(), text.end()};
}

// Any failure aborts, so no benchmark runs on a library short of macros or actions. The location
// names where to add and, as used here, names the new macro afterwards.
void AddMacro(MacroLibrary& library, MacroItemLocation where, int number)
{
    if (library.AddMacro(Name("macro ", number), where) != AddResult::Added)
        std::abort();
    tarvik::MacroKey& macro = *library.ItemAt(where)->macro;
    for (int key = 0; key < kKeysPerMacro; ++key) {
        // Codes cycle over 26 values from 0x41: key 0 and key 26 both get 0x41, and key 27 gets
        // 0x42.
        const auto code = static_cast<std::uint8_t>(0x41 + key % 26);
        for (const tarvik::MacroAction& action :
             {tarvik::MacroAction{{code, 0x00, 0x00, 0x00}}, tarvik::MacroAction{{0x03, 0x00, 0x00, 0x32}},
              tarvik::MacroAction{{code, 0x80, 0x00, 0x00}}}) {
            if (!macro.InsertAction(macro.MacroActionNum(), action))
                std::abort();
        }
    }
    macro.MacroCommandActionNum = 2 * kKeysPerMacro;
}

// 1,000 macros of 300 actions: 20 at the root, 8 in each of 10 root folders and 18 in each of
// their 50 sub-folders.
std::unique_ptr<MacroLibrary> LargeLibrary()
{
    auto library = std::make_unique<MacroLibrary>();
    int number = 0;
    for (int f = 0; f < kRootFolders; ++f) {
        MacroItemLocation folder{};
        if (library->AddFolder(Name("folder ", f), folder) != AddResult::Added)
            std::abort();
        for (int s = 0; s < kSubFoldersPerFolder; ++s) {
            // Copied from the folder so the sub-folder goes inside it, while folder still names
            // the root folder for its own macros.
            MacroItemLocation sub = folder;
            if (library->AddFolder(Name("sub ", s), sub) != AddResult::Added)
                std::abort();
            for (int m = 0; m < kMacrosPerSubFolder; ++m)
                AddMacro(*library, sub, number++);
        }
        for (int m = 0; m < kMacrosPerFolder; ++m)
            AddMacro(*library, folder, number++);
    }
    for (int m = 0; m < kRootMacros; ++m)
        AddMacro(*library, MacroItemLocation{}, number++);
    if (number != 1000)
        std::abort();
    return library;
}

// The process id in the name keeps concurrent runs from sharing a file.
std::filesystem::path BenchFile()
{
    return std::filesystem::temp_directory_path()
        / ("tarvik-bench-macros-" + std::to_string(::getpid()) + ".mlf");
}

// Measures the heap a new empty library holds right after construction. The library is freed at
// the end of each iteration, so every iteration starts from the same baseline, and the last one's
// figure is reported.
void EmptyLibraryMemory(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::size_t before = tarvik::bench::LiveHeapBytes();
        auto library = std::make_unique<MacroLibrary>();
        bytes = tarvik::bench::LiveHeapBytes() - before;
        benchmark::DoNotOptimize(library.get());
    }
    state.counters["heap_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(EmptyLibraryMemory);

void SaveLargeLibrary(benchmark::State& state)
{
    // Built once outside the loop, so only saving is timed; each iteration replaces the file the
    // previous one wrote.
    const std::unique_ptr<MacroLibrary> library = LargeLibrary();
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = tarvik::bench::HeapAllocations();
        if (!tarvik::SaveLibrary(BenchFile(), *library, MacroItemLocation{}))
            state.SkipWithError("saving failed");
        allocations = tarvik::bench::HeapAllocations() - before;
    }
    // Read after the loop, from the file the last save left.
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(BenchFile()));
    state.counters["allocations"] = static_cast<double>(allocations);
    std::filesystem::remove(BenchFile());
}
BENCHMARK(SaveLargeLibrary)->Unit(benchmark::kMillisecond);

// The floor a save stands on: a file of the library file's size put in place by the same atomic
// writer (written, synced and renamed over the old one) with no text to make.
void ReplaceFileOfTheLibrarySize(benchmark::State& state)
{
    // One real save gives the size to match; each iteration then writes that many zero bytes
    // through the writer.
    if (!tarvik::SaveLibrary(BenchFile(), *LargeLibrary(), MacroItemLocation{}))
        std::abort();
    const std::uintmax_t size = std::filesystem::file_size(BenchFile());
    const std::string piece(kWritePieceBytes, '\0');
    for (auto _ : state) {
        tarvik::AtomicFileWriter writer(BenchFile());
        // Leaves the benchmark loop on a failed open, as nothing can be written.
        if (!writer.Open()) {
            state.SkipWithError("opening failed");
            break;
        }
        for (std::uintmax_t left = size; left > 0;) {
            const std::size_t bytes = static_cast<std::size_t>(std::min<std::uintmax_t>(left, piece.size()));
            writer.Write(std::string_view(piece).substr(0, bytes));
            left -= bytes;
        }
        if (!writer.Commit())
            state.SkipWithError("replacing failed");
    }
    state.counters["file_bytes"] = static_cast<double>(size);
    std::filesystem::remove(BenchFile());
}
BENCHMARK(ReplaceFileOfTheLibrarySize)->Unit(benchmark::kMillisecond);

void LoadLargeLibrary(benchmark::State& state)
{
    // The file is saved once before timing; each iteration loads it into a fresh library.
    if (!tarvik::SaveLibrary(BenchFile(), *LargeLibrary(), MacroItemLocation{}))
        std::abort();
    std::size_t bytes = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = tarvik::bench::LiveHeapBytes();
        const std::size_t allocationsBefore = tarvik::bench::HeapAllocations();
        auto library = std::make_unique<MacroLibrary>();
        MacroItemLocation header;
        if (!tarvik::LoadLibrary(BenchFile(), *library, header))
            state.SkipWithError("loading failed");
        // Taken while the loaded library is still alive, so heap_bytes is what it keeps, whereas
        // allocations also counts blocks freed during loading.
        bytes = tarvik::bench::LiveHeapBytes() - before;
        allocations = tarvik::bench::HeapAllocations() - allocationsBefore;
        benchmark::DoNotOptimize(library.get());
    }
    state.counters["heap_bytes"] = static_cast<double>(bytes);
    state.counters["allocations"] = static_cast<double>(allocations);
    std::filesystem::remove(BenchFile());
}
BENCHMARK(LoadLargeLibrary)->Unit(benchmark::kMillisecond);

} // namespace
