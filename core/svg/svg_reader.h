#pragma once

// Reading an SVG drawing (Inkscape's, Illustrator's, a browser's) into the
// same Drawing a DXF file gives, through SVG++ over libxml2. What is read:
// line, polyline, polygon, rect, path (its arcs as arcs, its quadratic and
// cubic Bezier curves as cubic curves), circle and ellipse, with every
// transform applied (nested groups and svg elements, viewBox with
// preserveAspectRatio, matrix, translate, scale, rotate, skewX, skewY) and
// every <use> expanded. The y axis is flipped: SVG runs down, the drawing
// runs up.
//
// The tile: the first rect whose id or inkscape:label is "tile", or the
// rectangles in a group named TILE (an Inkscape layer, or Illustrator's
// layer id), letter case ignored; else the viewBox is the drawing's page.
// Units come from the root's width: mm as they are, cm as ten millimetres,
// in as inches, px at 96 and pt at 72 to the inch; a root without units
// names none. Text, images, markers and filters are counted.

#include <string>
#include <string_view>

#include "core/dxf/drawing.h"
#include "core/dxf/drawing_import.h"

namespace quiltmark {

struct SvgRead {
    bool ok = false;
    std::string error;  // "FILE: line N: REASON" when the file did not read
    Drawing drawing;
};

// `fileName` is only used in the messages.
SvgRead ReadSvgDrawing(std::string_view bytes, std::string_view fileName);

// Reads an SVG file's bytes and imports it as DXF drawings are imported.
DrawingImport ImportSvg(std::string_view bytes, std::string_view fileName,
                        const DrawingImportOptions& options);

}  // namespace quiltmark
