// Drawing speed of the renderer on the largest pattern the program writes:
// the wild bond's 340 families with the start values, over 20 by 20 repeats
// of its tile (W = 1870 by T = 500, so a window of 37400 by 10000). Beside it
// a baseline that only appends the same number of ready-made segments to a
// reserved vector, the least any renderer has to do per segment.

#include <benchmark/benchmark.h>

#include <vector>

#include "core/render/pattern_geometry.h"
#include "wild_bond.h"

namespace {

using namespace quiltmark;
using quiltmark::bench::WildBondFamilies;

const Rect kWindow{0, 0, 37400, 10000};

void BM_RenderWildBond(benchmark::State& state) {
    const std::vector<LineFamily>& families = WildBondFamilies();
    std::size_t segments = 0;
    for (auto _ : state) {
        RenderResult result = RenderFamilies(families, kWindow);
        if (!result.error.empty()) {
            state.SkipWithError(result.error.c_str());
            return;
        }
        segments = result.segments.size();
        benchmark::DoNotOptimize(result.segments.data());
    }
    state.counters["segments"] = static_cast<double>(segments);
    state.counters["segments_per_second"] = benchmark::Counter(
        static_cast<double>(segments) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderWildBond)->Unit(benchmark::kMillisecond);

void BM_EmitPrecomputedSegments(benchmark::State& state) {
    const std::vector<Segment> ready = RenderFamilies(WildBondFamilies(), kWindow).segments;
    for (auto _ : state) {
        std::vector<Segment> out;
        out.reserve(ready.size());
        for (const Segment& s : ready)
            out.push_back(s);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.counters["segments"] = static_cast<double>(ready.size());
    state.counters["segments_per_second"] = benchmark::Counter(
        static_cast<double>(ready.size()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EmitPrecomputedSegments)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
