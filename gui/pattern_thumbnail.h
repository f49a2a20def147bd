#pragma once

// The small picture of a pattern in a list of many: its default view (about
// 3 by 3 repeats) in a square of a few dozen pixels, drawn by the one
// painter. Safe to call from any thread: it touches only its own image.

#include <QImage>
#include <vector>

#include "core/pat_library.h"
#include "core/render/pattern_geometry.h"

namespace quiltmark {

// The most one small picture may cost: a picture of 64 pixels shows no more
// than a few thousand strokes, and a pattern that needs more (lines closer
// than a pixel, or a huge dash list) would hold up the pictures after it.
RenderLimits ThumbnailLimits(double pixelSize);

// A `side` by `side` RGB32 picture of the families on white. A pattern that
// draws nothing, or that the limits refuse, gives a picture of a light grey
// cross on white, so that it is not mistaken for an empty pattern; `drawn`
// (when given) tells which it was.
QImage PatternThumbnail(const std::vector<LineFamily>& families, int side, bool* drawn = nullptr);

}  // namespace quiltmark
