#pragma once

#include <string>
#include <vector>

#include "core/render/pattern_geometry.h"
#include "core/render/viewport.h"

namespace quiltmark::cli {

// The segments drawn black on white as PNG file bytes. Empty on failure.
std::string PngBytes(const std::vector<Segment>& segments, const Viewport& viewport);

}  // namespace quiltmark::cli
