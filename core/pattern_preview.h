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

// Which lines of a pattern write a grid's rows: for each line from the
// first, the rows (from 1) it draws. One row for a line of the lines tab,
// several for a figure's line at the exact level (FigureHatch::lineRows),
// none for a header line; the FreeCAD layout may write one row as several
// lines. Empty: the lines are no grid's rows.
struct GridLines {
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
                                  const GridLines& rows);

// Where a line is, for the user: "Row 3 (line 8)" for a grid row, "Rows 1, 3
// (line 6)" for a line that draws several, else "Line 8".
std::string LinePlace(std::size_t line, const GridLines& rows);

// One finding as one line of text: "Row 3 (line 8): warning: ...".
std::string PreviewFindingText(const CheckFinding& finding, const GridLines& rows);

// The reader a layout is written for, as the check names it.
CheckTarget CheckTargetFor(PatTarget target);

// What a tab tells before it writes lines laid out for `target`: each
// error and warning the check finds for that reader, as PreviewFindingText
// gives it, naming the rows of `rows`. Notes of the reader's rules are left
// out.
std::vector<std::string> ReaderWarnings(const std::vector<std::string>& lines, PatTarget target,
                                        const GridLines& rows = {});

}  // namespace quiltmark
