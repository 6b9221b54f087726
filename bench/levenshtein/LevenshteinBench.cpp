// Edit distance of typical typed answers against accepted ones; run.sh puts
// the same pairs through a JavaScript library for comparison.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "quiz/Utils.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// One pair a line: typed answer, a tab, accepted answer.
const Pairs& AnswerPairs() {
    static const Pairs pairs = [] {
        Pairs read;
        std::ifstream in(LEVENSHTEIN_PAIRS);
        for (std::string line; std::getline(in, line);) {
            const auto tab = line.find('\t');
            if (tab != std::string::npos)
                read.emplace_back(line.substr(0, tab), line.substr(tab + 1));
        }
        if (read.empty()) {
            std::cerr << "no pairs in " << LEVENSHTEIN_PAIRS << "\n";
            std::exit(1);
        }
        return read;
    }();
    return pairs;
}

void Measure(benchmark::State& state, const Pairs& pairs) {
    // One pass outside the timing, to count what a judgement costs the heap.
    const long before = HeapAllocations();
    for (const auto& [typed, accepted] : pairs)
        benchmark::DoNotOptimize(quiz::Utils::ComputeLevenshteinDistance(typed, accepted));
    const long allocated = HeapAllocations() - before;

    for (auto _ : state) {
        for (const auto& [typed, accepted] : pairs)
            benchmark::DoNotOptimize(quiz::Utils::ComputeLevenshteinDistance(typed, accepted));
    }
    const double comparisons = double(pairs.size());
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(pairs.size()));
    state.counters["per_comparison"] = benchmark::Counter(
        comparisons, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["heap_allocations"] = double(allocated);
}

void BM_AnswerPairs(benchmark::State& state) {
    Measure(state, AnswerPairs());
}
BENCHMARK(BM_AnswerPairs);

// Answers at the length the app still judges without touching the heap.
void BM_HundredCodeUnits(benchmark::State& state) {
    const std::string accepted =
        "De Verenigde Oostindische Compagnie werd in 1602 opgericht door "
        "de Staten-Generaal, één eeuw vóór 1702.";
    std::string typed = accepted;
    typed[5] = 'v';
    typed.replace(typed.find("één"), std::string("één").size(), "een");
    Measure(state, {{typed, accepted}});
}
BENCHMARK(BM_HundredCodeUnits);

}  // namespace

// "--distances" prints each pair's distance instead, for checking the
// comparison run against the other implementation.
int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--distances") {
        for (const auto& [typed, accepted] : AnswerPairs())
            std::cout << quiz::Utils::ComputeLevenshteinDistance(typed, accepted) << "\n";
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
