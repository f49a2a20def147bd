// Segments converted to line families per second, at each accuracy level
// (0, 1, 2 and 3, the exact level), and on one random figure set the share
// of rows that get a family and how far a family's dash ends from the drawn
// end at most; the lattice check alone; the exact level's merging of a
// 1000-segment figure.

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/figure/family_merge.h"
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
BENCHMARK(BM_ConvertTypical)->Arg(0)->Arg(1)->Arg(2)->Arg(3);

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
BENCHMARK(BM_SolveTypical)->Arg(0)->Arg(1)->Arg(2)->Arg(3);

// A segment without a family at the three search levels: falling almost straight
// down, it meets no lattice point, so every tolerance of the level and every
// tile height is tried. The exact level gives it the vertical family.
void BM_ConvertNoSolution(benchmark::State& state) {
    const int accuracy = static_cast<int>(state.range(0));
    const FigureRow row{"30.000", "20.000", "30.010", "10.000"};
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertSegment(row, 100, 100, accuracy));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("segments");
}
BENCHMARK(BM_ConvertNoSolution)->Arg(0)->Arg(1)->Arg(2)->Arg(3);

// 1000 random segments with three-decimal coordinates, each in its own tile
// of 37 to 1000 units a side; the same set for every level.
struct RandomRow {
    FigureRow cells;
    std::int32_t width;
    std::int32_t height;
};

const std::vector<RandomRow>& RandomFigureSet() {
    static const std::vector<RandomRow> rows = [] {
        std::mt19937_64 random(1000);
        std::uniform_int_distribution<int> side(37, 1000);
        std::vector<RandomRow> set;
        for (int n = 0; n < 1000; ++n) {
            const int width = side(random), height = side(random);
            auto coordinate = [&](int size) {
                return quiltmark::FormatNumber(std::uniform_real_distribution<double>(0, size)(random));
            };
            FigureRow cells;
            cells[0] = coordinate(width);
            cells[1] = coordinate(height);
            cells[2] = coordinate(width);
            cells[3] = coordinate(height);
            set.push_back({cells, width, height});
        }
        return set;
    }();
    return rows;
}

// How far the family's dash ends from the drawn end of its row.
double Deviation(const quiltmark::SegmentFamily& family, const FigureRow& cells) {
    double x1 = quiltmark::ParseNumber(cells[0]).value, y1 = quiltmark::ParseNumber(cells[1]).value;
    double x2 = quiltmark::ParseNumber(cells[2]).value, y2 = quiltmark::ParseNumber(cells[3]).value;
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const long double alpha = family.angle * 3.141592653589793238462643383279502884L / 180;
    return static_cast<double>(std::hypot(family.x + family.dash * std::cos(alpha) - x2,
                                          family.y + family.dash * std::sin(alpha) - y2));
}

// Rows per second over the random set; the counters give, for the level,
// the share of rows with a family (in %), the largest deviation as a share
// of the row's longer tile side (in %) and in drawing units, and the median
// number of family lines crossing one tile.
void BM_ConvertRandomFigure(benchmark::State& state) {
    const int accuracy = static_cast<int>(state.range(0));
    const auto& rows = RandomFigureSet();
    for (auto _ : state) {
        for (const RandomRow& row : rows)
            benchmark::DoNotOptimize(ConvertSegment(row.cells, row.width, row.height, accuracy));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.size()));
    state.SetLabel("segments");

    int withFamily = 0;
    double largestShare = 0, largest = 0;
    std::vector<double> linesPerTile;
    for (const RandomRow& row : rows) {
        const auto family = quiltmark::SolveSegment(
            quiltmark::ParseNumber(row.cells[0]).value, quiltmark::ParseNumber(row.cells[1]).value,
            quiltmark::ParseNumber(row.cells[2]).value, quiltmark::ParseNumber(row.cells[3]).value,
            row.width, row.height, accuracy);
        if (!family)
            continue;
        ++withFamily;
        const double deviation = Deviation(*family, row.cells);
        largest = std::max(largest, deviation);
        largestShare = std::max(largestShare, deviation / std::max(row.width, row.height));
        // A family repeating after D along its lines at angle a has
        // D |cos a| / W + D |sin a| / H lines across a tile.
        const long double alpha = family->angle * 3.141592653589793238462643383279502884L / 180;
        const long double repeat = family->dash - family->gap;
        linesPerTile.push_back(static_cast<double>(repeat * std::fabs(std::cos(alpha)) / row.width +
                                                   repeat * std::fabs(std::sin(alpha)) / row.height));
    }
    std::sort(linesPerTile.begin(), linesPerTile.end());
    state.counters["family_pct"] = 100.0 * withFamily / static_cast<double>(rows.size());
    state.counters["worst_dev_pct_tile"] = 100.0 * largestShare;
    state.counters["worst_dev_units"] = largest;
    state.counters["median_lines_per_tile"] =
        linesPerTile.empty() ? 0 : linesPerTile[linesPerTile.size() / 2];
}
BENCHMARK(BM_ConvertRandomFigure)->Arg(0)->Arg(1)->Arg(2)->Arg(3);

// The check that a searched family repeats over the tile lattice, alone:
// what it adds to each searched segment of BM_SolveTypical.
void BM_LatticeCheck(benchmark::State& state) {
    std::vector<quiltmark::SegmentFamily> families;
    for (const FigureRow& row : TypicalSegments()) {
        auto family = quiltmark::SolveSegment(quiltmark::ParseNumber(row[0]).value,
                                              quiltmark::ParseNumber(row[1]).value,
                                              quiltmark::ParseNumber(row[2]).value,
                                              quiltmark::ParseNumber(row[3]).value, 100, 100, 0);
        if (family && (family->segmentCase == quiltmark::SegmentCase::Rising ||
                       family->segmentCase == quiltmark::SegmentCase::Falling))
            families.push_back(*family);
    }
    for (auto _ : state) {
        for (const auto& family : families)
            benchmark::DoNotOptimize(quiltmark::RepeatsInEveryTile(family, 100, 100));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(families.size()));
    state.SetLabel("families");
}
BENCHMARK(BM_LatticeCheck);

// 1000 segments as the exact level draws them, merged into the fewest
// families. Arg 0: a 25 by 20 grid of 40 by 50 cells in a 1000 by 1000
// tile, drawn edge by edge (1000 edges on 45 lines: heavy merging). Arg 1:
// segments in 12 lattice directions at random places (few share a line).
// Arg 2: 1000 equal dashes on 1000 lines one unit apart (one family, each
// line a move of every other).
std::vector<quiltmark::LatticeSegment> MergeFigure(int kind) {
    std::vector<quiltmark::LatticeSegment> segments;
    if (kind == 2) {
        for (int row = 0; row < 1000; ++row)
            segments.push_back({{1, 0, true}, false, static_cast<long double>((row * 37) % 1000), static_cast<long double>(row), 10});
        return segments;
    }
    if (kind == 0) {
        for (int column = 0; column < 25; ++column)
            for (int row = 0; row < 20; ++row) {
                segments.push_back({{1, 0, true}, false, column * 40.0L, row * 50.0L, 40});
                segments.push_back({{0, 1, true}, false, column * 40.0L, row * 50.0L, 50});
            }
        return segments;
    }
    std::mt19937_64 random(1000);
    const std::pair<int, int> directions[] = {{1, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 1}, {1, 3},
                                              {3, 1}, {2, 3}, {3, 2}, {1, 4}, {4, 1}, {3, 4}};
    for (int n = 0; n < 1000; ++n) {
        const auto [k, i] = directions[random() % 12];
        quiltmark::LatticeSegment segment;
        segment.direction = {k, i, true};
        segment.falling = random() % 2 == 0;
        segment.x = std::uniform_int_distribution<int>(0, 1000)(random);
        segment.y = std::uniform_int_distribution<int>(0, 1000)(random);
        segment.length = std::uniform_int_distribution<int>(10, 300)(random);
        segments.push_back(segment);
    }
    return segments;
}

void BM_MergeFigure(benchmark::State& state) {
    const auto segments = MergeFigure(static_cast<int>(state.range(0)));
    std::size_t families = 0;
    for (auto _ : state) {
        auto merged = quiltmark::MergeLatticeSegments(segments, 1000, 1000);
        families = merged.size();
        benchmark::DoNotOptimize(merged);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(segments.size()));
    state.SetLabel("segments");
    state.counters["families"] = static_cast<double>(families);
}
BENCHMARK(BM_MergeFigure)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
