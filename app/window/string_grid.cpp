/*
 * Wraps QTableWidget as a grid addressed by (column, row), where row 0 is the horizontal header,
 * data rows start at 1 (table row r − 1) and column 0 is a read-only number column. Each reported
 * edit, whether typed, pasted, set by code or a row inserted or removed, goes through Tell as a
 * GridChange: the listener gets it unless quiet_ is raised, and gridChanged is emitted unless
 * batch_ is. SetDataRows raises both so that its many cell writes end in one Rows change. Enter,
 * in the table or in a cell editor, commits the text before enterPressed is emitted.
 */
#include "app/window/string_grid.h"

#include "app/window/key_commands.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "core/grid/pasted_block.h"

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
    // Header items exist from the start so that SetCell on row 0 can set their text directly.
    for (int c = 0; c < colCount; ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem());
    setItem(0, 0, FixedItem(QString()));
    SetDefaultRowHeight(20);
}

QTableWidgetItem* StringGrid::FixedItem(const QString& text) const {
    auto* item = new QTableWidgetItem(text);
    // No flags: the number cells cannot be selected, edited or focused, and are painted in button
    // colours.
    item->setFlags(Qt::NoItemFlags);
    item->setBackground(palette().brush(QPalette::Button));
    item->setForeground(palette().brush(QPalette::ButtonText));
    return item;
}

void StringGrid::Tell(const GridChange& change) {
    if (listener_ && quiet_ == 0)
        listener_(change);
    if (batch_ > 0)
        return;
    if (!signalsBlocked()) {
        emit gridChanged();
    } else if (!changePosted_) {
        // The figure editor holds the grid's signals back while it writes
        // (so that its selection handler does not run twice); the change is
        // told once it is done.
        changePosted_ = true;
        // The queued call runs after the code that blocked the signals has returned; changePosted_
        // folds several changes made meanwhile into one emit.
        QMetaObject::invokeMethod(
            this,
            [this] {
                changePosted_ = false;
                emit gridChanged();
            },
            Qt::QueuedConnection);
    }
}

void StringGrid::SetRowCount(int rows) {
    const int old = rowCount();
    // The argument counts the header row: SetRowCount(5) leaves 4 table rows, and 1 or 2 both
    // leave one, so the grid never has fewer.
    setRowCount(std::max(rows, 2) - 1);
    // New rows get a fixed number cell without text; SetDataRows numbers them.
    for (int r = old; r < rowCount(); ++r)
        setItem(r, 0, FixedItem(QString()));
    if (rowCount() != old) {
        GridChange change;
        change.kind = GridChange::Kind::Rows;
        Tell(change);
    }
}

void StringGrid::InsertDataRow(int row) {
    // A row past the end appends: with 3 table rows, row 10 becomes 4 and inserts table row 3.
    row = std::clamp(row, 1, rowCount() + 1);
    insertRow(row - 1);
    setItem(row - 1, 0, FixedItem(QString()));
    Renumber(row);
    GridChange change;
    change.kind = GridChange::Kind::InsertRow;
    change.row = row;
    Tell(change);
}

void StringGrid::RemoveDataRow(int row) {
    // The only remaining data row is never removed.
    if (row < 1 || row > rowCount() || rowCount() < 2)
        return;
    removeRow(row - 1);
    Renumber(row);
    GridChange change;
    change.kind = GridChange::Kind::RemoveRow;
    change.row = row;
    Tell(change);
}

void StringGrid::commitData(QWidget* editor) {
    // What the user typed into a cell is a change like any other.
    const QModelIndex index = currentIndex();
    // Read before the base commit writes the editor's text, so the comparison sees the old value.
    const QString before = index.isValid() ? Cell(index.column(), index.row() + 1) : QString();
    QTableWidget::commitData(editor);
    // Typing into the number column or into an invalid index is not reported.
    if (!index.isValid() || index.column() < 1)
        return;
    const QString after = Cell(index.column(), index.row() + 1);
    if (after == before)
        return;
    GridChange change;
    change.kind = GridChange::Kind::Cell;
    change.row = index.row() + 1;
    change.column = index.column();
    change.after = after;
    Tell(change);
}

bool StringGrid::PasteBlock(const QString& text) {
    const std::vector<std::vector<std::string>> lines = PastedBlockRows(text.toStdString());
    if (lines.empty())
        return false;
    // With no current cell, Row() and Col() give 0, so pasting starts at row 1, column 1; the
    // header and the number column are never written.
    const int firstRow = std::max(Row(), 1);
    const int firstColumn = std::max(Col(), 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int row = firstRow + static_cast<int>(i);
        if (row >= RowCount())
            InsertDataRow(RowCount());
        const std::vector<std::string>& cells = lines[i];
        // Cells past the last column are dropped.
        for (std::size_t j = 0; j < cells.size() && firstColumn + static_cast<int>(j) < columnCount(); ++j)
            SetCell(firstColumn + static_cast<int>(j), row, QString::fromStdString(cells[j]));
    }
    return true;
}

void StringGrid::Renumber(int fromRow) {
    // Column 0 writes never reach Tell, so renumbering reports nothing.
    for (int r = std::max(fromRow, 1); r < RowCount(); ++r)
        SetCell(0, r, QString::number(r));
}

QString StringGrid::Cell(int col, int row) const {
    // row may equal rowCount() because grid rows run one above table rows.
    if (col < 0 || col >= columnCount() || row < 0 || row > rowCount())
        return {};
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
    // Only data columns report, so only they need the old text.
    const QString before = col >= 1 ? Cell(col, row) : QString();
    QTableWidgetItem* found = item(row - 1, col);
    if (found)
        found->setText(text);
    else
        setItem(row - 1, col, col == 0 ? FixedItem(text) : new QTableWidgetItem(text));
    if (col >= 1 && before != text) {
        GridChange change;
        change.kind = GridChange::Kind::Cell;
        change.row = row;
        change.column = col;
        change.after = text;
        Tell(change);
    }
}

int StringGrid::Row() const {
    return currentRow() < 0 ? 0 : currentRow() + 1;
}

int StringGrid::Col() const {
    return currentColumn() < 0 ? 0 : currentColumn();
}

void StringGrid::SetSelectedCell(int col, int row) {
    if (row < 1 || row >= RowCount())
        return;
    setCurrentCell(row - 1, std::clamp(col, 1, columnCount() - 1));
}

void StringGrid::SetRow(int row) {
    // With no current cell, or the number column current, column 1 is used.
    SetSelectedCell(Col() < 1 ? 1 : Col(), row);
}

// The header row and the number column are left out.
QList<QStringList> StringGrid::DataRows() const {
    QList<QStringList> rows;
    rows.reserve(rowCount());
    for (int r = 1; r < RowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c < columnCount(); ++c)
            cells << Cell(c, r);
        rows << cells;
    }
    return rows;
}

void StringGrid::SetDataRows(const QList<QStringList>& rows) {
    ++quiet_;
    ++batch_;
    // Repainting is held off during the bulk write and then returned to its earlier state.
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    // An empty list still leaves one blank data row.
    const int count = std::max<int>(1, static_cast<int>(rows.size()));
    // Drops every row but the first and blanks it before growing to the new count.
    SetRowCount(2);
    for (int c = 1; c < columnCount(); ++c)
        SetCell(c, 1, QString());
    SetRowCount(count + 1);
    for (int r = 1; r <= count; ++r) {
        SetCell(0, r, QString::number(r));
        const QStringList* cells = r <= rows.size() ? &rows[r - 1] : nullptr;
        for (int c = 1; c < columnCount(); ++c)
            SetCell(c, r, cells && c - 1 < cells->size() ? cells->at(c - 1) : QString());
    }
    setUpdatesEnabled(updates);
    // Lowered before the final Tell, so the whole call reports exactly this one Rows change.
    --quiet_;
    --batch_;
    GridChange change;
    change.kind = GridChange::Kind::Rows;
    Tell(change);
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    // A click on a number cell selects that row's first data cell instead.
    if (event->button() == Qt::LeftButton && index.isValid() && index.column() == 0) {
        setFocus(Qt::MouseFocusReason);
        setCurrentCell(index.row(), 1);
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    // Checked before the base class handles the key, since that may open or close an editor;
    // enterPressed comes only when no editor is open afterwards.
    const bool enter = held_keys::IsEndCell(event->key());
    QTableWidget::keyPressEvent(event);
    if (enter && state() != EditingState)
        emit enterPressed();
}

bool StringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!QTableWidget::edit(index, trigger, event))
        return false;
    // Installed after the delegate's filter, so it sees the editor's keys first.
    if (QWidget* editor = indexWidget(index))
        editor->installEventFilter(this);
    return true;
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Keypad Enter counts as plain Enter; any other modifier leaves the key to the editor.
        if (held_keys::IsEndCell(key) &&
            (static_cast<QKeyEvent*>(event)->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // Commit now rather than later, so that Enter's own command sees
            // the typed text.
            auto* editor = static_cast<QWidget*>(watched);
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
            emit enterPressed();
            return true;
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

void StringGrid::SetColWidth(int col, int pixels) {
    setColumnWidth(col, pixels);
}

void StringGrid::SetNumberColWidth(int pixels) {
    // Never narrower than "99999" plus 8 pixels.
    setColumnWidth(0, std::max(pixels, fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 8));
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
    // The minimum section size is lowered when needed so that small heights are taken; the header
    // height follows the row height.
    verticalHeader()->setMinimumSectionSize(std::min(pixels, verticalHeader()->minimumSectionSize()));
    verticalHeader()->setDefaultSectionSize(pixels);
    horizontalHeader()->setFixedHeight(pixels);
}

}  // namespace quiltmark
