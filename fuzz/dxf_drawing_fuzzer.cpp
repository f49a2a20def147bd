// Reading a DXF drawing as a figure, as "Import drawing…" and
// `quiltmark-cli figure DRAWING.dxf` do, then writing the figure as a
// drawing and reading that back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/dxf/drawing_import.h"
#include "core/dxf/dxf_writer.h"
#include "core/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    quiltmark::DrawingImportOptions options;
    options.currentUnits = "MM";
    const quiltmark::DrawingImport import = quiltmark::ImportDxf(bytes, "fuzz.dxf", options);
    // The transfer to the window carries every import.
    if (!quiltmark::ReadDrawingImportBytes(quiltmark::DrawingImportBytes(import)))
        std::abort();
    if (!import.ok)
        return 0;
    const quiltmark::FigureModel& figure = import.figure;
    if (figure.rows.empty() || figure.rows.size() > quiltmark::kMaxImportedSegments)
        std::abort();
    // Every row lies in the tile.
    for (const quiltmark::FigureRow& row : figure.rows) {
        for (int i = 0; i < 4; ++i) {
            const double v = quiltmark::ParseNumber(row[i]).value;
            const double side = i % 2 == 0 ? figure.tileWidth : figure.tileHeight;
            if (!(v >= 0 && v <= side))
                std::abort();
        }
    }
    // Written as a drawing and read again: the same rows.
    if (figure.rows.size() <= 1000) {
        const quiltmark::DrawingImport back =
            quiltmark::ImportDxf(quiltmark::FigureDxfBytes(figure), "back.dxf", options);
        if (!back.ok || back.figure.rows != figure.rows)
            std::abort();
    }
    return 0;
}
