/*
 * Lets the figure editor read and change the coordinate grid through the FigureGrid interface,
 * with data rows from 1 and each change made with the grid's signals blocked.
 */
#include "app/string_figure_grid.h"

#include <QSignalBlocker>

#include "app/file_text.h"

namespace quiltmark {

std::string StringFigureGrid::Cell(int column, int row) const {
    // Any row outside 1..RowCount() reads as an empty cell.
    if (row < 1 || row > RowCount())
        return {};
    return grid_.Cell(column, row).toStdString();
}

void StringFigureGrid::SetCell(int column, int row, const std::string& text) {
    const QSignalBlocker quiet(grid_);
    grid_.SetCell(column, row, QString::fromStdString(text));
}

void StringFigureGrid::InsertRow(int at) {
    const QSignalBlocker quiet(grid_);
    grid_.InsertDataRow(at);
}

void StringFigureGrid::RemoveRow(int row) {
    const QSignalBlocker quiet(grid_);
    grid_.RemoveDataRow(row);
}

void StringFigureGrid::SelectRow(int row, int column) {
    const QSignalBlocker quiet(grid_);
    grid_.SetSelectedCell(column, row);
}

std::vector<FigureRow> StringFigureGrid::Rows() const {
    // Always four cells per row, read from columns 1 to 4; column 0 holds the row numbers.
    std::vector<FigureRow> rows(static_cast<std::size_t>(RowCount()));
    for (int r = 1; r <= RowCount(); ++r)
        for (int c = 1; c <= 4; ++c)
            rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] =
                grid_.Cell(c, r).toStdString();
    return rows;
}

void StringFigureGrid::SetRows(const std::vector<FigureRow>& rows) {
    const QSignalBlocker quiet(grid_);
    QList<QStringList> texts;
    texts.reserve(static_cast<qsizetype>(rows.size()));
    for (const FigureRow& row : rows) {
        QStringList cells;
        for (const std::string& cell : row)
            cells << TextFromFile(cell);
        texts << cells;
    }
    grid_.SetDataRows(texts);
}

}  // namespace quiltmark
