// Segments converted to line families per second, at each accuracy level.

#include <array>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/figure/segment_search.h"
#include "core/numbers.h"

namespace {

using quiltmark::ConvertSegment;
using quiltmark::FigureRow;

// A mix as a drawn figure holds it: the closed forms and searched slopes,
// short and long repeats, in a 100 by 100 tile.
const std::vector<FigureRow>& TypicalSegments() {
    static const std::vector<FigureRow> rows = {
        {"10.000", "20.000", "60.000", "20.000"},   // horizontal
        {"30.000", "10.000", "30.000", "70.000"},   // vertical
        {"0.000", "0.000", "100.000", "100.000"},   // diagonal
        {"0.000", "0.000", "50.000", "20.000"},     // rising, short repeat
        {"0.000", "50.000", "50.000", "30.000"},    // falling, short repeat
        {"0.000", "0.000", "100.000", "31.416"},    // rising, long repeat
        {"12.500", "3.250", "47.750", "9.500"},     // rising, shallow
        {"60.000", "5.000", "10.000", "45.000"},    // falling
    };
    return rows;
}

void BM_ConvertTypical(benchmark::State& state) {
    const int accuracy = static_cast<int>(state.range(0));
    const auto& rows = TypicalSegments();
    for (auto _ : state) {
        for (const FigureRow& row : rows)
            benchmark::DoNotOptimize(ConvertSegment(row, 100, 100, accuracy));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.size()));
    state.SetLabel("segments");
}
BENCHMARK(BM_ConvertTypical)->Arg(0)->Arg(1)->Arg(2);

// The search alone, without reading the cells and writing the ten-decimal texts.
void BM_SolveTypical(benchmark::State& state) {
    const int accuracy = static_cast<int>(state.range(0));
    std::vector<std::array<double, 4>> segments;
    for (const FigureRow& row : TypicalSegments()) {
        std::array<double, 4> values{};
        for (std::size_t i = 0; i < 4; ++i)
            values[i] = quiltmark::ParseNumber(row[i]).value;
        segments.push_back(values);
    }
    for (auto _ : state) {
        for (const auto& s : segments)
            benchmark::DoNotOptimize(quiltmark::SolveSegment(s[0], s[1], s[2], s[3], 100, 100, accuracy));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(segments.size()));
    state.SetLabel("segments");
}
BENCHMARK(BM_SolveTypical)->Arg(0)->Arg(1)->Arg(2);

// A segment without a family: falling almost straight down, it meets no
// lattice point, so every tolerance of the level and every tile height is tried.
void BM_ConvertNoSolution(benchmark::State& state) {
    const int accuracy = static_cast<int>(state.range(0));
    const FigureRow row{"30.000", "20.000", "30.010", "10.000"};
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertSegment(row, 100, 100, accuracy));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("segments");
}
BENCHMARK(BM_ConvertNoSolution)->Arg(0)->Arg(1)->Arg(2);

}  // namespace

BENCHMARK_MAIN();
