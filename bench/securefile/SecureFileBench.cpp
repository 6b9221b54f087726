// Cost of one crash-safe write, with and without flushing to the device, and
// of what the app does at every edit of the name field (a preference-store
// change). Runs in $QUIZ_BENCH_DIR when set (to measure a given device),
// else in a fresh folder under the system's temporary folder.
//   build/<dir>/bench/securefile/bench_securefile

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "host/io/PreferenceStore.h"
#include "host/io/SecureTextFile.h"

namespace fs = std::filesystem;

namespace {

class BenchFolder {
public:
    BenchFolder() {
        const char* base = std::getenv("QUIZ_BENCH_DIR");
        std::string pattern =
            ((base && *base) ? fs::path(base) : fs::temp_directory_path()) / "securefile-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

// args: text size in bytes, flush (1) or not (0)
void SecureWrite(benchmark::State& state) {
    BenchFolder folder;
    host::SecureWriteOptions options;
    options.flush = state.range(1) != 0;
    host::SecureTextFile file(folder.path / "store", host::FileSystem::Real(), options);
    const std::string text(static_cast<std::size_t>(state.range(0)), 'x');
    if (!file.Write(text)) state.SkipWithError("first write failed");
    for (auto _ : state) {
        if (!file.Write(text)) state.SkipWithError("write failed");
    }
    state.SetLabel(options.flush ? "flushed" : "not flushed");
}
BENCHMARK(SecureWrite)
    ->ArgsProduct({{200, 64 << 10}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void SecureRead(benchmark::State& state) {
    BenchFolder folder;
    host::SecureTextFile file(folder.path / "store");
    if (!file.Write(std::string(200, 'x'))) state.SkipWithError("write failed");
    for (auto _ : state) benchmark::DoNotOptimize(file.Read());
}
BENCHMARK(SecureRead)->Unit(benchmark::kMicrosecond);

// One keystroke in the name field: one value changes, the store is saved.
void PreferenceChange(benchmark::State& state) {
    BenchFolder folder;
    host::PreferenceStore store(folder.path / "preferences.store");
    for (int i = 0; i < 40; ++i)
        store.SetString("chapter_" + std::to_string(i) + "_result",
                        R"({"totalQuestions":7,"correctAnswers":5})");
    std::string name;
    for (auto _ : state) {
        name.push_back(static_cast<char>('a' + name.size() % 26));
        if (name.size() > 30) name.clear();
        store.SetString("PlayerName", name);
    }
}
BENCHMARK(PreferenceChange)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
