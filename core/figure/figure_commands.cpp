/*
 * Builds each figure edit as a FigureCommand from the document as it stands, and replays or
 * reverses it. A maker records the selection before and after and the row splices (the rows
 * replaced and their replacements), and when the whole figure changes it also records the tile and
 * header before and after. Redo applies tile, header and splices in that order; Undo applies the
 * splices in reverse with before and after swapped, then header and tile. A maker that finds
 * nothing to change returns a command without splices, which ChangesNothing reports.
 */
#include "core/figure/figure_commands.h"

#include <algorithm>

#include "core/figure/tile_clip.h"
#include "core/grid/grid_rows.h"
#include "core/grid/pasted_block.h"
#include "core/numbers.h"
#include "core/text/text_lines.h"

namespace quiltmark {
namespace {

// Copies at most `count` rows from `from` on, stopping at the last row: with 5 rows, from 4 and
// count 3 give rows 4 and 5 only.
std::vector<FigureRow> RowsOf(const FigureDocument& document, int from, int count) {
    std::vector<FigureRow> rows;
    for (int r = from; r < from + count && r <= document.RowCount(); ++r)
        rows.push_back(document.Row(r));
    return rows;
}

// A complete row of numbers is cut back to the tile. False when it lies
// wholly outside (its cells are then empty).
bool SettleRow(const FigureDocument& document, FigureRow& row) {
    // Without a tile, or with a row that is incomplete or unreadable, there is nothing to clip and
    // the row counts as kept.
    if (!document.HasTile() || !ReadFigureRow(row).IsSegment())
        return true;
    // ClipFigureRow may rewrite the cells in place; only Outside means the row is lost.
    return ClipFigureRow(row, document.TileWidth(), document.TileHeight()) != RowClip::Outside;
}

FigureCommand::Tile TileOf(const FigureDocument& document) {
    return {document.TileWidth(), document.TileHeight()};
}

}  // namespace

void FigureCommand::Redo(FigureDocument& document) const {
    if (tileAfter)
        document.SetTile(tileAfter->width, tileAfter->height);
    if (headerAfter)
        document.SetHeader(*headerAfter);
    for (const RowSplice& splice : splices)
        document.SpliceRows(splice.at, static_cast<int>(splice.before.size()), splice.after);
    // The selection is set after the splices, so Select clamps it against the row count they
    // leave.
    document.Select(selectAfter);
}

void FigureCommand::Undo(FigureDocument& document) const {
    // Reversed so each splice is undone against the rows it left: `after.size()` rows come out and
    // `before` goes back, the mirror of Redo.
    for (auto it = splices.rbegin(); it != splices.rend(); ++it)
        document.SpliceRows(it->at, static_cast<int>(it->after.size()), it->before);
    if (headerBefore)
        document.SetHeader(*headerBefore);
    if (tileBefore)
        document.SetTile(tileBefore->width, tileBefore->height);
    document.Select(selectBefore);
}

FigureCommand AddRowCommand(const FigureDocument& document) {
    FigureCommand command;
    command.text = "Add row";
    command.selectBefore = document.SelectedRow();
    const RowInsertion plan = PlanAddRow(document.RowCount(), document.SelectedRow());
    // One empty row goes in at plan.at and nothing is removed.
    command.splices.push_back({plan.at, {}, {FigureRow{}}});
    // The selection stays where it was when the plan gives no row of 1 or more.
    command.selectAfter = plan.current >= 1 ? plan.current : document.SelectedRow();
    return command;
}

FigureCommand RemoveRowCommand(const FigureDocument& document) {
    FigureCommand command;
    command.text = "Delete row";
    command.selectBefore = command.selectAfter = document.SelectedRow();
    const std::optional<RowRemoval> plan = PlanDeleteRow(document.RowCount(), document.SelectedRow());
    // Without a plan there are no splices, so the command changes nothing.
    if (!plan)
        return command;
    // The removed row is kept in `before` so Undo can put it back.
    command.splices.push_back({plan->row, {document.Row(plan->row)}, {}});
    command.selectAfter = plan->current;
    return command;
}

std::string CommittedCellText(std::string_view typed) {
    // An empty cell stays empty rather than becoming 0.
    if (typed.empty())
        return {};
    const ParsedNumber number = ParseNumber(typed);
    // A number is rewritten by FormatNumber, so "2,5" and "2.5" commit as the same text; other
    // text is kept as typed.
    return number.ok ? FormatNumber(number.value) : std::string(typed);
}

FigureCommand EditCellCommand(const FigureDocument& document, int row, int column, std::string_view text) {
    FigureCommand command;
    command.text = "Edit cell";
    command.selectBefore = document.SelectedRow();
    command.selectAfter = row;
    // A cell outside the grid gives a command without splices.
    if (row < 1 || row > document.RowCount() || column < 1 || column > 4)
        return command;
    FigureRow cells = document.Row(row);
    cells[static_cast<std::size_t>(column - 1)] = CommittedCellText(text);
    // Retyping the same number in another form leaves the row's texts unchanged and makes no step.
    if (cells == document.Row(row))
        return command;
    // Row 1 is never removed this way: wholly outside, it keeps the emptied cells SettleRow left.
    if (!SettleRow(document, cells) && row > 1) {
        // Wholly outside the tile: the row goes, as Enter on it does.
        command.splices.push_back({row, {document.Row(row)}, {}});
        // The document will have one row fewer, so removing row 5 of 5 selects row 4, and removing
        // row 2 selects the row that moved up into place 2.
        command.selectAfter = std::min(row, document.RowCount() - 1);
        return command;
    }
    command.splices.push_back({row, {document.Row(row)}, {cells}});
    return command;
}

FigureCommand PasteBlockCommand(const FigureDocument& document, int row, int column, std::string_view block) {
    FigureCommand command;
    command.text = "Paste";
    command.selectBefore = command.selectAfter = document.SelectedRow();
    const std::vector<std::vector<std::string>> lines = PastedBlockRows(block);
    if (lines.empty())
        return command;
    row = std::clamp(row, 1, document.RowCount());
    column = std::clamp(column, 1, 4);
    const int count = static_cast<int>(lines.size());
    // `before` holds only rows that exist, while `after` grows to one row per pasted line, so the
    // splice appends the rest: 3 rows and 4 lines pasted at row 2 leave 5 rows.
    std::vector<FigureRow> before = RowsOf(document, row, count);
    std::vector<FigureRow> after = before;
    after.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        FigureRow& cells = after[static_cast<std::size_t>(i)];
        const std::vector<std::string>& items = lines[static_cast<std::size_t>(i)];
        // Items past column 4 are dropped: three items pasted at column 3 fill columns 3 and 4.
        for (std::size_t j = 0; j < items.size() && column + static_cast<int>(j) <= 4; ++j)
            cells[static_cast<std::size_t>(column - 1) + j] = CommittedCellText(items[j]);
        // The result is ignored: a pasted row wholly outside the tile stays with its emptied cells
        // instead of being removed.
        SettleRow(document, cells);
    }
    if (after == before)
        return command;
    command.splices.push_back({row, std::move(before), std::move(after)});
    command.selectAfter = row;
    return command;
}

FigureCommand DrawSegmentCommand(const FigureDocument& document, PlanePoint start, PlanePoint end) {
    FigureCommand command;
    command.text = "Draw segment";
    command.selectBefore = command.selectAfter = document.SelectedRow();
    // Formatting first makes the zero-length test compare texts, so two points with the same
    // formatted text count as one.
    FigureRow cells{FormatNumber(start.x), FormatNumber(start.y), FormatNumber(end.x), FormatNumber(end.y)};
    if (cells[0] == cells[2] && cells[1] == cells[3])
        return command;  // no length: no segment
    if (!SettleRow(document, cells))
        return command;
    const int last = document.RowCount();
    // A last row with an empty start cell, such as the empty row Add row or a new figure leaves,
    // is filled instead of adding a row.
    if (document.Row(last)[0].empty()) {
        command.splices.push_back({last, {document.Row(last)}, {cells}});
        command.selectAfter = last;
    } else {
        command.splices.push_back({last + 1, {}, {cells}});
        command.selectAfter = last + 1;
    }
    return command;
}

std::optional<FigureCommand> NewFigureCommand(const FigureDocument& document, double width,
                                              double height) {
    if (width <= 0 || height <= 0)
        return std::nullopt;
    FigureCommand command;
    command.text = "New figure";
    command.tileBefore = TileOf(document);
    command.tileAfter = FigureCommand::Tile{width, height};
    // Every row is replaced by one empty row; the header is left as it is.
    command.splices.push_back({1, RowsOf(document, 1, document.RowCount()), {FigureRow{}}});
    command.selectBefore = document.SelectedRow();
    command.selectAfter = 1;
    return command;
}

FigureCommand ReplaceFigureCommand(const FigureDocument& document, const FigureModel& figure,
                                   std::string text) {
    FigureCommand command;
    command.text = std::move(text);
    command.tileBefore = TileOf(document);
    command.tileAfter = FigureCommand::Tile{figure.tileWidth, figure.tileHeight};
    command.headerBefore = document.Header();
    command.headerAfter = FigureHeader{figure.name, figure.units, figure.type};
    std::vector<FigureRow> rows = figure.rows;
    // An opened list without rows still leaves one empty row, as the document needs.
    if (rows.empty())
        rows.assign(1, FigureRow{});
    command.splices.push_back({1, RowsOf(document, 1, document.RowCount()), rows});
    command.selectBefore = document.SelectedRow();
    command.selectAfter = static_cast<int>(rows.size());
    return command;
}

}  // namespace quiltmark
