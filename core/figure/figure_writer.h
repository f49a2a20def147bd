#pragma once

// The whole free figure as one hatch pattern: the figure header (with its
// extra ";" line), one line family per grid row and the closing ";".

#include <optional>
#include <string>
#include <vector>

#include "core/figure/figure_model.h"

namespace quiltmark {

struct FigureHatch {
    // Set when the figure cannot be converted at all (no tile yet, or a tile
    // width or height of 0 or less). Nothing was converted and `lines` is
    // empty; the text is meant for an error box captioned kFigureRefusedCaption.
    std::optional<std::string> refusal;

    // The pattern file's lines. A row without a family keeps its place as an
    // empty line.
    std::vector<std::string> lines;

    // One "No solutions found for line: N" per row without a family, N the
    // row number from 1, in row order.
    std::vector<std::string> errors;
};

inline constexpr const char* kFigureRefusedCaption = "Error";

// The text of a refusal: the tile must be at least 1 by 1 drawing unit.
std::string FigureTileRefusal(std::int32_t tileWidth, std::int32_t tileHeight);

// "No solutions found for line: " followed by the 1-based row number.
std::string NoSolutionLine(std::size_t rowNumber);

// Converts every row of the figure with the given accuracy level (0, 1, 2;
// -1 when none is selected).
FigureHatch WriteFigureHatch(const FigureModel& figure, int accuracy);

}  // namespace quiltmark
