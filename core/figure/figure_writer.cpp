/*
 * Turns a FigureModel into hatch pattern text. FigureRefusal first rejects a tile that cannot be
 * converted or any unreadable cells. ConvertFigureRow converts each row at the chosen accuracy,
 * either as an exact family or through a search level. AssembleFigureHatch then fits exact rows to
 * the readers, merges exact families that draw the same lattice, writes one pattern entry per row
 * or family along with error and deviation messages, lays out the entries, and records which grid
 * rows each written line draws.
 */
#include "core/figure/figure_writer.h"

#include <algorithm>
#include <cmath>

#include "core/figure/accuracy_levels.h"
#include "core/figure/exact_search.h"
#include "core/figure/figure_document.h"
#include "core/figure/reader_fallback.h"
#include "core/figure/segment_search.h"
#include "core/figure/tile_size.h"
#include "core/figure/written_family.h"
#include "core/grid/unreadable_cells.h"
#include "core/numbers.h"
#include "core/pat_layout.h"
#include "core/text/message_template.h"

namespace quiltmark {

std::string FigureTileRefusal(double tileWidth, double tileHeight) {
    return FillTemplate(kFigureTileRefusalText, {TileSideText(tileWidth), TileSideText(tileHeight)});
}

std::string NoSolutionLine(std::size_t rowNumber) {
    return FillTemplate(kNoSolutionLineText, {std::to_string(rowNumber)});
}

std::string NoLengthLine(std::size_t rowNumber) {
    return FillTemplate(kNoLengthLineText, {std::to_string(rowNumber)});
}

// Only NoFamily and NoLength produce a message; Family and EmptyCell give none.
std::optional<std::string> RowErrorLine(const FigureRowConversion& row, std::size_t rowNumber) {
    switch (row.outcome) {
        case FigureRowConversion::Outcome::NoFamily:
            return NoSolutionLine(rowNumber);
        case FigureRowConversion::Outcome::NoLength:
            return NoLengthLine(rowNumber);
        default:
            return std::nullopt;
    }
}

std::string DeviationLine(std::size_t rowNumber, double deviation) {
    // Three significant digits below a thousandth, so that a small seam does
    // not read as 0.000; below a billionth it is the rounding of the
    // ten-decimal numbers: 0.
    std::string value;
    // Decimals are 2 - floor(log10 d), capped at 10: for d = 0.000456 the floor is -4, giving 6
    // decimals, "0.000456", which is three significant digits.
    if (deviation < 1e-9)
        value = "0.000";
    else if (deviation >= 0.001)
        value = FormatNumber(deviation);
    else
        value = FormatNumber(deviation, std::min(10, 2 - static_cast<int>(std::floor(std::log10(deviation)))));
    return FillTemplate(kDeviationLineText, {std::to_string(rowNumber), value});
}

namespace {

// The segment an exact-level family draws.
LatticeSegment DrawnSegment(const ExactConversion& exact) {
    const SegmentFamily& f = exact.family;
    // The flag is set for a family angle below 0 or exactly 270.
    return LatticeSegment{exact.direction, f.angle < 0 || f.angle == 270, f.x, f.y, f.dash};
}

// Exact level: for each row, the line it writes where its segment starts a
// family (the merged family's text, or its own where it stands alone), and
// nothing where an earlier row's family draws it; with the rows each
// family draws. Empty at the three search levels.
struct MergedRow {
    std::optional<std::string> line;
    std::vector<std::size_t> rows;  // numbered from 1
};
std::vector<MergedRow> MergeRows(const std::vector<FigureRowConversion>& rows, double tileWidth,
                                 double tileHeight) {
    // Only exact Family rows with a lattice segment take part; rowOf maps each segment's index
    // back to its 0-based row.
    std::vector<LatticeSegment> segments;
    std::vector<std::size_t> rowOf;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].outcome == FigureRowConversion::Outcome::Family && rows[r].lattice) {
            segments.push_back(*rows[r].lattice);
            rowOf.push_back(r);
        }
    }
    // An empty result tells AssembleFigureHatch to write each row's own line.
    if (segments.empty())
        return {};
    std::vector<MergedRow> merged(rows.size());
    // By default each row writes its own line and draws only itself.
    for (std::size_t r = 0; r < rows.size(); ++r)
        merged[r] = {rows[r].line, {r + 1}};
    // The first member's row writes the family and lists every member's row. The other members
    // lose their line, so with segments from rows 1 and 4 row 1 draws {1,4} and row 4 writes
    // nothing.
    for (const MergedFamily& family : MergeLatticeSegments(segments, tileWidth, tileHeight)) {
        MergedRow& first = merged[rowOf[family.members.front()]];
        if (family.merged)
            first.line = FormatMergedFamily(family);
        first.rows.clear();
        for (std::size_t m : family.members) {
            first.rows.push_back(rowOf[m] + 1);
            if (m != family.members.front())
                merged[rowOf[m]].line.reset();
        }
    }
    return merged;
}

}  // namespace

FigureRowConversion ConvertFigureRow(const FigureRow& row, double tileWidth,
                                     double tileHeight, int accuracy) {
    FigureRowConversion result;
    // At the exact level outcomes map one to one, keeping the deviation and the drawn lattice
    // segment.
    if (IsExactAccuracy(accuracy)) {
        const ExactConversion exact = ConvertSegmentExact(row, tileWidth, tileHeight);
        switch (exact.outcome) {
            case ExactConversion::Outcome::Family:
                result.outcome = FigureRowConversion::Outcome::Family;
                result.line = FormatFamily(exact.family);
                result.deviation = exact.deviation;
                result.lattice = DrawnSegment(exact);
                break;
            case ExactConversion::Outcome::EmptyCell:
                result.outcome = FigureRowConversion::Outcome::EmptyCell;
                break;
            case ExactConversion::Outcome::NoFamily:
                result.outcome = FigureRowConversion::Outcome::NoFamily;
                break;
            case ExactConversion::Outcome::NoLength:
                result.outcome = FigureRowConversion::Outcome::NoLength;
                break;
        }
        return result;
    }
    // The search levels test for a segment without length before searching. When no line is found,
    // the result keeps its default outcome.
    if (HasNoLength(row)) {
        result.outcome = FigureRowConversion::Outcome::NoLength;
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
                                const std::vector<FigureRowConversion>& exactRows, int accuracy,
                                PatTarget target) {
    FigureHatch hatch;
    // At the exact level a family its readers cannot keep gives way to a
    // search level's (reader_fallback.h).
    std::vector<FigureRowConversion> fitted;
    const bool exact = IsExactAccuracy(accuracy);
    // The rows are copied because FitExactRowsToReaders rewrites them and may add deviation
    // messages.
    if (exact) {
        fitted = exactRows;
        FitExactRowsToReaders(figure, fitted, target, hatch.deviations);
    }
    const std::vector<FigureRowConversion>& rows = exact ? fitted : exactRows;
    HatchPattern pattern{figure.units, figure.name, figure.type, {}};
    pattern.description = FigureDescription(figure, rows.size(), accuracy);
    pattern.lines.reserve(rows.size());
    // The notable threshold scales with the larger tile side.
    const double notable = kNotableDeviation * std::max(figure.tileWidth, figure.tileHeight);
    const std::vector<MergedRow> merged = MergeRows(rows, figure.tileWidth, figure.tileHeight);
    // familyRows gets one entry for each line pushed into pattern.lines and loses the entry of a
    // merged-away row, so it stays parallel to the pattern's entries.
    std::vector<std::vector<std::size_t>> familyRows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const FigureRowConversion& row = rows[r];
        familyRows.emplace_back();
        switch (row.outcome) {
            case FigureRowConversion::Outcome::Family:
                if (merged.empty()) {
                    pattern.lines.push_back(ReaderFriendlyFamily(row.line));
                    familyRows.back() = {r + 1};
                } else if (merged[r].line) {
                    pattern.lines.push_back(ReaderFriendlyFamily(*merged[r].line));
                    familyRows.back() = merged[r].rows;
                } else {
                    familyRows.pop_back();  // drawn by an earlier row's family
                }
                // The deviation is reported even for a row whose line was merged into an earlier
                // family.
                if (row.deviation > notable)
                    hatch.deviations.push_back(DeviationLine(r + 1, static_cast<double>(row.deviation)));
                break;
            case FigureRowConversion::Outcome::EmptyCell:
                pattern.lines.push_back(EmptyCellComment(r + 1));  // nothing to report
                break;
            case FigureRowConversion::Outcome::NoFamily:
                // A failed row is written as a comment line starting with ";" and also collected
                // as an error.
                pattern.lines.push_back(";" + NoSolutionLine(r + 1));
                hatch.errors.push_back(NoSolutionLine(r + 1));
                break;
            case FigureRowConversion::Outcome::NoLength:
                pattern.lines.push_back(";" + NoLengthLine(r + 1));
                hatch.errors.push_back(NoLengthLine(r + 1));
                break;
        }
    }
    // Which rows each written line draws: those of the entry it writes.
    PatternLayout layout = LayOutPatternEntries(pattern, HeaderStyle::Figure, target);
    hatch.lines = std::move(layout.lines);
    hatch.lineRows.resize(hatch.lines.size());
    // Lines without an entry, such as header lines, keep an empty row list.
    for (std::size_t i = 0; i < hatch.lines.size(); ++i)
        if (layout.entries[i])
            hatch.lineRows[i] = familyRows[*layout.entries[i]];
    // Written misses are noted only for the AutoCad target.
    if (target == PatTarget::AutoCad)
        NoteWrittenMisses(hatch.lines, hatch.lineRows, figure, hatch.deviations);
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

FigureHatch WriteFigureHatch(const FigureModel& figure, int accuracy, PatTarget target) {
    // A refused figure gives a hatch holding only the refusal, with no rows converted.
    if (std::optional<std::string> refusal = FigureRefusal(figure)) {
        FigureHatch hatch;
        hatch.refusal = std::move(refusal);
        return hatch;
    }
    std::vector<FigureRowConversion> rows;
    rows.reserve(figure.rows.size());
    for (const FigureRow& row : figure.rows)
        rows.push_back(ConvertFigureRow(row, figure.tileWidth, figure.tileHeight, accuracy));
    return AssembleFigureHatch(figure, rows, accuracy, target);
}

}  // namespace quiltmark
