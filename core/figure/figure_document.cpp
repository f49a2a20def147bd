/*
 * Keeps the figure model and a parallel vector of readings, one per row, in step; SpliceRows is
 * the only edit of rows and rereads each inserted row. Each setter does nothing when the value is
 * unchanged, and otherwise updates the state before telling the listeners one DocumentChange.
 */
#include "core/figure/figure_document.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/text/translatable.h"

namespace quiltmark {

bool RowReading::IsSegment() const {
    return std::all_of(kinds.begin(), kinds.end(), [](CellKind k) { return k == CellKind::Number; });
}

bool RowReading::HasUnreadable() const {
    return std::any_of(kinds.begin(), kinds.end(), [](CellKind k) { return k == CellKind::NotANumber; });
}

RowReading ReadFigureRow(const FigureRow& row) {
    RowReading reading;
    // Empty cells stay Empty with value 0: {"1", "", "x", "2"} reads Number, Empty, NotANumber,
    // Number, so it is no segment and has an unreadable cell.
    for (std::size_t c = 0; c < 4; ++c) {
        if (row[c].empty())
            continue;
        const ParsedNumber number = ParseNumber(row[c]);
        reading.kinds[c] = number.ok ? CellKind::Number : CellKind::NotANumber;
        reading.values[c] = number.ok ? number.value : 0;
    }
    return reading;
}

const std::vector<std::string>& FigureColumnNames() {
    // QT_TRANSLATE_NOOP only marks the texts for translation; the list is built once.
    static const std::vector<std::string> names{QT_TRANSLATE_NOOP("Core", "X start"), QT_TRANSLATE_NOOP("Core", "Y start"),
                                                QT_TRANSLATE_NOOP("Core", "X end"), QT_TRANSLATE_NOOP("Core", "Y end")};
    return names;
}

std::vector<UnreadableCell> UnreadableFigureCells(const std::vector<FigureRow>& rows) {
    return FindUnreadableCells(rows, FigureColumnNames());
}

FigureDocument::FigureDocument() : model_(StartFigure()), readings_(1) {}

void FigureDocument::Select(int row) {
    // The clamp keeps the selection within 1..RowCount(); the same row again sends no notice.
    row = std::clamp(row, 1, RowCount());
    if (row == selected_)
        return;
    selected_ = row;
    Tell({DocumentChange::Kind::Selection, row, 0, 0});
}

void FigureDocument::SetHeader(const FigureHeader& header) {
    if (header == Header())
        return;
    model_.name = header.name;
    model_.units = header.units;
    model_.type = header.type;
    Tell({DocumentChange::Kind::Header, 1, 0, 0});
}

void FigureDocument::SpliceRows(int at, int removeCount, const std::vector<FigureRow>& rows) {
    // `at` may be one past the last row to append, and removeCount is limited to the rows from
    // `at` on: with 3 rows, at 5 and removeCount 2 become 4 and 0.
    at = std::clamp(at, 1, RowCount() + 1);
    removeCount = std::clamp(removeCount, 0, RowCount() + 1 - at);
    const auto first = model_.rows.begin() + (at - 1);
    model_.rows.erase(first, first + removeCount);
    model_.rows.insert(model_.rows.begin() + (at - 1), rows.begin(), rows.end());
    // Readings are removed and inserted at the same place as the rows, so reading i always belongs
    // to row i.
    const auto firstReading = readings_.begin() + (at - 1);
    readings_.erase(firstReading, firstReading + removeCount);
    std::vector<RowReading> readings;
    readings.reserve(rows.size());
    for (const FigureRow& row : rows)
        readings.push_back(ReadFigureRow(row));
    readings_.insert(readings_.begin() + (at - 1), readings.begin(), readings.end());
    int inserted = static_cast<int>(rows.size());
    // When every row is removed and none inserted, one empty row is put back and the notice
    // reports one inserted.
    if (model_.rows.empty()) {
        // The grid never goes below one row.
        model_.rows.assign(1, FigureRow{});
        readings_.assign(1, RowReading{});
        inserted = 1;
    }
    // The selection is clamped without a Selection notice; the Rows notice covers it.
    selected_ = std::clamp(selected_, 1, RowCount());
    Tell({DocumentChange::Kind::Rows, at, removeCount, inserted});
}

void FigureDocument::SetTile(double width, double height) {
    if (width == model_.tileWidth && height == model_.tileHeight)
        return;
    model_.tileWidth = width;
    model_.tileHeight = height;
    Tell({DocumentChange::Kind::Tile, 1, 0, 0});
}

void FigureDocument::Tell(const DocumentChange& change) {
    // Listeners are called in the order they were added.
    for (const Listener& listener : listeners_)
        listener(change);
}

}  // namespace quiltmark
