#pragma once

// A grid of free texts with one fixed header row and one fixed number column,
// addressed like a classic string grid: Cell(col, row).
//
// - Row 0 is the header row; it is shown as the table's horizontal header, so
//   Cell(c, 0) is the header text of column c (Cell(0, 0) is "Nr.").
// - Column 0 is a real table column that cannot be selected or edited and is
//   drawn in the button colour; it holds the row numbers.
// - Data row r (1 .. RowCount() - 1) is table row r - 1; column c is table
//   column c. RowCount() and ColCount() count the fixed row and column.
// - Row() and Col() give the selected cell in the same addressing (Row() is 0
//   when no data row is selected).

#include <QTableWidget>
#include <functional>

#include "app/window/grid_change.h"

namespace quiltmark {

class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    // `colCount` counts the fixed column; the grid starts with one data row.
    StringGrid(int colCount, QWidget* parent = nullptr);

    int ColCount() const { return columnCount(); }
    int RowCount() const { return rowCount() + 1; }
    // At least 2 (the header row and one data row). New rows are empty.
    void SetRowCount(int rows);

    // Inserts an empty data row as row `row` (2 .. RowCount() appends); the
    // rows from `row` on move down one. Column 0 keeps numbering the rows
    // 1..n, so only the texts move.
    void InsertDataRow(int row);
    // Removes data row `row`; the rows below move up one, numbered as before.
    void RemoveDataRow(int row);

    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    int Row() const;
    int Col() const;
    // Selects the cell (col, row); col 0 counts as column 1.
    void SetSelectedCell(int col, int row);
    // Selects data row `row`, keeping the selected column (column 1 when none).
    void SetRow(int row);

    // The rows' cells, columns 1 .. ColCount() - 1, as the grid shows them.
    QList<QStringList> DataRows() const;
    // Replaces every data row at once (at least one row), numbered 1..n;
    // each list gives the texts of columns 1, 2, ... (missing ones empty).
    void SetDataRows(const QList<QStringList>& rows);

    // Every change of the data rows, by the program or by the user typing
    // into a cell, is told to the listener (the tab makes it a command).
    void SetChangeListener(std::function<void(const GridChange&)> listener) {
        listener_ = std::move(listener);
    }

    // Pastes a block of cells copied from a spreadsheet (rows of
    // tab-separated texts) from the current cell on, adding rows as needed.
    // True when anything was pasted.
    bool PasteBlock(const QString& text);

    void SetColWidth(int col, int pixels);
    int ColWidth(int col) const;
    // Column 0, the row numbers: `pixels` wide, or wider where the grid's
    // font needs it to show "99999" whole.
    void SetNumberColWidth(int pixels);
    void SetDefaultColWidth(int pixels);
    void SetDefaultRowHeight(int pixels);

signals:
    // Enter or Return was pressed in the grid; an open cell editor has
    // committed its text first.
    void enterPressed();
    // The data rows changed: any change the listener is told of. Setting all
    // rows at once is one signal. A change made while the grid's signals are
    // blocked is signalled once control returns to the event loop.
    void gridChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A click on a row's number selects that row (its first editable cell).
    void mousePressEvent(QMouseEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void commitData(QWidget* editor) override;

private:
    void Tell(const GridChange& change);
    QTableWidgetItem* FixedItem(const QString& text) const;
    void Renumber(int fromRow);
    int defaultColWidth_ = 64;
    std::function<void(const GridChange&)> listener_;
    int quiet_ = 0;  // while above 0, changes are not told to the listener
    int batch_ = 0;  // while above 0, gridChanged waits for the end of the batch
    bool changePosted_ = false;  // gridChanged follows once the signals are let through
};

}  // namespace quiltmark
