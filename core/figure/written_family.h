#pragma once

// What the figure writer adds around the line families it found: the
// description of its name line, the comment lines of rows without a family,
// and the check of each family as a reader reads it back from the file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/family_form.h"
#include "core/figure/figure_model.h"
#include "core/text/translatable.h"

namespace quiltmark {

// "Figure tile W x H with N segments at accuracy LEVEL", LEVEL the accuracy
// level in English whatever the window's language ("accurate", "medium",
// "low", "exact"; nothing selected searches as "accurate").
std::string FigureDescription(const FigureModel& figure, std::size_t segments, int accuracy);

// The tile a FigureDescription names ("Figure tile W x H with ..."), when
// `description` is one.
struct DescribedTile {
    std::int32_t width = 0, height = 0;
};
std::optional<DescribedTile> TileOfFigureDescription(const std::string& description);

// The comment line of a row with an empty cell at the exact level:
// ";Empty cell in line: N".
std::string EmptyCellComment(std::size_t rowNumber);

// A family that a reader reads back from its written line must still repeat
// over the tile lattice within this share of the longer tile side.
inline constexpr double kWrittenRepeatTolerance = 1e-6;

// "Line N: written in 80 characters, the pattern misses its tile by D", D
// with ten decimals.
std::string WrittenMissLine(std::size_t rowNumber, double miss);
inline constexpr const char* kWrittenMissLineText =
    QT_TRANSLATE_NOOP("Core", "Line %1: written in %2 characters, the pattern misses its tile by %3");

// Reads every family line of a figure file's lines back as a reader does
// and appends a WrittenMissLine for each row whose family misses the tile
// lattice by more than kWrittenRepeatTolerance of the longer tile side,
// in row order. `lineRows` holds, for each line, the rows (from 1) it draws
// (FigureHatch::lineRows); a line that draws no row is not read.
void NoteWrittenMisses(const std::vector<std::string>& lines,
                       const std::vector<std::vector<std::size_t>>& lineRows,
                       const FigureModel& figure, std::vector<std::string>& notes);

// How far the family of one written line misses the tile lattice, as
// LatticeMiss measures it with the dash period a reader takes (the sum of
// the dash list's lengths); nothing when the line is no family of seven
// numbers.
std::optional<double> WrittenLatticeMiss(const std::string& line, double tileWidth,
                                         double tileHeight);

}  // namespace quiltmark
