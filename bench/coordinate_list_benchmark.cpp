// Opening a coordinate list: reading its lines and clipping every row to the
// tile, as the window and `quiltmark-cli figure` do. The time must grow in
// step with the rows, also when most of them lie outside the tile.

#include <string>

#include <benchmark/benchmark.h>

#include "core/figure/coordinate_list.h"

namespace {

// Rows inside the tile and wholly outside it taking turns: each outside row
// is removed, the worst case for the clipping of a whole list.
std::string AlternatingList(int rows) {
    std::string list = ";%SIZE=100,100\r\n";
    for (int i = 0; i < rows; i += 2)
        list += "10,20,60,20\r\n200,200,300,300\r\n";
    return list;
}

void BM_OpenAlternatingList(benchmark::State& state) {
    const std::string list = AlternatingList(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        quiltmark::FigureModel figure;
        benchmark::DoNotOptimize(quiltmark::ReadCoordinateList(list, figure));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel("rows");
}
BENCHMARK(BM_OpenAlternatingList)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
