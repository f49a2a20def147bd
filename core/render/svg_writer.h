#pragma once

// Writes segments as an SVG picture: a white page, black lines of one pixel
// with round ends, so that a segment with equal ends shows as a dot.

#include <string>
#include <vector>

#include "core/render/pattern_geometry.h"
#include "core/render/viewport.h"

namespace quiltmark {

// A complete SVG 1.1 document of viewport.width() by viewport.height()
// pixels. Coordinates are pixels with at most two decimals, written with "."
// whatever the locale.
std::string SvgDocument(const std::vector<Segment>& segments, const Viewport& viewport);

}  // namespace quiltmark
