#pragma once

// The whole free figure as one hatch pattern: the figure header (with its
// extra ";" line), one line family per grid row and the closing ";".

#include <optional>
#include <string>
#include <vector>

#include "core/figure/family_merge.h"
#include "core/figure/figure_model.h"
#include "core/figure/segment_search.h"
#include "core/pat_layout.h"
#include "core/text/translatable.h"

namespace quiltmark {

struct FigureHatch {
    // Set when the figure cannot be converted at all (no tile yet, or a tile
    // width or height of 0 or less). Nothing was converted and `lines` is
    // empty; the text is meant for an error box captioned kFigureRefusedCaption.
    std::optional<std::string> refusal;

    // The pattern file's lines. A row without a family keeps its place as a
    // comment line: ";No solutions found for line: N" (";" and its error),
    // or, for a row with an empty cell at the exact level, EmptyCellComment.
    // Families are written in their reader-friendly form (family_form.h),
    // and the name line carries FigureDescription.
    std::vector<std::string> lines;

    // One "No solutions found for line: N" per row without a family, or
    // "Line N: the segment has no length" when its ends are one point, N the
    // row number from 1, in row order.
    std::vector<std::string> errors;

    // Exact level only: one DeviationLine per row whose pattern ends further
    // from the drawn end than kNotableDeviation of the longer tile side, in
    // row order. They are not errors: the row has its family. The window
    // lists them after the errors, the command-line tool prints them on
    // standard error without changing its exit status. Written for AutoCAD,
    // the rows whose family, read back from its shorter line, no longer
    // repeats over the tile lattice (WrittenMissLine) are listed here too,
    // and so are the rows whose exact family the readers of the target
    // cannot keep (ReaderFallbackLine, ReaderMissLine).
    std::vector<std::string> deviations;

    // For each line of `lines`, the rows (numbered from 1) whose segments it
    // draws: one row per family at the three search levels, every row merged into
    // it at the exact level; none for the header, the closing line and the
    // line of a row without family.
    std::vector<std::vector<std::size_t>> lineRows;
};

// The share of the longer tile side from which a row's deviation is listed.
inline constexpr double kNotableDeviation = 0.001;

// The preview's seam list names a row only when its pattern ends further
// than this from the drawn end (in drawing units): closer, it is the
// rounding of the three-decimal coordinates, and such rows are counted.
inline constexpr double kListedSeam = 0.0005;

inline constexpr const char* kFigureRefusedCaption = QT_TRANSLATE_NOOP("Core", "Error");

// The text of a refusal: the tile must be at least 1 by 1 drawing unit.
std::string FigureTileRefusal(double tileWidth, double tileHeight);
inline constexpr const char* kFigureTileRefusalText = QT_TRANSLATE_NOOP(
    "Core", "The figure cannot be converted: its tile is %1 by %2, and both width and height must be "
            "greater than 0. Create a new figure first.");

// Why the figure cannot be converted at all, if so: no tile, or a cell that
// does not read as a number (never read as 0).
std::optional<std::string> FigureRefusal(const FigureModel& figure);

// "No solutions found for line: " followed by the 1-based row number.
std::string NoSolutionLine(std::size_t rowNumber);
inline constexpr const char* kNoSolutionLineText = QT_TRANSLATE_NOOP("Core", "No solutions found for line: %1");

// "Line N: the segment has no length": a row whose two ends are the same
// point, N the 1-based row number.
std::string NoLengthLine(std::size_t rowNumber);
inline constexpr const char* kNoLengthLineText = QT_TRANSLATE_NOOP("Core", "Line %1: the segment has no length");

// "Line N: the pattern ends D from the drawn end", D with three decimals, or
// three significant digits below a thousandth.
std::string DeviationLine(std::size_t rowNumber, double deviation);
inline constexpr const char* kDeviationLineText =
    QT_TRANSLATE_NOOP("Core", "Line %1: the pattern ends %2 from the drawn end");

// Converts every row of the figure with the given accuracy level (0, 1, 2;
// -1 when none is selected; kExactAccuracy, 3, for the exact level). At the
// exact level a row with an empty cell gives an empty line and no message.
FigureHatch WriteFigureHatch(const FigureModel& figure, int accuracy,
                             PatTarget target = PatTarget::Any);

// One grid row converted, as the writer uses it. A pure function of the
// row's texts, the tile and the accuracy level, so that a caller may keep
// the result of a row that did not change.
struct FigureRowConversion {
    enum class Outcome {
        Family,     // `line` holds the line family
        EmptyCell,  // exact level: a cell is empty; an empty line, nothing to report
        NoFamily,   // an empty line, and the row is named in the error list
        NoLength,   // both ends are one point: an empty line, named in the error list
    };
    Outcome outcome = Outcome::NoFamily;
    std::string line;
    // Exact level: how far the family's dash ends from the drawn end; 0 at
    // the other levels.
    SearchReal deviation = 0;
    // Exact level: the segment as the family draws it, for merging rows
    // whose segments one family can draw together.
    std::optional<LatticeSegment> lattice;
};

// The error list's line for the row numbered `rowNumber` (from 1) with
// this conversion, or nothing when the row is not an error.
std::optional<std::string> RowErrorLine(const FigureRowConversion& row, std::size_t rowNumber);

// The tile must be convertible (IsConvertibleTile).
FigureRowConversion ConvertFigureRow(const FigureRow& row, double tileWidth,
                                     double tileHeight, int accuracy);

// The figure's pattern from its rows' conversions, one per row in row order:
// what WriteFigureHatch gives for a convertible tile. At the exact level
// the rows' segments are written as the fewest families that draw them
// (MergeLatticeSegments): each in the place of its first row, a row whose
// segment an earlier row's family draws writes no line of its own.
FigureHatch AssembleFigureHatch(const FigureModel& figure,
                                const std::vector<FigureRowConversion>& rows, int accuracy,
                                PatTarget target = PatTarget::Any);

}  // namespace quiltmark
