#pragma once

// The figure's pattern again after an edit, converting only the rows whose
// text is new: the preview follows a figure of hundreds of segments as each
// segment is drawn, and the search of one row can take milliseconds. A row's
// conversion depends on nothing but its four texts, the tile and the
// accuracy level, so a kept result is the result.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/figure/figure_model.h"
#include "core/figure/figure_writer.h"

namespace quiltmark {

class FigureConversionCache {
public:
    // What WriteFigureHatch(figure, accuracy) gives. Rows seen by the last
    // call are not converted again; the results of rows that are no longer
    // in the figure are let go.
    FigureHatch Write(const FigureModel& figure, int accuracy);

    // The conversion of every row of the last Write, in row order (empty
    // after a refusal).
    const std::vector<FigureRowConversion>& Rows() const { return rows_; }

    // Rows converted since the cache was made: how much work the edits cost.
    std::size_t ConversionsRun() const { return conversions_; }

private:
    double tileWidth_ = 0;
    double tileHeight_ = 0;
    int accuracy_ = 0;
    std::map<FigureRow, FigureRowConversion> kept_;
    std::vector<FigureRowConversion> rows_;
    std::size_t conversions_ = 0;
};

// How far a row's line family ends its dash from the row's drawn end, in
// drawing units: the dash runs from the family's origin (the row's left end)
// along its angle, and the drawn end is the one of the row's two points
// further from that origin. Cells that are not numbers count as 0, as the
// conversion reads them. Nothing when the line is no family with a dash.
std::optional<double> DashEndDistance(const FigureRow& row, std::string_view familyLine);

}  // namespace quiltmark
