#pragma once

// What the preview makes of the lines a tab would write: the families to
// draw, or the message to show instead of a picture, and the check's
// findings told in the tab's own terms (the grid's rows where the lines are
// rows).

#include <cstddef>
#include <string>
#include <vector>

#include "core/pat_layout.h"
#include "core/pat_library.h"
#include "core/pattern_check.h"

namespace quiltmark {

// Which lines of a pattern are rows of a grid: line firstLine + r - 1 (1-based,
// as the check counts) is row r, for r = 1 .. count. firstLine 0: no rows.
// Where lines and rows do not follow each other (a figure at the exact
// level, whose one line may draw several rows), `lineRows` holds, for each
// line from the first, the rows (from 1) it draws (FigureHatch::lineRows),
// and firstLine and count are not used.
struct GridLines {
    std::size_t firstLine = 0;
    std::size_t count = 0;
    std::vector<std::vector<std::size_t>> lineRows = {};
};

struct PatternPreview {
    // The message shown instead of a picture; empty when the lines read.
    std::string error;
    // The families of the (first) pattern.
    std::vector<LineFamily> families;
    // What CheckPatternLines finds, in its order.
    std::vector<CheckFinding> findings;
};

// Reads the lines as the file they make and checks them for `target`. A line
// no reader takes stops the picture; its message names the row when the line
// is one.
PatternPreview ReadPatternPreview(const std::vector<std::string>& lines, CheckTarget target,
                                  GridLines rows);

// Where a line is, for the user: "Row 3 (line 8)" for a grid row, "Rows 1, 3
// (line 6)" for a line that draws several, else "Line 8".
std::string LinePlace(std::size_t line, GridLines rows);

// One finding as one line of text: "Row 3 (line 8): warning: ...".
std::string PreviewFindingText(const CheckFinding& finding, GridLines rows);

// The reader a layout is written for, as the check names it.
CheckTarget CheckTargetFor(PatTarget target);

// What a tab tells before it writes lines laid out for `target`: each
// error and warning the check finds for that reader, as PreviewFindingText
// gives it. Notes of the reader's rules are left out.
std::vector<std::string> ReaderWarnings(const std::vector<std::string>& lines, PatTarget target);

}  // namespace quiltmark
