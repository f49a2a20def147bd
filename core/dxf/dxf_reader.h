#pragma once

// Reading a text DXF file into a Drawing, through dxflib. What is read: LINE,
// the sides of LWPOLYLINE and POLYLINE (the closing side of a closed one
// included, a side with a bulge as an arc), ARC and CIRCLE, and INSERT with
// its block's entities placed by the insert's position, scale, rotation and
// rows and columns. ELLIPSE and SPLINE are counted; every other entity
// (those dxflib reads, and those it passes over, found in the file's pairs)
// is kept for the notes by its kind and where it lies.

#include <string>
#include <string_view>

#include "core/dxf/drawing.h"

namespace quiltmark {

struct DxfRead {
    bool ok = false;
    std::string error;  // "FILE: line N: REASON" when the file did not read
    Drawing drawing;
};

// `fileName` is only used in the message.
DxfRead ReadDxfDrawing(std::string_view bytes, std::string_view fileName);

}  // namespace quiltmark
