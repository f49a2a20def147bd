#pragma once

// A drawing file read as a figure, its format chosen by its name: ".svg"
// (any case) is an SVG drawing, anything else a DXF drawing.

#include <string_view>

#include "core/dxf/drawing_import.h"

namespace quiltmark {

// True when `fileName` ends in ".svg", in any case.
bool IsSvgDrawingName(std::string_view fileName);

// ImportSvg or ImportDxf, by the file's name.
DrawingImport ImportDrawingFile(std::string_view bytes, std::string_view fileName,
                                const DrawingImportOptions& options);

}  // namespace quiltmark
