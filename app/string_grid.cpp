/*
 * A QTableWidget seen as a grid whose row 0 is the horizontal header and whose data rows start at
 * 1, stored in table row r - 1. Column 0 holds fixed, unselectable cells that show the row
 * numbers, which Renumber rewrites after a row is inserted or removed.
 */
#include "app/string_grid.h"

#include <QHeaderView>
#include <algorithm>

namespace quiltmark {

StringGrid::StringGrid(int colCount, QWidget* parent) : QTableWidget(1, colCount, parent) {
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setMinimumSectionSize(8);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    for (int c = 0; c < colCount; ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem());
    // The one starting data row gets its fixed number cell like every later row.
    setItem(0, 0, FixedItem(QString()));
    SetDefaultRowHeight(20);
}

QTableWidgetItem* StringGrid::FixedItem(const QString& text) const {
    auto* item = new QTableWidgetItem(text);
    // No flags: the number cell cannot be selected or edited, and is painted like a button.
    item->setFlags(Qt::NoItemFlags);
    item->setBackground(palette().brush(QPalette::Button));
    item->setForeground(palette().brush(QPalette::ButtonText));
    return item;
}

void StringGrid::SetRowCount(int rows) {
    const int old = rowCount();
    // `rows` counts the header too, so SetRowCount(5) leaves 4 table rows; at least one data row
    // always stays. Only new rows get a number cell.
    setRowCount(std::max(rows, 2) - 1);
    for (int r = old; r < rowCount(); ++r)
        setItem(r, 0, FixedItem(QString()));
}

void StringGrid::InsertDataRow(int row) {
    // A row past the end, rowCount() + 1, appends; anything lower or higher is clamped to 1 or to
    // that.
    row = std::clamp(row, 1, rowCount() + 1);
    insertRow(row - 1);
    setItem(row - 1, 0, FixedItem(QString()));
    Renumber(row);
}

void StringGrid::RemoveDataRow(int row) {
    // Out-of-range rows are ignored, and the last data row is never removed.
    if (row < 1 || row > rowCount() || rowCount() < 2)
        return;
    removeRow(row - 1);
    Renumber(row);
}

void StringGrid::Renumber(int fromRow) {
    // Numbers from the changed row on, so rows above it keep their numbers.
    for (int r = std::max(fromRow, 1); r < RowCount(); ++r)
        SetCell(0, r, QString::number(r));
}

QString StringGrid::Cell(int col, int row) const {
    if (col < 0 || col >= columnCount() || row < 0 || row > rowCount())
        return {};
    // Row 0 reads the header text; a data cell without an item reads as empty.
    const QTableWidgetItem* found = row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
    return found ? found->text() : QString();
}

void StringGrid::SetCell(int col, int row, const QString& text) {
    if (col < 0 || col >= columnCount() || row < 0 || row > rowCount())
        return;
    if (row == 0) {
        horizontalHeaderItem(col)->setText(text);
        return;
    }
    QTableWidgetItem* found = item(row - 1, col);
    if (found)
        found->setText(text);
    else
        setItem(row - 1, col, col == 0 ? FixedItem(text) : new QTableWidgetItem(text));
}

int StringGrid::Row() const {
    // Turns Qt's 0-based current row into this grid's rows, with 0 for no current cell.
    return currentRow() < 0 ? 0 : currentRow() + 1;
}

int StringGrid::Col() const {
    return currentColumn() < 0 ? 0 : currentColumn();
}

void StringGrid::SetSelectedCell(int col, int row) {
    if (row < 1 || row >= RowCount())
        return;
    // The column is clamped to at least 1 so the number column is never selected.
    setCurrentCell(row - 1, std::clamp(col, 1, columnCount() - 1));
}

void StringGrid::SetRow(int row) {
    SetSelectedCell(Col() < 1 ? 1 : Col(), row);
}

void StringGrid::SetColWidth(int col, int pixels) {
    setColumnWidth(col, pixels);
}

int StringGrid::ColWidth(int col) const {
    return columnWidth(col);
}

void StringGrid::SetDefaultColWidth(int pixels) {
    defaultColWidth_ = pixels;
    horizontalHeader()->setDefaultSectionSize(pixels);
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, pixels);
}

void StringGrid::SetDefaultRowHeight(int pixels) {
    // The minimum is lowered first so a small default height is not held up by a larger minimum;
    // the header matches the row height.
    verticalHeader()->setMinimumSectionSize(std::min(pixels, verticalHeader()->minimumSectionSize()));
    verticalHeader()->setDefaultSectionSize(pixels);
    horizontalHeader()->setFixedHeight(pixels);
}

}  // namespace quiltmark
