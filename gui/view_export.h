#pragma once

// A view of a pattern as an image file, the same bytes whoever writes it:
// the command-line tool's render command and the program's export of its
// preview. Black lines of one pixel with round ends on white, dots kept.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/render/pattern_geometry.h"
#include "core/render/viewport.h"

namespace quiltmark {

enum class ViewFileFormat { Png, Svg };

// The format a file name asks for by its extension, ".png" or ".svg" in any
// case; nothing for any other name.
std::optional<ViewFileFormat> ViewFileFormatFor(std::string_view fileName);

// The file's bytes: a PNG of the viewport's size (antialiased), or the SVG
// document of SvgDocument. Empty when the image cannot be made.
std::string ViewFileBytes(const std::vector<Segment>& segments, const Viewport& viewport,
                          ViewFileFormat format);

}  // namespace quiltmark
