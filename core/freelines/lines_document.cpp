/*
 * Builds the free-line document's undoable commands and applies them. Each command factory reads
 * the document as it is, takes the rows it would replace into a LinesSplice's `before`, builds
 * their new content as `after`, and records the header before and after plus the rows to select.
 * Redo and Undo both go through Change, swapping `before` and `after`, and Change reports one
 * LinesChange through `changed`. Because `before` is captured when the command is built, a command
 * undoes exactly only when it was applied to the state it was built from.
 */
#include "core/freelines/lines_document.h"

#include <algorithm>
#include <tuple>

#include "core/grid/grid_rows.h"
#include "core/grid/pasted_block.h"
#include "core/text/display_text.h"

namespace quiltmark {
namespace {

// The seven cells of a FreeLineRow, taken from the array type so the column bounds follow it.
constexpr int kCellColumns = static_cast<int>(std::tuple_size_v<FreeLineRow>);

// Copies rows `from` .. `from + count - 1`, cut off at the last row: with 3 rows, from 2 and count
// 5 give end = min(7, 4) = 4, so rows 2 and 3. `from` must lie in 1 .. RowCount() + 1.
std::vector<FreeLineRow> RowsOf(const LinesDocument& document, int from, int count) {
    const auto& rows = document.Rows();
    const int end = std::min(from + count, document.RowCount() + 1);
    return std::vector<FreeLineRow>(rows.begin() + (from - 1), rows.begin() + (end - 1));
}

// A command replacing rows `at` .. with `after`; nothing when they are the same.
LinesCommand SpliceCommand(const LinesDocument& document, std::string text, int at, int count,
                           std::vector<FreeLineRow> after) {
    // When the rows would not change, the splice stays empty, so ChangesNothing holds unless a
    // header is added later.
    LinesCommand command;
    command.text = std::move(text);
    std::vector<FreeLineRow> before = RowsOf(document, at, count);
    if (before != after)
        command.splice = LinesSplice{at, std::move(before), std::move(after)};
    return command;
}

}  // namespace

// `at` is 1-based. With count 0 and no rows, the rows are left alone and only the header and
// selection can change. A null header leaves the header as it is.
void LinesDocument::Change(int at, int count, const std::vector<FreeLineRow>& rows,
                           const LinesHeader* header, int select) {
    LinesChange change;
    change.select = select;
    if (count > 0 || !rows.empty()) {
        auto first = state_.rows.begin() + (at - 1);
        // The same count in and out overwrites in place, so no row below is erased and inserted
        // again.
        if (count == static_cast<int>(rows.size())) {
            // An edited row: no row below moves.
            std::copy(rows.begin(), rows.end(), first);
        } else {
            // erase returns the position of the first row after the removed ones, and the new rows
            // are inserted there.
            first = state_.rows.erase(first, first + count);
            state_.rows.insert(first, rows.begin(), rows.end());
        }
        change.rows = true;
        change.at = at;
        change.removed = count;
        change.added = static_cast<int>(rows.size());
    }
    // An equal header is not reported as changed, so the view does not refresh the fields for
    // nothing.
    if (header && !(*header == state_.header)) {
        state_.header = *header;
        change.header = true;
    }
    // `changed` may be empty, and calling an empty std::function throws.
    if (changed)
        changed(change);
}

void LinesDocument::Replace(const LinesState& state) {
    // This is built before state_ is assigned, so `removed` is the old row count: every old row
    // goes, the new ones are added at row 1, the header is reported changed, and row 1 becomes
    // current.
    LinesChange change{true, 1, RowCount(), static_cast<int>(state.rows.size()), true, 1};
    state_ = state;
    // Keeps at least one row: an empty state gets one empty row, and `added` is corrected to 1.
    if (state_.rows.empty()) {
        state_.rows.resize(1);
        change.added = 1;
    }
    if (changed)
        changed(change);
}

// When nothing was loaded, loadedName is empty and the typed name is written. Once the user edits
// the shown name, it no longer equals DisplayText of the loaded bytes, and the typed name is
// written instead.
std::string LinesDocument::NameToWrite() const {
    const LinesHeader& header = state_.header;
    if (!header.loadedName.empty() && header.name == DisplayText(header.loadedName))
        return header.loadedName;
    return header.name;
}

std::vector<std::string> LinesDocument::PatternLines(PatTarget target) const {
    return Layout(target).lines;
}

PatternLayout LinesDocument::Layout(PatTarget target) const {
    return FreeLinePatternLayout(state_.header.units, NameToWrite(), state_.header.type, state_.rows, target);
}

// Only name edits merge, and only when `next` starts from the header this one ended with. This
// command then ends where `next` ends but keeps its own headerBefore, so one undo goes back to the
// name before typing began.
bool LinesCommand::MergeWith(const LinesCommand& next) {
    // A choice of units or type is one step each; typing on in the name is one edit.
    if (field != LinesField::Name || next.field != field || !headerAfter || !next.headerBefore ||
        !(*next.headerBefore == *headerAfter))
        return false;
    headerAfter = next.headerAfter;
    return true;
}

// A command without a splice passes count 0 and no rows, so Change touches only the header and the
// selection. Otherwise the `before.size()` rows at `at` are replaced by `after`.
void LinesCommand::Redo(LinesDocument& document) const {
    static const std::vector<FreeLineRow> none;
    document.Change(splice ? splice->at : 1, splice ? static_cast<int>(splice->before.size()) : 0,
                    splice ? splice->after : none, headerAfter ? &*headerAfter : nullptr, selectAfter);
}

// The mirror of Redo: the `after.size()` rows now at `at` are replaced by `before`, and
// headerBefore is restored when present.
void LinesCommand::Undo(LinesDocument& document) const {
    static const std::vector<FreeLineRow> none;
    document.Change(splice ? splice->at : 1, splice ? static_cast<int>(splice->after.size()) : 0,
                    splice ? splice->before : none, headerBefore ? &*headerBefore : nullptr, selectBefore);
}

LinesCommand EditCellCommand(const LinesDocument& document, int row, int column, std::string text) {
    // An out-of-range cell gives a command that changes nothing. An unchanged text also does,
    // through SpliceCommand.
    if (row < 1 || row > document.RowCount() || column < 1 || column > kCellColumns)
        return LinesCommand{"Edit cell"};
    FreeLineRow cells = document.Rows()[static_cast<std::size_t>(row - 1)];
    cells[static_cast<std::size_t>(column - 1)] = std::move(text);
    LinesCommand command = SpliceCommand(document, "Edit cell", row, 1, {cells});
    command.field = LinesField::Cell;
    return command;
}

LinesCommand AddRowCommand(const LinesDocument& document, int current) {
    // With 3 rows and row 2 current, the empty row opens at 2 and row 2 stays current. With row 3
    // current, or no row current, the empty row is appended as row 4.
    const RowInsertion plan = PlanAddRow(document.RowCount(), current);
    LinesCommand command{"Add line"};
    // Nothing is replaced: Redo inserts the one empty row and Undo removes it again.
    command.splice = LinesSplice{plan.at, {}, {FreeLineRow{}}};
    command.selectBefore = current;
    command.selectAfter = plan.current;
    return command;
}

LinesCommand RemoveRowCommand(const LinesDocument& document, int current) {
    // No plan, when only one row is left or no row is current, gives a command that changes
    // nothing.
    const std::optional<RowRemoval> plan = PlanDeleteRow(document.RowCount(), current);
    if (!plan)
        return LinesCommand{"Delete line"};
    LinesCommand command = SpliceCommand(document, "Delete line", plan->row, 1, {});
    command.selectBefore = current;
    command.selectAfter = plan->current;
    return command;
}

LinesCommand PasteBlockCommand(const LinesDocument& document, int row, int column, std::string_view block) {
    // Example: with 3 rows, pasting at row 3, column 6 the lines "a\tb\tc" and "d" gives kept =
    // min(2, 1) = 1. Row 3 gets a and b in columns 6 and 7, and c falls past column 7. A new row 4
    // gets d in column 6, so one row is replaced by two.
    const std::vector<std::vector<std::string>> lines = PastedBlockRows(block);
    if (lines.empty())
        return LinesCommand{"Paste"};
    // The clamps move a paste below the last row into the last row. They rely on the document
    // holding at least one row.
    row = std::clamp(row, 1, document.RowCount());
    column = std::clamp(column, 1, kCellColumns);
    const int count = static_cast<int>(lines.size());
    const int kept = std::min(count, document.RowCount() - row + 1);
    std::vector<FreeLineRow> after = RowsOf(document, row, kept);
    // The lines beyond the document's end become empty rows that the pasted texts then fill.
    after.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::vector<std::string>& items = lines[static_cast<std::size_t>(i)];
        for (std::size_t j = 0; j < items.size() && column + static_cast<int>(j) <= kCellColumns; ++j)
            after[static_cast<std::size_t>(i)][static_cast<std::size_t>(column - 1) + j] = items[j];
    }
    // Rows added below the last one count as replacing nothing.
    return SpliceCommand(document, "Paste", row, kept, std::move(after));
}

LinesCommand ReplaceRowsCommand(const LinesDocument& document, std::vector<FreeLineRow> rows,
                                std::string text) {
    // Replacing with no rows still leaves one empty row, as LinesState requires.
    if (rows.empty())
        rows.resize(1);
    return SpliceCommand(document, std::move(text), 1, document.RowCount(), std::move(rows));
}

// The cells are stored as DisplayText shows them. The name's raw bytes go to loadedName, so
// NameToWrite can write them back unchanged while the shown name is left as it is.
LinesCommand LoadPatternCommand(const LinesDocument& document, const FreeLineFile& file, std::string text) {
    std::vector<FreeLineRow> rows;
    rows.reserve(file.rows.size());
    for (const FreeLineRow& row : file.rows) {
        FreeLineRow& shown = rows.emplace_back();
        for (std::size_t c = 0; c < row.size(); ++c)
            shown[c] = DisplayText(row[c]);
    }
    LinesCommand command = ReplaceRowsCommand(document, std::move(rows), std::move(text));
    LinesHeader header = document.Header();
    if (file.name) {
        header.loadedName = *file.name;
        header.name = DisplayText(*file.name);
    }
    // An empty units or type value selects nothing, as an empty list item would.
    if (file.units && !file.units->empty())
        header.units = DisplayText(*file.units);
    if (file.type && !file.type->empty())
        header.type = DisplayText(*file.type);
    // The header is recorded only when it differs, so a load that sets nothing new touches only
    // the rows.
    if (!(header == document.Header())) {
        command.headerBefore = document.Header();
        command.headerAfter = std::move(header);
    }
    // On undo the selection is left as it is; after the load the last row, or row 1 for a pattern
    // without rows, becomes current.
    command.selectBefore = 0;
    command.selectAfter = file.rows.empty() ? 1 : static_cast<int>(file.rows.size());
    return command;
}

LinesCommand EditHeaderCommand(const LinesDocument& document, LinesField field, std::string text) {
    LinesHeader header = document.Header();
    LinesCommand command;
    // The field is set before the switch, so even a rejected field reaches MergeWith with its own
    // field.
    command.field = field;
    switch (field) {
    case LinesField::Name:
        command.text = "Name Hatch";
        header.name = std::move(text);
        break;
    case LinesField::Units:
        command.text = "Units";
        header.units = std::move(text);
        break;
    case LinesField::Type:
        command.text = "Type";
        header.type = std::move(text);
        break;
    // Cell and Rows are not header fields: the command is returned without header or splice, so it
    // changes nothing.
    case LinesField::Cell:
    case LinesField::Rows: return command;
    }
    if (!(header == document.Header())) {
        command.headerBefore = document.Header();
        command.headerAfter = std::move(header);
    }
    return command;
}

}  // namespace quiltmark
