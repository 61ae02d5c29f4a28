// Loading the settings from a store file that holds many keys besides the game's own, as a
// store shared with other programs' settings, or one grown by a hostile hand, may: the time the
// window waits for its settings, and every save for its merge, for 1 000, 10 000 and 100 000
// keys.
#include "FileStore.h"
#include "RegFileParser.h"
#include "SettingsFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <stdlib.h>
#include <string>

namespace vostral {
namespace {

// A store file with that many keys of another program, each with one string value, and the game's
// settings.
class TLargeStore {
public:
    explicit TLargeStore(int keys) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vostral-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        Folder = pattern;
        Path = (Folder / "Vostral.reg").string();
        std::string text(RegFileHeader);
        text += "\n\n";
        char line[96];
        for (int k = 0; k < keys; ++k) {
            std::snprintf(
                line, sizeof line,
                "[HKEY_CURRENT_USER\\Software\\Other\\Key%06d]\n\"Value\"=\"text %d\"\n\n", k, k);
            text += line;
        }
        std::ofstream(Path, std::ios::binary) << text;
        THiScore record{};
        ClearHiScore(record);
        SaveSettingsFile(Path, TSettings{}, record);
        Bytes = static_cast<double>(std::filesystem::file_size(Path));
    }
    ~TLargeStore() {
        std::error_code ignored;
        std::filesystem::remove_all(Folder, ignored);
    }
    TLargeStore(const TLargeStore&) = delete;
    TLargeStore& operator=(const TLargeStore&) = delete;

    std::filesystem::path Folder;
    std::string Path;
    double Bytes = 0;
};

void LoadSettingsFromALargeStore(benchmark::State& state) {
    const TLargeStore store(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TSettings settings;
        THiScore record{};
        LoadSettingsFile(store.Path, settings, record);
        benchmark::DoNotOptimize(record);
    }
    state.counters["file_bytes"] = store.Bytes;
}
// The parse alone, from the file's bytes in memory.
void ParseALargeStore(benchmark::State& state) {
    const TLargeStore store(static_cast<int>(state.range(0)));
    const std::string bytes = *ReadWholeFile(store.Path);
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseRegFile(bytes, store.Path));
}
BENCHMARK(ParseALargeStore)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK(LoadSettingsFromALargeStore)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vostral

BENCHMARK_MAIN();
