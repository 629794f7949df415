/*
 * Benchmarks saving and loading the configuration with all its profiles, in a folder under the
 * temporary directory. BenchFolder prepares that folder before the timed loop and removes it
 * afterwards. Each benchmark then times only the save pair or a fresh load.
 */
#include "Settings.h"
#include "UiTextTable.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// A data folder with the default configuration and five default profile files.
class BenchFolder {
public:
    BenchFolder()
        : path_(std::filesystem::temp_directory_path() / ("tarvik-bench-" + std::to_string(::getpid())))
    {
        // The folder name depends only on the process id, so anything left there under the same id
        // is cleared before the config subfolder is made.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_ / "config");
        // The load result is ignored here; the benchmarks report their own failures.
        tarvik::Settings settings(texts_);
        (void)settings.LoadConfiguration(path_);
    }
    ~BenchFolder() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& Path() const { return path_; }
    const tarvik::UiTextTable& Texts() const { return texts_; }

private:
    std::filesystem::path path_;
    tarvik::UiTextTable texts_;
};

void SaveConfigurationAndAllProfiles(benchmark::State& state)
{
    BenchFolder folder;
    // Loaded once outside the loop, so each iteration times only the writes.
    tarvik::Settings settings(folder.Texts());
    (void)settings.LoadConfiguration(folder.Path());
    for (auto _ : state) {
        // The && short-circuits: when the configuration save fails, the profiles are not written
        // and the iteration is marked as an error.
        const bool saved = settings.SaveConfiguration() && settings.SaveAllProfiles();
        if (!saved)
            state.SkipWithError("saving failed");
    }
}
BENCHMARK(SaveConfigurationAndAllProfiles)->Unit(benchmark::kMillisecond);

void LoadConfigurationAndAllProfiles(benchmark::State& state)
{
    BenchFolder folder;
    for (auto _ : state) {
        // A new Settings each iteration, so every load starts empty and reads all the files.
        tarvik::Settings settings(folder.Texts());
        if (!settings.LoadConfiguration(folder.Path()))
            state.SkipWithError("loading failed");
        // Using profile index 4, the last of five slots, keeps the load from being optimised away.
        benchmark::DoNotOptimize(settings.Profiles().Profile(4));
    }
}
BENCHMARK(LoadConfigurationAndAllProfiles)->Unit(benchmark::kMillisecond);

} // namespace
