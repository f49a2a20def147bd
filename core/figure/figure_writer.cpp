#include "core/figure/figure_writer.h"

#include "core/figure/segment_search.h"
#include "core/pat_layout.h"

namespace quiltmark {

std::string FigureTileRefusal(std::int32_t tileWidth, std::int32_t tileHeight) {
    return "The figure cannot be converted: its tile is " + std::to_string(tileWidth) + " by " +
           std::to_string(tileHeight) +
           ", and both width and height must be greater than 0. Create a new figure first.";
}

std::string NoSolutionLine(std::size_t rowNumber) {
    return "No solutions found for line: " + std::to_string(rowNumber);
}

FigureHatch WriteFigureHatch(const FigureModel& figure, int accuracy) {
    FigureHatch hatch;
    if (!IsConvertibleTile(figure.tileWidth, figure.tileHeight)) {
        hatch.refusal = FigureTileRefusal(figure.tileWidth, figure.tileHeight);
        return hatch;
    }
    HatchPattern pattern{figure.units, figure.name, figure.type, {}};
    pattern.lines.reserve(figure.rows.size());
    for (std::size_t r = 0; r < figure.rows.size(); ++r) {
        std::optional<std::string> line =
            ConvertSegment(figure.rows[r], figure.tileWidth, figure.tileHeight, accuracy);
        if (line) {
            pattern.lines.push_back(std::move(*line));
        } else {
            pattern.lines.emplace_back();
            hatch.errors.push_back(NoSolutionLine(r + 1));
        }
    }
    hatch.lines = LayoutPattern(pattern, HeaderStyle::Figure);
    return hatch;
}

}  // namespace quiltmark
