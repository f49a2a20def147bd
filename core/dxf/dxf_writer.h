#pragma once

// Writing a figure as a DXF drawing (AutoCAD 2000 text DXF, through dxflib's
// writer): every complete row as a LINE on the layer FIGURE, the tile as a
// closed LWPOLYLINE from (0, 0) on the layer TILE, and $INSUNITS from the
// figure's units. Read back with ImportDxf it gives the same rows.

#include <string>

#include "core/figure/figure_model.h"

namespace quiltmark {

// The $INSUNITS code of the figure's units: 1 for "INCH", 4 for "MM", 0 (no
// units) for anything else.
int InsunitsOfFigureUnits(const std::string& units);

// The whole file. Rows with an empty cell are left out; a cell that is not a
// number counts as 0, as everywhere in the figure.
std::string FigureDxfBytes(const FigureModel& figure);

}  // namespace quiltmark
