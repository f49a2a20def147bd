// Importing a DXF drawing as a figure: a drawing of 100 000 lines must read
// in well under a second, as the window's helper program and
// `quiltmark-cli figure DRAWING.dxf` read it.

#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>

#include "core/dxf/drawing_import.h"

namespace {

// A drawing as CAD programs write it (AutoCAD 2000 groups: handle, owner,
// subclass markers, layer, 3D points): a 1000 by 1000 tile on TILE and
// `lines` distinct lines in it, every `outsideEvery`-th crossing its border.
std::string Drawing(int lines, int outsideEvery) {
    std::string text = "  0\nSECTION\n  2\nHEADER\n  9\n$INSUNITS\n 70\n4\n  0\nENDSEC\n"
                       "  0\nSECTION\n  2\nENTITIES\n"
                       "  0\nLWPOLYLINE\n  5\n20\n330\n1F\n100\nAcDbEntity\n  8\nTILE\n100\nAcDbPolyline\n"
                       " 90\n4\n 70\n1\n 10\n0.0\n 20\n0.0\n 10\n1000.0\n 20\n0.0\n 10\n1000.0\n 20\n1000.0\n"
                       " 10\n0.0\n 20\n1000.0\n";
    char buffer[512];
    for (int i = 0; i < lines; ++i) {
        const double x1 = (i * 7919) % 1000 + 0.25;
        const double y1 = (i / 1000) * 10 + 0.5;
        const double x2 = i % outsideEvery == 0 ? 1200.0 : (i * 104729) % 1000 + 0.75;
        const double y2 = y1 + 3.125;
        std::snprintf(buffer, sizeof buffer,
                      "  0\nLINE\n  5\n%X\n330\n1F\n100\nAcDbEntity\n  8\nFIGURE\n100\nAcDbLine\n"
                      " 10\n%.4f\n 20\n%.4f\n 30\n0.0\n 11\n%.4f\n 21\n%.4f\n 31\n0.0\n",
                      0x100 + i, x1, y1, x2, y2);
        text += buffer;
    }
    return text + "  0\nENDSEC\n  0\nEOF\n";
}

void BM_ImportDrawingLines(benchmark::State& state) {
    const std::string bytes = Drawing(static_cast<int>(state.range(0)), 10);
    quiltmark::DrawingImportOptions options;
    for (auto _ : state) {
        const quiltmark::DrawingImport import = quiltmark::ImportDxf(bytes, "lines.dxf", options);
        if (!import.ok)
            state.SkipWithError(import.error.c_str());
        benchmark::DoNotOptimize(import.figure.rows.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<long>(bytes.size()));
    state.SetLabel("lines");
}
BENCHMARK(BM_ImportDrawingLines)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// What the window adds: the import handed over from the helper program as
// text and read back.
void BM_DrawingImportTransfer(benchmark::State& state) {
    const std::string bytes = Drawing(static_cast<int>(state.range(0)), 10);
    const quiltmark::DrawingImport import = quiltmark::ImportDxf(bytes, "lines.dxf", {});
    for (auto _ : state) {
        const std::string transfer = quiltmark::DrawingImportBytes(import);
        benchmark::DoNotOptimize(quiltmark::ReadDrawingImportBytes(transfer));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel("rows");
}
BENCHMARK(BM_DrawingImportTransfer)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
