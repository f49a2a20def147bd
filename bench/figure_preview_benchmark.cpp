// The figure preview after one more segment is drawn, on a figure of 200
// segments in a 100 by 100 tile at the "accurate" level: the pattern written
// again through the conversion cache (only the new row is converted), beside
// converting every row again as Create Hatch does, and the whole update the
// preview window makes (conversion, reading, check, geometry of the default
// view and painting into an 800 by 800 image).
//
// Each iteration draws a segment that was never drawn before, so that the
// cache always has exactly one row to convert.

#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/figure/figure_conversion_cache.h"
#include "core/figure/figure_writer.h"
#include "core/numbers.h"
#include "core/pattern_check.h"
#include "core/pattern_preview.h"
#include "core/render/default_view.h"
#include "core/render/pattern_geometry.h"
#include "core/render/viewport.h"
#include "gui/segment_painter.h"

namespace {

using namespace quiltmark;

constexpr std::int32_t kTile = 100;
constexpr int kSegments = 200;
constexpr int kAccuracy = 0;
constexpr int kSide = 800;

// Segments with ends on a 0.5 grid inside the tile, as snapping and typed
// values give them: a mix of horizontal, vertical and sloped rows.
FigureRow RandomRow(std::mt19937& random) {
    std::uniform_int_distribution<int> half(0, 2 * kTile);
    FigureRow row;
    for (std::string& cell : row)
        cell = FormatNumber(half(random) / 2.0);
    return row;
}

FigureModel StartFigure200() {
    std::mt19937 random(20240611);
    FigureModel figure;
    figure.tileWidth = kTile;
    figure.tileHeight = kTile;
    figure.units = "MM";
    figure.name = "bench";
    figure.type = "MODEL";
    figure.rows.clear();
    for (int i = 0; i < kSegments; ++i)
        figure.rows.push_back(RandomRow(random));
    return figure;
}

// A new segment, different from every one before it.
FigureRow NewRow(std::uint64_t n) {
    const double x = 10 + static_cast<double>(n % 7919) / 100.0;
    return FigureRow{FormatNumber(x), "3.000", FormatNumber(x + 13.5), "47.500"};
}

void Report(benchmark::State& state, const FigureModel& figure, std::size_t converted) {
    state.counters["rows"] = static_cast<double>(figure.rows.size());
    state.counters["rows converted/update"] =
        static_cast<double>(converted) / static_cast<double>(state.iterations());
}

void BM_FigureAddSegmentEveryRowConverted(benchmark::State& state) {
    FigureModel figure = StartFigure200();
    figure.rows.emplace_back();
    std::uint64_t n = 0;
    for (auto _ : state) {
        figure.rows.back() = NewRow(n++);
        FigureHatch hatch = WriteFigureHatch(figure, kAccuracy);
        benchmark::DoNotOptimize(hatch.lines.data());
    }
    Report(state, figure, figure.rows.size() * state.iterations());
}
BENCHMARK(BM_FigureAddSegmentEveryRowConverted)->Unit(benchmark::kMillisecond);

void BM_FigureAddSegmentCached(benchmark::State& state) {
    FigureModel figure = StartFigure200();
    FigureConversionCache cache;
    cache.Write(figure, kAccuracy);
    figure.rows.emplace_back();
    const std::size_t before = cache.ConversionsRun();
    std::uint64_t n = 0;
    for (auto _ : state) {
        figure.rows.back() = NewRow(n++);
        FigureHatch hatch = cache.Write(figure, kAccuracy);
        benchmark::DoNotOptimize(hatch.lines.data());
    }
    Report(state, figure, cache.ConversionsRun() - before);
}
BENCHMARK(BM_FigureAddSegmentCached)->Unit(benchmark::kMillisecond);

// What the preview window does after the edit: the cached conversion, the
// reading and check of the lines, and the picture of the default view.
void BM_FigurePreviewUpdateAfterOneSegment(benchmark::State& state) {
    FigureModel figure = StartFigure200();
    FigureConversionCache cache;
    cache.Write(figure, kAccuracy);
    figure.rows.emplace_back();
    const Viewport viewport(DefaultTileView(kTile, kTile), kSide, kSide);
    QImage image(kSide, kSide, QImage::Format_RGB32);
    std::uint64_t n = 0;
    std::size_t segments = 0;
    const std::size_t before = cache.ConversionsRun();
    for (auto _ : state) {
        figure.rows.back() = NewRow(n++);
        const FigureHatch hatch = cache.Write(figure, kAccuracy);
        const PatternPreview preview =
            ReadPatternPreview(hatch.lines, CheckTarget::Any, GridLines{hatch.lineRows});
        RenderResult drawn = RenderFamilies(preview.families, viewport.Visible());
        if (!drawn.error.empty()) {
            state.SkipWithError(drawn.error.c_str());
            return;
        }
        PaintSegments(image, viewport, {{&drawn.segments, SegmentPen{}}});
        segments = drawn.segments.size();
        benchmark::DoNotOptimize(image.constBits());
    }
    Report(state, figure, cache.ConversionsRun() - before);
    state.counters["segments"] = static_cast<double>(segments);
}
BENCHMARK(BM_FigurePreviewUpdateAfterOneSegment)->Unit(benchmark::kMillisecond);

// Where the time of that update goes: reading and checking the lines, and
// the geometry of the view (most families of a searched figure cross the
// view with hundreds of lines that draw nothing there).
void BM_FigurePreviewReadAndCheck(benchmark::State& state) {
    FigureModel figure = StartFigure200();
    const FigureHatch hatch = WriteFigureHatch(figure, kAccuracy);
    const GridLines rows{hatch.lineRows};
    for (auto _ : state) {
        const PatternPreview preview = ReadPatternPreview(hatch.lines, CheckTarget::Any, rows);
        benchmark::DoNotOptimize(preview.families.data());
    }
}
BENCHMARK(BM_FigurePreviewReadAndCheck)->Unit(benchmark::kMillisecond);

void BM_FigurePreviewGeometry(benchmark::State& state) {
    FigureModel figure = StartFigure200();
    const FigureHatch hatch = WriteFigureHatch(figure, kAccuracy);
    const PatternPreview preview =
        ReadPatternPreview(hatch.lines, CheckTarget::Any, GridLines{hatch.lineRows});
    const Viewport viewport(DefaultTileView(kTile, kTile), kSide, kSide);
    for (auto _ : state) {
        RenderResult drawn = RenderFamilies(preview.families, viewport.Visible());
        benchmark::DoNotOptimize(drawn.segments.data());
    }
}
BENCHMARK(BM_FigurePreviewGeometry)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
