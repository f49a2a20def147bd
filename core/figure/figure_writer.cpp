#include "core/figure/figure_writer.h"

#include <algorithm>
#include <cmath>

#include "core/figure/exact_search.h"
#include "core/figure/figure_document.h"
#include "core/grid/unreadable_cells.h"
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
    // Three significant digits below a thousandth, so that a small seam does
    // not read as 0.000; below a billionth it is the rounding of the
    // ten-decimal numbers: 0.
    std::string value;
    if (deviation < 1e-9)
        value = "0.000";
    else if (deviation >= 0.001)
        value = FormatNumber(deviation);
    else
        value = FormatNumber(deviation, std::min(10, 2 - static_cast<int>(std::floor(std::log10(deviation)))));
    return "Line " + std::to_string(rowNumber) + ": the pattern ends " + value + " from the drawn end";
}

FigureRowConversion ConvertFigureRow(const FigureRow& row, std::int32_t tileWidth,
                                     std::int32_t tileHeight, int accuracy) {
    FigureRowConversion result;
    if (accuracy == kExactAccuracy) {
        const ExactConversion exact = ConvertSegmentExact(row, tileWidth, tileHeight);
        switch (exact.outcome) {
            case ExactConversion::Outcome::Family:
                result.outcome = FigureRowConversion::Outcome::Family;
                result.line = FormatFamily(exact.family);
                result.deviation = exact.deviation;
                break;
            case ExactConversion::Outcome::EmptyCell:
                result.outcome = FigureRowConversion::Outcome::EmptyCell;
                break;
            case ExactConversion::Outcome::NoFamily:
                result.outcome = FigureRowConversion::Outcome::NoFamily;
                break;
        }
        return result;
    }
    std::optional<std::string> line = ConvertSegment(row, tileWidth, tileHeight, accuracy);
    if (line) {
        result.outcome = FigureRowConversion::Outcome::Family;
        result.line = std::move(*line);
    }
    return result;
}

FigureHatch AssembleFigureHatch(const FigureModel& figure,
                                const std::vector<FigureRowConversion>& rows) {
    FigureHatch hatch;
    HatchPattern pattern{figure.units, figure.name, figure.type, {}};
    pattern.lines.reserve(rows.size());
    const double notable = kNotableDeviation * std::max(figure.tileWidth, figure.tileHeight);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const FigureRowConversion& row = rows[r];
        switch (row.outcome) {
            case FigureRowConversion::Outcome::Family:
                pattern.lines.push_back(row.line);
                if (row.deviation > notable)
                    hatch.deviations.push_back(DeviationLine(r + 1, static_cast<double>(row.deviation)));
                break;
            case FigureRowConversion::Outcome::EmptyCell:
                pattern.lines.emplace_back();  // a cancelled segment: nothing to report
                break;
            case FigureRowConversion::Outcome::NoFamily:
                pattern.lines.emplace_back();
                hatch.errors.push_back(NoSolutionLine(r + 1));
                break;
        }
    }
    hatch.lines = LayoutPattern(pattern, HeaderStyle::Figure);
    return hatch;
}

std::optional<std::string> FigureRefusal(const FigureModel& figure) {
    if (!IsConvertibleTile(figure.tileWidth, figure.tileHeight))
        return FigureTileRefusal(figure.tileWidth, figure.tileHeight);
    const std::vector<UnreadableCell> unreadable = UnreadableFigureCells(figure.rows);
    if (!unreadable.empty())
        return UnreadableCellsMessage(unreadable);
    return std::nullopt;
}

FigureHatch WriteFigureHatch(const FigureModel& figure, int accuracy) {
    if (std::optional<std::string> refusal = FigureRefusal(figure)) {
        FigureHatch hatch;
        hatch.refusal = std::move(refusal);
        return hatch;
    }
    std::vector<FigureRowConversion> rows;
    rows.reserve(figure.rows.size());
    for (const FigureRow& row : figure.rows)
        rows.push_back(ConvertFigureRow(row, figure.tileWidth, figure.tileHeight, accuracy));
    return AssembleFigureHatch(figure, rows);
}

}  // namespace quiltmark
