/*
 * Keeps a StringGrid in step with a FigureDocument. ShowRows, ShowRow and ShowSelection copy the
 * document into the grid with showing_ set and the grid's signals blocked, so those writes are not
 * read back as edits. Edited cells go through CommitCell to a command handed to the push callback;
 * a new current cell selects its row in the document. Document row r is table row r - 1, and its
 * four cells sit in columns 1 to 4.
 */
#include "app/figure/coordinate_grid_view.h"

#include <QSignalBlocker>

#include "app/figure/free_figure_tab.h"
#include "app/window/file_text.h"
#include "app/window/grid_change.h"
#include "app/window/string_grid.h"
#include "app/window/tab_context.h"
#include "core/figure/figure_document.h"

namespace quiltmark {

namespace {

// The look of a cell that does not read as a number.
const QColor kUnreadableCell(255, 205, 205);

// More rows than this changed at once (an opened list, a new figure): the
// grid takes all rows anew rather than row by row.
constexpr int kRowsShownOneByOne = 64;

}  // namespace

CoordinateGridView::CoordinateGridView(StringGrid& grid, FigureDocument& document, Push push,
                                       const TabContext& context, QObject* parent)
    : QObject(parent), grid_(grid), document_(document), push_(std::move(push)), context_(context) {
    // What the user types into a cell becomes a command; the grid then shows
    // the document's text for it.
    grid_.SetChangeListener([this](const GridChange& change) {
        // Only cell edits made by the user become commands, never writes made while showing.
        if (!showing_ && change.kind == GridChange::Kind::Cell)
            context_.RunGuarded([this, change] { CommitCell(change.row, change.column, change.after); });
    });
    connect(&grid_, &QTableWidget::currentCellChanged, this, [this](int row) {
        // A row of -1 means no current cell; adding 1 turns a table row into a document row.
        if (row >= 0)
            context_.RunGuarded([this, row] { ChooseRow(row + 1); });
    });
    connect(&grid_, &QTableWidget::cellClicked, this,
            [this] { context_.RunGuarded([this] { emit rowChosen(); }); });
}

bool CoordinateGridView::IsGrid(const QWidget* receiver) const {
    return receiver == &grid_;
}

bool CoordinateGridView::HoldsGridFocus(const QWidget* receiver) const {
    return receiver && (receiver == &grid_ || grid_.isAncestorOf(receiver));
}

void CoordinateGridView::ShowRow(int row) {
    const FigureRow& cells = document_.Row(row);
    const RowReading& reading = document_.Reading(row);
    for (int c = 1; c <= 4; ++c) {
        const QString text = TextFromFile(cells[static_cast<std::size_t>(c - 1)]);
        grid_.SetCell(c, row, text);
        QTableWidgetItem* item = grid_.item(row - 1, c);
        if (!item)
            continue;
        if (reading.kinds[static_cast<std::size_t>(c - 1)] == CellKind::NotANumber) {
            item->setBackground(kUnreadableCell);
            item->setToolTip(FreeFigureTab::tr("\"%1\" is not a number: this row is not drawn and not converted.")
                                 .arg(text));
        } else if (item->background().style() != Qt::NoBrush || !item->toolTip().isEmpty()) {
            item->setBackground(QBrush());
            item->setToolTip(QString());
        }
    }
}

void CoordinateGridView::ShowRows(const DocumentChange& change) {
    showing_ = true;
    {
        const QSignalBlocker quiet(grid_);
        const int count = document_.RowCount();
        // The rows are rebuilt when many change at once, or when the grid's count does not add up.
        // For example, a grid of 10 data rows (RowCount 11) with 2 inserted and 0 removed must
        // reach count 12.
        if (change.inserted > kRowsShownOneByOne || change.removed > kRowsShownOneByOne ||
            grid_.RowCount() - 1 + change.inserted - change.removed != count) {
            QList<QStringList> rows;
            rows.reserve(count);
            for (int r = 1; r <= count; ++r) {
                QStringList cells;
                for (const std::string& cell : document_.Row(r))
                    cells << TextFromFile(cell);
                rows << cells;
            }
            grid_.SetDataRows(rows);
            // SetDataRows writes plain text, so only rows holding an unreadable cell need ShowRow
            // to mark them.
            for (int r = 1; r <= count; ++r)
                if (document_.Reading(r).HasUnreadable())
                    ShowRow(r);
        } else {
            // Only the net difference is removed or inserted at change.at. For example, 1 inserted
            // and 3 removed removes 2 rows, then re-shows the one row at change.at.
            for (int i = change.inserted; i < change.removed; ++i)
                grid_.RemoveDataRow(change.at);
            for (int i = change.removed; i < change.inserted; ++i)
                grid_.InsertDataRow(change.at);
            for (int r = change.at; r < change.at + change.inserted && r <= count; ++r)
                ShowRow(r);
        }
    }
    // showing_ is cleared first; ShowSelection sets and clears it again itself.
    showing_ = false;
    ShowSelection();
}

void CoordinateGridView::ShowSelection() {
    const int row = document_.SelectedRow();
    if (grid_.Row() == row)
        return;
    showing_ = true;
    const QSignalBlocker quiet(grid_);
    // The current column is kept, and a column below 1 becomes 1, the first cell column.
    grid_.SetSelectedCell(grid_.Col() < 1 ? 1 : grid_.Col(), row);
    showing_ = false;
}

void CoordinateGridView::CommitCell(int row, int column, const QString& text) {
    if (row > document_.RowCount()) {
        // Rows the document does not have: the grid shows the document again.
        ShowRows({DocumentChange::Kind::Rows, 1, document_.RowCount(), document_.RowCount()});
        return;
    }
    FigureCommand command = EditCellCommand(document_, row, column, text.toStdString());
    // Without showing the row again, the grid would keep the typed text while the document holds
    // its own.
    if (command.ChangesNothing()) {
        // The grid shows the document's text again (a number in its form).
        showing_ = true;
        {
            const QSignalBlocker quiet(grid_);
            ShowRow(row);
        }
        showing_ = false;
        return;
    }
    push_(std::move(command));
}

void CoordinateGridView::PasteBlock(const QString& text) {
    // With no current cell the paste starts at row 1, column 1.
    const int row = std::max(grid_.Row(), 1);
    const int column = std::max(grid_.Col(), 1);
    push_(PasteBlockCommand(document_, row, column, text.toStdString()));
}

void CoordinateGridView::ChooseRow(int row) {
    // Row changes made while the grid is being brought in line are no choice of the user.
    if (showing_)
        return;
    document_.Select(row);
    emit rowChosen();
}

}  // namespace quiltmark
