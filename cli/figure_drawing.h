#pragma once

// The drawing side of `quiltmark-cli figure`: a DXF or SVG drawing read as
// the figure (DRAWING.dxf or DRAWING.svg, chosen by the extension), and the
// figure written as a DXF drawing (--dxf OUT.dxf).

#include <optional>
#include <string>
#include <vector>

#include "cli/options.h"
#include "core/figure/figure_model.h"

namespace quiltmark::cli {

// The options of `figure` for drawings.
std::vector<OptionSpec> DrawingOptionSpecs();

// Their lines in `figure --help`.
std::string DrawingUsage();

// True when `path` names a DXF or SVG drawing (by its extension, in any case).
bool IsDrawingPath(const std::string& path);

// Reads the figure out of a drawing's bytes with the options given, printing
// the import's notes on standard error. Nothing on success, else the exit
// status (after printing why). Also checks that the drawing options are
// only given with a drawing.
std::optional<int> ReadDrawingFigure(const ParsedOptions& options, const std::string& path,
                                     const std::string& bytes, FigureModel& figure);
std::optional<int> CheckDrawingOptions(const ParsedOptions& options, const std::string& path);

// With --dxf: writes the figure as a drawing and gives the exit status;
// without it nothing.
std::optional<int> WriteFigureDrawing(const ParsedOptions& options, const FigureModel& figure);

}  // namespace quiltmark::cli
