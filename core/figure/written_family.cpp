/*
 * Builds the texts the figure writer adds around its line families and checks each written family
 * as a reader reads it back. FigureDescription names the tile, segment count and accuracy level,
 * and TileOfFigureDescription recovers the two sides from such a text. NoteWrittenMisses passes
 * each line that draws rows through WrittenLatticeMiss, which rebuilds a SegmentFamily from the
 * parsed line and measures it with LatticeMiss. Rows whose miss passes the tolerance become
 * WrittenMissLine notes.
 */
#include "core/figure/written_family.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/figure/accuracy_levels.h"
#include "core/figure/exact_search.h"
#include "core/figure/segment_search.h"
#include "core/figure/tile_size.h"
#include "core/numbers.h"
#include "core/pat_layout.h"
#include "core/pat_library.h"
#include "core/text/message_template.h"

namespace quiltmark {

std::string FigureDescription(const FigureModel& figure, std::size_t segments, int accuracy) {
    const char* level = AccuracyLevelOf(accuracy).name;
    return PatternDescription("Figure tile " + TileSideText(figure.tileWidth) + " x " +
                              TileSideText(figure.tileHeight) + " with " +
                              std::to_string(segments) + (segments == 1 ? " segment" : " segments") +
                              " at accuracy " + level);
}

std::optional<DescribedTile> TileOfFigureDescription(const std::string& description) {
    const std::string start = "Figure tile ";
    if (description.compare(0, start.size(), start) != 0)
        return std::nullopt;
    const std::size_t by = description.find(" x ", start.size());
    // When " x " is absent the search starts at 0, but the check below refuses the text anyway.
    const std::size_t with = description.find(" with ", by == std::string::npos ? 0 : by);
    if (by == std::string::npos || with == std::string::npos)
        return std::nullopt;
    // Both sides must pass ParseWholeNumber and be at least 1; the text between the prefix and " x
    // " is the width.
    const std::optional<std::int32_t> width = ParseWholeNumber(description.substr(start.size(), by - start.size()));
    // The height starts three characters past the " x " and ends where " with " begins.
    const std::optional<std::int32_t> height = ParseWholeNumber(description.substr(by + 3, with - by - 3));
    if (!width || !height || *width < 1 || *height < 1)
        return std::nullopt;
    return DescribedTile{*width, *height};
}

std::string EmptyCellComment(std::size_t rowNumber) {
    return ";Empty cell in line: " + std::to_string(rowNumber);
}

std::string WrittenMissLine(std::size_t rowNumber, double miss) {
    return FillTemplate(kWrittenMissLineText,
                        {std::to_string(rowNumber), std::to_string(kAutoCadLineLength), FormatNumber(miss, 10)});
}

std::optional<double> WrittenLatticeMiss(const std::string& line, double tileWidth,
                                         double tileHeight) {
    // Read as the library reader reads a family line.
    const std::optional<LineFamily> read = ReadFamilyLine(line);
    // Only a family with exactly two dash-list entries is measured: the first becomes the dash and
    // the second the gap.
    if (!read || read->dashes.size() != 2)
        return std::nullopt;
    SegmentFamily family;
    family.angle = read->angle;
    family.x = read->x;
    family.y = read->y;
    family.shift = read->shift;
    family.offset = read->offset;
    family.dash = read->dashes[0];
    family.gap = read->dashes[1];
    // The period a reader takes is the sum of the absolute lengths, so a dash of 5 and a gap of -3
    // give 8.
    const SearchReal period = std::fabs(family.dash) + std::fabs(family.gap);
    return static_cast<double>(LatticeMiss(family, tileWidth, tileHeight, period));
}

void NoteWrittenMisses(const std::vector<std::string>& lines,
                       const std::vector<std::vector<std::size_t>>& lineRows,
                       const FigureModel& figure, std::vector<std::string>& notes) {
    // Scaled by the longer side: for a tile of 12 by 6.928 the allowed miss is 1.2e-5.
    const double tolerance =
        kWrittenRepeatTolerance * std::max(figure.tileWidth, figure.tileHeight);
    // Every row a missing family draws is named, in row order: at the exact
    // level one line may draw several rows, and a row may write no line.
    std::vector<std::pair<std::size_t, double>> misses;
    // Stops at the shorter of the two lists, so a line without a matching entry in lineRows is not
    // read.
    for (std::size_t i = 0; i < lines.size() && i < lineRows.size(); ++i) {
        if (lineRows[i].empty())
            continue;
        const std::optional<double> miss =
            WrittenLatticeMiss(lines[i], figure.tileWidth, figure.tileHeight);
        // The negated test also notes a NaN miss; a line that parses as no family gives nothing
        // and adds no note.
        if (miss && !(*miss <= tolerance))
            for (std::size_t row : lineRows[i])
                misses.emplace_back(row, *miss);
    }
    // Sorting the pairs puts the notes in row order even when one line draws several rows.
    std::sort(misses.begin(), misses.end());
    for (const auto& [row, miss] : misses)
        notes.push_back(WrittenMissLine(row, miss));
}

}  // namespace quiltmark
