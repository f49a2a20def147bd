// Tidy and transform of a library of 2000 patterns (bench/pattern_library.h)
// as `quiltmark-cli tidy --all` and `transform --all` do them: read, change
// every pattern, write the library back in full. Goals: tidy under 1 s,
// transform under 0.5 s.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/pat/library_changes.h"
#include "core/pat_library.h"
#include "pattern_library.h"

namespace {

using namespace quiltmark;
using quiltmark::bench::PatternLibraryBytes;

// Lists the indices 0 to n-1 of every pattern read from the bytes, so that tidy and transform
// touch the whole library as `--all` does.
std::vector<std::size_t> EveryPattern(const std::string& bytes) {
    const PatLibrary library = ReadPatLibrary(bytes);
    std::vector<std::size_t> all(library.patterns.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = i;
    return all;
}

// Reads the library again, outside the timed loop, and reports its pattern count and the sum of
// family counts over all patterns.
void Count(benchmark::State& state, const std::string& bytes) {
    const PatLibrary library = ReadPatLibrary(bytes);
    std::size_t families = 0;
    for (const PatPattern& pattern : library.patterns)
        families += pattern.families.size();
    state.counters["patterns"] = static_cast<double>(library.patterns.size());
    state.counters["families"] = static_cast<double>(families);
}

void TidyWholeLibrary(benchmark::State& state) {
    const std::string& bytes = PatternLibraryBytes();
    const std::vector<std::size_t> all = EveryPattern(bytes);
    LibraryChange change;
    // Each iteration starts from the same original bytes, so every run does the full work;
    // `change` keeps the last result for the checks below.
    for (auto _ : state) {
        change = TidyLibrary(bytes, all);
        benchmark::DoNotOptimize(change.bytes.data());
    }
    if (!change.error.empty() || all.size() != bench::kLibraryPatterns)
        state.SkipWithError("the library was not tidied");
    // Sums the per-pattern family counts before and after tidying: a pattern going from 10
    // families to 7 adds 3 to families_saved.
    std::size_t before = 0, after = 0;
    for (const TidySummary& s : change.summaries)
        before += s.before, after += s.after;
    Count(state, bytes);
    state.counters["families_after"] = static_cast<double>(after);
    state.counters["families_saved"] = static_cast<double>(before - after);
}
BENCHMARK(TidyWholeLibrary)->Unit(benchmark::kMillisecond);

void TransformWholeLibrary(benchmark::State& state) {
    const std::string& bytes = PatternLibraryBytes();
    const std::vector<std::size_t> all = EveryPattern(bytes);
    LibraryChange change;
    // Every iteration applies the same transform to the unchanged original bytes.
    for (auto _ : state) {
        change = TransformLibrary(bytes, all, PatternTransform{2, 30, MirrorAxis::Y});
        benchmark::DoNotOptimize(change.bytes.data());
    }
    // Any error from the transform is passed on as the reason for skipping.
    if (!change.error.empty())
        state.SkipWithError(change.error.c_str());
    Count(state, bytes);
}
BENCHMARK(TransformWholeLibrary)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
