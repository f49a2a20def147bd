#include "core/figure/figure_writer.h"

#include <algorithm>

#include "core/figure/exact_search.h"
#include "core/figure/segment_search.h"
#include "core/numbers.h"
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

std::string DeviationLine(std::size_t rowNumber, double deviation) {
    return "Line " + std::to_string(rowNumber) + ": the pattern ends " + FormatNumber(deviation) +
           " from the drawn end";
}

FigureHatch WriteFigureHatch(const FigureModel& figure, int accuracy) {
    FigureHatch hatch;
    if (!IsConvertibleTile(figure.tileWidth, figure.tileHeight)) {
        hatch.refusal = FigureTileRefusal(figure.tileWidth, figure.tileHeight);
        return hatch;
    }
    HatchPattern pattern{figure.units, figure.name, figure.type, {}};
    pattern.lines.reserve(figure.rows.size());
    const double notable = kNotableDeviation * std::max(figure.tileWidth, figure.tileHeight);
    for (std::size_t r = 0; r < figure.rows.size(); ++r) {
        if (accuracy == kExactAccuracy) {
            const ExactConversion exact =
                ConvertSegmentExact(figure.rows[r], figure.tileWidth, figure.tileHeight);
            switch (exact.outcome) {
                case ExactConversion::Outcome::Family:
                    pattern.lines.push_back(FormatFamily(exact.family));
                    if (exact.deviation > notable)
                        hatch.deviations.push_back(
                            DeviationLine(r + 1, static_cast<double>(exact.deviation)));
                    break;
                case ExactConversion::Outcome::EmptyCell:
                    pattern.lines.emplace_back();  // a cancelled segment: nothing to report
                    break;
                case ExactConversion::Outcome::NoFamily:
                    pattern.lines.emplace_back();
                    hatch.errors.push_back(NoSolutionLine(r + 1));
                    break;
            }
            continue;
        }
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
