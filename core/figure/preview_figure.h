#pragma once

// The figure as the preview takes it. The preview draws on another thread,
// so it gets a copy of the figure; a row with a cell that is no number is
// emptied in that copy (it is never read as 0) and marked, so that the seam
// list can name it. Over the hatch the preview draws the segments of the
// rows, apart by whether their row found a line family.

#include <vector>

#include "core/figure/figure_document.h"
#include "core/figure/figure_model.h"
#include "core/figure/figure_writer.h"
#include "core/render/pattern_geometry.h"

namespace quiltmark {

struct PreviewFigure {
    FigureModel figure;            // the document's figure, unreadable rows emptied
    std::vector<bool> unreadable;  // per row: a cell is no number
};

PreviewFigure FigureForPreview(const FigureDocument& document);

struct DrawnSegments {
    std::vector<Segment> withFamily;     // rows converted to a line family
    std::vector<Segment> withoutFamily;  // rows that read as a segment but found none
};

// The rows that read as segments, each with the conversion of the same row
// (rows past the conversions are left out).
DrawnSegments SegmentsByFamily(const std::vector<FigureRow>& rows,
                               const std::vector<FigureRowConversion>& conversions);

}  // namespace quiltmark
