// Reading an SVG drawing as a figure, as "Import drawing…" and
// `quiltmark-cli figure DRAWING.svg` do: every import travels to the window,
// and every row of a figure read lies in its tile.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/dxf/drawing_import.h"
#include "core/numbers.h"
#include "core/svg/svg_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    quiltmark::DrawingImportOptions options;
    options.currentUnits = "MM";
    const quiltmark::DrawingImport import = quiltmark::ImportSvg(bytes, "fuzz.svg", options);
    if (!quiltmark::ReadDrawingImportBytes(quiltmark::DrawingImportBytes(import)))
        std::abort();
    if (!import.ok)
        return 0;
    const quiltmark::FigureModel& figure = import.figure;
    if (figure.rows.empty() || figure.rows.size() > quiltmark::kMaxImportedSegments)
        std::abort();
    for (const quiltmark::FigureRow& row : figure.rows) {
        for (int i = 0; i < 4; ++i) {
            const double v = quiltmark::ParseNumber(row[i]).value;
            const double side = i % 2 == 0 ? figure.tileWidth : figure.tileHeight;
            if (!(v >= 0 && v <= side))
                std::abort();
        }
    }
    return 0;
}
