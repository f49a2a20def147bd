#pragma once

// A CAD drawing (DXF) made into a figure: the tile found or given, the units
// taken from the drawing, arcs turned into chords, and every segment cut back
// to the tile by the figure's own clipping. The result is a whole figure plus
// the notes to show; the caller puts it in place of the old one (or keeps the
// old one when the import failed).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dxf/drawing.h"
#include "core/figure/figure_model.h"

namespace quiltmark {

struct DrawingImportOptions {
    // Largest distance of a chord from its arc, in the figure's units (after
    // any conversion of the drawing's units). Default: a thousandth of the
    // tile's longer side.
    std::optional<double> chordTolerance;
    // The tile's size when the drawing has no rectangle on its TILE layer,
    // in the figure's units; both or neither. Its lower left corner is then
    // the lower left corner of the drawing's extents.
    std::optional<double> tileWidth;
    std::optional<double> tileHeight;
    // The figure's units when the drawing does not name its own.
    std::string currentUnits = kStartFigureUnits;
};

struct DrawingImport {
    bool ok = false;
    std::string error;               // why not, for the user, when !ok
    FigureModel figure;              // tile, units and rows; start name and type
    std::vector<std::string> notes;  // which tile and units were used, what was left out
};

// A figure holds at most this many segments from a drawing.
inline constexpr std::size_t kMaxImportedSegments = 100'000;

// The figure of a drawing read already.
DrawingImport ImportDrawing(const Drawing& drawing, const DrawingImportOptions& options);

// Reads a DXF file's bytes (through dxflib) and imports it. `fileName` names
// the file in the messages.
DrawingImport ImportDxf(std::string_view bytes, std::string_view fileName,
                        const DrawingImportOptions& options);

// The figure's units for a $INSUNITS code, and how many of them one drawing
// unit is: inches give "INCH", millimetres "MM", other lengths "MM" with
// their factor. Nothing for 0 (no units) and codes that name no length.
std::optional<DrawingUnits> UnitsOfInsunits(int code);

// The transfer of an import from the helper program to the window: a few
// text lines, then the figure as a coordinate list.
std::string DrawingImportBytes(const DrawingImport& import);
// Nothing when the bytes are not such a transfer.
std::optional<DrawingImport> ReadDrawingImportBytes(std::string_view bytes);

}  // namespace quiltmark
