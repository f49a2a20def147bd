/*
 * Builds the request that JudgeWrite examines from each writer's result. Each request carries the
 * lines, the user's name and target, and the writer's refusals and notes. For grid writers it also
 * carries the grid rows behind each line.
 */
#include "core/write/patterns_to_write.h"

#include "core/grid/unreadable_cells.h"
#include "core/text/text_lines.h"

namespace quiltmark {

PatternToWrite BrickToWrite(const BrickResult& brick, const std::string& name, PatTarget target) {
    PatternToWrite pattern{name, brick.lines, target};
    if (brick.error)
        pattern.refusals.push_back(*brick.error);
    return pattern;
}

PatternToWrite FigureToWrite(const FigureHatch& hatch, const std::string& name, PatTarget target) {
    PatternToWrite pattern{name, hatch.lines, target};
    if (hatch.refusal)
        pattern.refusals.push_back(*hatch.refusal);
    // The hatch's errors come first in the notes, then its deviations.
    pattern.notes = hatch.errors;
    pattern.notes.insert(pattern.notes.end(), hatch.deviations.begin(), hatch.deviations.end());
    pattern.lineRows = hatch.lineRows;
    return pattern;
}

PatternToWrite FreeLinesToWrite(const std::vector<FreeLineRow>& rows, const std::string& name,
                                const PatternLayout& layout, PatTarget target) {
    PatternToWrite pattern{name, layout.lines, target};
    // Line-to-row map from the layout, so that a reader warning can name the grid row.
    pattern.lineRows = RowsOfEntries(layout);
    // All unreadable cells go into one refusal message, naming each cell by the grid's column
    // names.
    const std::vector<UnreadableCell> unreadable = FindUnreadableCells(rows, FreeLineColumnNames());
    if (!unreadable.empty())
        pattern.refusals.push_back(UnreadableCellsMessage(unreadable));
    return pattern;
}

PatternToWrite FileToWrite(const std::string& name, std::string_view bytes) {
    // No target, refusals, notes or line rows. Line ends are dropped, and CR, LF and CR LF all
    // count as ends.
    PatternToWrite pattern{name, {}, PatTarget::Any};
    LineReader reader(bytes);
    for (std::string_view line; reader.Next(line);)
        pattern.lines.emplace_back(line);
    return pattern;
}

}  // namespace quiltmark
