// One redraw of the preview on the largest pattern the program writes: the
// wild bond's 340 families with the start values, in its default view (3 by
// 3 tiles) filling an 800 by 800 image. The redraw is the geometry of every
// visible family plus the painting of its segments through the shared
// painter into an image that is kept between redraws, as the preview keeps
// it. Beside it the floor: QPainter drawing the same lines, already turned
// into pixel coordinates, into the same image with the same pen. Goal: the
// redraw within 1.5 times the floor and under one frame (16 ms).

#include <benchmark/benchmark.h>

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <vector>

#include "core/render/default_view.h"
#include "core/render/pattern_geometry.h"
#include "core/render/viewport.h"
#include "gui/segment_painter.h"
#include "wild_bond.h"

namespace {

using namespace quiltmark;
using quiltmark::bench::WildBondFamilies;

constexpr int kSide = 800;

const Viewport& PreviewViewport() {
    static const Viewport viewport(DefaultView(WildBondFamilies()), kSide, kSide);
    return viewport;
}

void Report(benchmark::State& state, std::size_t segments) {
    state.counters["segments"] = static_cast<double>(segments);
}

void PreviewRedraw(benchmark::State& state, bool antialiased) {
    const std::vector<LineFamily>& families = WildBondFamilies();
    const Viewport& viewport = PreviewViewport();
    const Rect visible = viewport.Visible();
    QImage image(kSide, kSide, QImage::Format_RGB32);
    std::size_t segments = 0;
    for (auto _ : state) {
        RenderResult drawn = RenderFamilies(families, visible);
        if (!drawn.error.empty()) {
            state.SkipWithError(drawn.error.c_str());
            return;
        }
        PaintSegments(image, viewport, {{&drawn.segments, SegmentPen{Qt::black, 1.0, antialiased}}});
        segments = drawn.segments.size();
        benchmark::DoNotOptimize(image.constBits());
    }
    Report(state, segments);
}

void QPainterFloor(benchmark::State& state, bool antialiased) {
    const Viewport& viewport = PreviewViewport();
    const RenderResult drawn = RenderFamilies(WildBondFamilies(), viewport.Visible());
    std::vector<QLineF> lines;
    lines.reserve(drawn.segments.size());
    for (const Segment& s : drawn.segments) {
        const PixelPoint a = viewport.ToPixel(s.x1, s.y1);
        const PixelPoint b = viewport.ToPixel(s.x2, s.y2);
        lines.emplace_back(a.x, a.y, b.x, b.y);
    }
    QImage image(kSide, kSide, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
        painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    Report(state, lines.size());
}

void BM_PreviewRedrawWildBond(benchmark::State& state) { PreviewRedraw(state, true); }
void BM_QPainterFloorWildBond(benchmark::State& state) { QPainterFloor(state, true); }
void BM_PreviewRedrawWildBondCrisp(benchmark::State& state) { PreviewRedraw(state, false); }
void BM_QPainterFloorWildBondCrisp(benchmark::State& state) { QPainterFloor(state, false); }

BENCHMARK(BM_PreviewRedrawWildBond)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterFloorWildBond)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewRedrawWildBondCrisp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterFloorWildBondCrisp)->Unit(benchmark::kMillisecond);

// The geometry alone, to see where the time of a redraw goes.
void BM_PreviewGeometryWildBond(benchmark::State& state) {
    const Rect visible = PreviewViewport().Visible();
    for (auto _ : state) {
        RenderResult drawn = RenderFamilies(WildBondFamilies(), visible);
        benchmark::DoNotOptimize(drawn.segments.data());
    }
}
BENCHMARK(BM_PreviewGeometryWildBond)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
