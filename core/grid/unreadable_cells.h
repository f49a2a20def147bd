#pragma once

// Cells of a grid that should hold a number but hold other text. Such a cell
// is never read as 0: what would be written from it is refused, naming every
// such cell, and nothing is written.

#include <string>
#include <vector>

#include "core/text/translatable.h"

namespace quiltmark {

struct UnreadableCell {
    int row = 0;          // data row, from 1
    std::string column;   // the column's header text
    std::string text;     // what the cell holds
};

// The message that refuses to write: one line per cell.
std::string UnreadableCellsMessage(const std::vector<UnreadableCell>& cells);
inline constexpr const char* kOneUnreadableCellText =
    QT_TRANSLATE_NOOP("Core", "A cell does not hold a number, so nothing was written:");
inline constexpr const char* kUnreadableCellsText =
    QT_TRANSLATE_NOOP("Core", "These cells do not hold a number, so nothing was written:");
// %1 the row, %2 the column, %3 the cell's text.
inline constexpr const char* kUnreadableCellLineText = QT_TRANSLATE_NOOP("Core", "Row %1, %2: \"%3\"");

// The cells among `texts` (rows of cells under `columns`) that are not empty
// and do not read as a number.
template <typename Rows>
std::vector<UnreadableCell> FindUnreadableCells(const Rows& rows, const std::vector<std::string>& columns);

bool ReadsAsNumberOrIsEmpty(const std::string& text);

template <typename Rows>
std::vector<UnreadableCell> FindUnreadableCells(const Rows& rows, const std::vector<std::string>& columns) {
    std::vector<UnreadableCell> cells;
    int number = 0;
    for (const auto& row : rows) {
        ++number;
        for (std::size_t c = 0; c < row.size() && c < columns.size(); ++c)
            if (!ReadsAsNumberOrIsEmpty(row[c]))
                cells.push_back({number, columns[c], row[c]});
    }
    return cells;
}

}  // namespace quiltmark
