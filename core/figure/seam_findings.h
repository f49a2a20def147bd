#pragma once

// What the preview's seam list says of a figure's rows, once they are
// converted: which rows need attention (a cell that is no number, a cell
// left empty, no line family, a dash that ends away from the drawn end) and
// how many rows end on their drawn end. The window turns each finding into
// its line of text.

#include <cstddef>
#include <string>
#include <vector>

#include "core/figure/figure_model.h"
#include "core/figure/figure_writer.h"

namespace quiltmark {

struct SeamFinding {
    enum class Kind {
        UnreadableCell,  // a cell is no number: the row is left out
        Deviation,       // the dash ends `distance` from the drawn end, more than kListedSeam
        Unmeasurable,    // a line family whose dash end cannot be measured
        EmptyCellAsZero, // a line family, but a cell is empty and counts as 0
        RowError,        // no line family or no length: the error list's line `error`
        EmptyNoFamily,   // a cell is empty and the row has no line family
    };
    Kind kind = Kind::RowError;
    std::size_t row = 0;  // from 1
    double distance = 0;  // Deviation only
    std::string error;    // RowError only
};

struct SeamFindings {
    std::vector<SeamFinding> findings;  // in the order of the rows
    std::size_t onTheEnd = 0;           // rows whose dash ends within kListedSeam of the drawn end
};

// `conversions` are the rows converted as the preview shows them (at most
// one per row); `unreadable` marks the rows with a cell that is no number.
SeamFindings FindSeams(const std::vector<FigureRow>& rows, const std::vector<FigureRowConversion>& conversions,
                       const std::vector<bool>& unreadable);

}  // namespace quiltmark
