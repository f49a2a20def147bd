/*
 * Drives the lines tab around a LinesDocument. Each user edit (a typed cell, a header field, a row
 * button, a paste, a load) becomes a LinesCommand pushed onto the undo stack, and the document
 * reports each change back through its `changed` callback, which ShowChange copies into the grid
 * and fields. The `showing_` flag is set while that copying runs, so the grid's and fields' own
 * change signals make no new commands and no loop arises. Transform and Tidy run the core's
 * library tools on the pattern written as a file and load the result back as one step, and the
 * writing commands first pass the write gate for the chosen reader.
 */
#include "app/lines/free_lines_tab.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QScopedValueRollback>
#include <QUndoStack>
#include <cstdlib>

#include "app/library/library_flow.h"
#include "app/lines/transform_dialog.h"
#include "app/window/document_step.h"
#include "app/window/control_factory.h"
#include "app/window/file_text.h"
#include "app/window/platform.h"
#include "app/window/save_flow.h"
#include "app/window/string_grid.h"
#include "app/window/tab_context.h"
#include "app/window/web_pages.h"
#include "app/window/write_gate_view.h"
#include "app/window/write_target_box.h"
#include "core/file_io.h"
#include "core/grid/unreadable_cells.h"
#include "core/pat/library_changes.h"
#include "core/pat_layout.h"
#include "core/pattern_name.h"
#include "core/write/patterns_to_write.h"
#include "gui/core_texts.h"

namespace quiltmark {
namespace {

// Grid columns 1 to 7 hold a row's fields, stored at indexes 0 to 6 of a FreeLineRow; column 0 is
// the row number.
constexpr int kFieldColumns = 7;
// Typing on in the name merges into one step.
constexpr int kMergeTyping = 1;

// Converts a row's cells, in column order, into the list form that StringGrid::SetDataRows takes.
QStringList ShownCells(const FreeLineRow& row) {
    QStringList cells;
    for (const std::string& cell : row)
        cells << QString::fromStdString(cell);
    return cells;
}

}  // namespace

FreeLinesTab::FreeLinesTab(const TabContext& context, QAction* openHatchAction)
    : QWidget(nullptr), context_(context) {
    setObjectName(QStringLiteral("TabSheetVrijeLijn"));
    MakeControls(openHatchAction);

    undoStack_ = new QUndoStack(this);
    undoStack_->setObjectName(QStringLiteral("LinesUndoStack"));
    // Each step keeps only the rows it changed; a loaded file keeps its rows twice.
    undoStack_->setUndoLimit(200);
    // Installed before any command is pushed, so every document change, undo and redo included,
    // reaches the grid and fields through ShowChange.
    document_.changed = [this](const LinesChange& change) { ShowChange(change); };
    // Grid changes made while `showing_` is set are the tab's own updates from the document and
    // are ignored; the others run through RunGuarded with `change` captured by value.
    grid_->SetChangeListener([this](const GridChange& change) {
        if (!showing_)
            context_.RunGuarded([this, change] { GridEdited(change); });
    });
    // HeaderEdited ignores these signals while `showing_` is set, so ShowHeader's setText and item
    // selection push nothing.
    connect(nameEdit_, &QLineEdit::textChanged, this,
            [this](const QString& text) { HeaderEdited(LinesField::Name, text); });
    connect(unitsBox_, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { HeaderEdited(LinesField::Units, text); });
    connect(typeBox_, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { HeaderEdited(LinesField::Type, text); });

    // The open button is not listed: its default action is the window's open command.
    const std::pair<QAbstractButton*, void (FreeLinesTab::*)()> commands[] = {
        {addRowButton_, &FreeLinesTab::AddRow},
        {removeRowButton_, &FreeLinesTab::RemoveRow},
        {helpButton_, &FreeLinesTab::ShowHelp},
        {createHatchButton_, &FreeLinesTab::CreateHatch},
        {libraryButton_, &FreeLinesTab::ChooseFromLibrary},
        {saveIntoLibraryButton_, &FreeLinesTab::SaveIntoLibrary},
        {transformButton_, &FreeLinesTab::Transform},
        {tidyButton_, &FreeLinesTab::Tidy},
    };
    for (const auto& [button, handler] : commands)
        context_.Connect(button, &QAbstractButton::clicked, this, handler);
    connect(previewButton_, &QPushButton::clicked, this, [this] { context_.ShowPreview(); });

    // The start document: one empty row, the start name and units.
    const QScopedValueRollback<bool> showing(showing_, true);
    // ShowHeader fills the fields from the fresh document while `showing_` is true, so their
    // textChanged signals push nothing; the rollback resets the flag when the constructor ends.
    ShowHeader();
}

void FreeLinesTab::AddRow() {
    // The command is built at the grid's current row; Push drops it when it changes nothing.
    Push(AddRowCommand(document_, grid_->Row()));
}

void FreeLinesTab::RemoveRow() {
    Push(RemoveRowCommand(document_, grid_->Row()));
}

void FreeLinesTab::Paste(const QString& block) {
    // Row and column are raised to at least 1, so a paste made from the header row or the number
    // column starts at the first data cell.
    Push(PasteBlockCommand(document_, std::max(grid_->Row(), 1), std::max(grid_->Col(), 1),
                           block.toStdString()));
}

void FreeLinesTab::Push(LinesCommand command) {
    // Empty commands are dropped, so retyping the same text adds no undo step; QUndoStack::push
    // runs the step's redo, which is where the document changes, and kMergeTyping is the step's
    // merge id.
    if (!command.ChangesNothing())
        undoStack_->push(new DocumentStep<LinesDocument, LinesCommand>(document_, std::move(command), kMergeTyping));
}

void FreeLinesTab::GridEdited(const GridChange& change) {
    // A single typed cell becomes a cell edit; any other kind means the program changed rows in
    // the grid itself, so every data row is read back.
    if (change.kind == GridChange::Kind::Cell) {
        Push(EditCellCommand(document_, change.row, change.column, change.after.toStdString()));
        return;
    }
    // Rows the program inserted, removed or set at once in the grid.
    std::vector<FreeLineRow> rows;
    for (const QStringList& cells : grid_->DataRows()) {
        FreeLineRow& row = rows.emplace_back();
        // Cells beyond the seventh are ignored, and a short list leaves the remaining fields
        // empty.
        for (int c = 0; c < kFieldColumns && c < cells.size(); ++c)
            row[static_cast<std::size_t>(c)] = cells[c].toStdString();
    }
    Push(ReplaceRowsCommand(document_, std::move(rows), "Edit rows"));
}

void FreeLinesTab::HeaderEdited(LinesField field, const QString& text) {
    if (!showing_)
        Push(EditHeaderCommand(document_, field, text.toStdString()));
}

void FreeLinesTab::ShowChange(const LinesChange& change) {
    {
        const QScopedValueRollback<bool> showing(showing_, true);
        if (change.rows)
            ShowRows(change);
        if (change.header)
            ShowHeader();
        // `select` counts data rows from 1 and is clamped to the last one, since RowCount includes
        // the header row; with 5 data rows RowCount is 6, and a select of 9 becomes row 5.
        if (change.select >= 1)
            grid_->SetRow(std::min(change.select, grid_->RowCount() - 1));
    }
    // Emitted after the flag is reset, so listeners find the grid and fields already matching the
    // document.
    emit patternChanged();
}

void FreeLinesTab::ShowRows(const LinesChange& change) {
    const std::vector<FreeLineRow>& rows = document_.Rows();
    const int count = document_.RowCount();
    // The number of data rows the grid holds now; row 0 is the header.
    int shown = grid_->RowCount() - 1;
    // A full refill happens when the change replaces everything from row 1 and alters the count,
    // as a load does, or when the counts differ by more than 16; with shown 3 and count 40 the
    // grid is refilled, while shown 3, count 4 and `at` 2 takes the row-by-row path.
    if ((change.at == 1 && change.removed >= shown && count != shown) || std::abs(count - shown) > 16) {
        // Every row at once, so that a file of many families shows in one go.
        QList<QStringList> all;
        all.reserve(count);
        for (const FreeLineRow& row : rows)
            all << ShownCells(row);
        grid_->SetDataRows(all);
        return;
    }
    // The grid shows the rows before the change (or, when the user made it
    // in the grid, already after it): rows are added or removed inside the
    // replaced range, whose cells are then set.
    for (; shown < count; ++shown)
        grid_->InsertDataRow(std::min(change.at + change.removed, shown + 1));
    for (; shown > count; --shown)
        grid_->RemoveDataRow(std::min(change.at, shown));
    // Only the replaced range is rewritten, bounded by `count`, and a cell is set only when its
    // text differs, so unchanged cells are left alone.
    for (int r = change.at; r < change.at + change.added && r <= count; ++r) {
        const FreeLineRow& row = rows[static_cast<std::size_t>(r - 1)];
        for (int c = 1; c <= kFieldColumns; ++c) {
            const QString text = QString::fromStdString(row[static_cast<std::size_t>(c - 1)]);
            if (grid_->Cell(c, r) != text)
                grid_->SetCell(c, r, text);
        }
    }
}

void FreeLinesTab::ShowHeader() {
    const LinesHeader& header = document_.Header();
    const QString name = QString::fromStdString(header.name);
    // A field the user is typing in already shows it: its cursor stays.
    if (nameEdit_->text() != name) {
        nameEdit_->setText(name);
        // The cursor goes to the start so the field shows the name from its beginning.
        nameEdit_->setCursorPosition(0);
    }
    const std::pair<QComboBox*, const std::string*> boxes[] = {{unitsBox_, &header.units},
                                                               {typeBox_, &header.type}};
    for (const auto& [box, text] : boxes)
        if (box->currentText().toStdString() != *text)
            SelectItemByText(*box, QString::fromStdString(*text));
}

void FreeLinesTab::RestoreState(const LinesState& state) {
    document_.Replace(state);
    // With the stack cleared, no undo step can lead back to the document as it was before the
    // restore.
    undoStack_->clear();
}

std::vector<std::string> FreeLinesTab::PatternLines(PatTarget target) const {
    return document_.PatternLines(target);
}

OfferedPattern FreeLinesTab::OfferPattern() {
    // The layout for any reader: the preview gets its lines and the rows of entries they hold.
    const PatternLayout layout = document_.Layout();
    OfferedPattern offered;
    offered.lines = layout.lines;
    offered.rows = GridLines{RowsOfEntries(layout)};
    return offered;
}

void FreeLinesTab::CreateHatch() {
    // The target from the "Write for" box shapes both the layout and the gate's check, so the
    // lines checked are the lines written.
    const PatTarget target = WriteTargetOf(*writeForBox_);
    const PatternLayout layout = document_.Layout(target);
    if (!PassWriteGate(context_, ToWrite(layout, target)))
        return;
    SavePattern(context_.platform(), context_.saveDialog(), context_.window(), layout.lines,
                PatternSaveMessages(),
                ProposedPatternName(QString::fromStdString(document_.Header().name), target));
}

PatternToWrite FreeLinesTab::ToWrite(const PatternLayout& layout, PatTarget target) const {
    return FreeLinesToWrite(document_.Rows(), document_.Header().name, layout, target);
}

bool FreeLinesTab::CellsRead() {
    // A cell that does not read as a number would be written as it stands
    // and refused by every reader: nothing is done, each such cell named.
    const std::vector<UnreadableCell> unreadable =
        FindUnreadableCells(document_.Rows(), FreeLineColumnNames());
    if (unreadable.empty())
        return true;
    context_.platform().ShowErrorBox(CoreMessage(UnreadableCellsMessage(unreadable)),
                                     CoreText(kWriteRefusedCaption), context_.window());
    return false;
}

void FreeLinesTab::Transform() {
    if (!CellsRead())
        return;
    TransformDialog dialog(context_.window());
    if (context_.platform().ExecModal(dialog) != QDialog::Accepted)
        return;
    QString error;
    const std::optional<PatternTransform> transform = dialog.Transform(error);
    LibraryChange change;
    // The library tools work on whole files: the pattern is written as a file and only its pattern
    // 0, the one it holds, is transformed into the chosen units.
    if (transform)
        change = TransformLibrary(PatFileBytes(PatternLines()), {0}, *transform,
                                  dialog.TargetUnits().toStdString());
    // A dialog error and a transform error end in the same box; when there is no transform,
    // `change` stays default and is never read.
    if (transform && !change.error.empty())
        error = tr("The pattern cannot be transformed: ") + QString::fromStdString(change.error) +
                QLatin1Char('.');
    if (!error.isEmpty()) {
        context_.platform().ShowErrorBox(error, tr("Transform"), context_.window());
        return;
    }
    LoadAsStep(change.bytes, "Transform");
}

void FreeLinesTab::Tidy() {
    if (!CellsRead())
        return;
    // The grid holds one dash and one gap a family: no fold beyond them.
    const LibraryChange change = TidyLibrary(PatFileBytes(PatternLines()), {0}, TidyOptions{2});
    // On a tidy error the box is shown and the document is left untouched, since nothing was
    // pushed.
    if (!change.error.empty()) {
        context_.platform().ShowErrorBox(
            tr("The pattern cannot be tidied: ") + QString::fromStdString(change.error),
            tr("Tidy"), context_.window());
        return;
    }
    LoadAsStep(change.bytes, "Tidy");
    // The summary of the one pattern tidied is shown after the new rows are loaded.
    if (!change.summaries.empty())
        context_.platform().ShowWarningBox(QString::fromStdString(TidySummaryText(change.summaries.front())),
                                           tr("Tidy"), context_.window());
}

void FreeLinesTab::ShowHelp() {
    OpenShippedPage(context_.platform(), QString::fromLatin1(kPatFormatPage), context_.window());
}

void FreeLinesTab::LoadPattern(const std::string& bytes) {
    // Loaded as one undo step named "Open pattern".
    LoadAsStep(bytes, "Open pattern");
}

void FreeLinesTab::LoadAsStep(const std::string& bytes, const char* text) {
    // An exception from reading or loading propagates out of here; LoadPatternFile and
    // LoadLibraryPattern catch it.
    const FreeLineFile file = ReadFreeLineFile(bytes);
    Push(LoadPatternCommand(document_, file, text));
    // The load has already been pushed; these warnings follow it, the second-pattern box with no
    // owner window.
    if (file.secondPatternMet)
        context_.platform().ShowErrorBox(CoreText(kSecondHatchWarning),
                                         CoreText(kSecondHatchCaption), nullptr);
    // A family the grid cannot hold whole is not lost without a word.
    if (!file.droppedDashRows.empty())
        context_.platform().ShowWarningBox(
            CoreMessage(DroppedDashesWarning(file.droppedDashRows)),
            CoreText(kSecondHatchCaption), context_.window());
}

bool FreeLinesTab::LoadPatternFile(const QString& path) {
    // The whole file is read before the document is touched: a file that
    // cannot be read leaves the grid and the fields as they were.
    std::string bytes, error;
    if (!ReadFileBytes(QFile::encodeName(path).toStdString(), bytes, error)) {
        context_.platform().ShowErrorBox(CoreText(kErrorReadingHatchfile),
                                         tr("Error"), nullptr);
        return false;
    }
    // Any exception while loading shows the same message as a failed read.
    try {
        LoadPattern(bytes);
    } catch (...) {
        context_.platform().ShowErrorBox(CoreText(kErrorReadingHatchfile),
                                         tr("Error"), nullptr);
        return false;
    }
    return true;
}

void FreeLinesTab::ChooseFromLibrary() {
    // The namespace qualifier reaches the free function, which this member's own name would hide;
    // a cancel or an unreadable library loads nothing.
    if (const std::optional<std::string> chosen = quiltmark::ChooseFromLibrary(context_))
        LoadLibraryPattern(*chosen);
}

void FreeLinesTab::SaveIntoLibrary() {
    // The same target, layout and gate as CreateHatch, so the library receives the lines Create
    // Hatch would write.
    const PatTarget target = WriteTargetOf(*writeForBox_);
    const PatternLayout layout = document_.Layout(target);
    if (PassWriteGate(context_, ToWrite(layout, target)))
        quiltmark::SaveIntoLibrary(context_, layout.lines);
}

void FreeLinesTab::LoadLibraryPattern(const std::string& bytes) {
    try {
        LoadAsStep(bytes, "Library pattern");
    } catch (...) {
        context_.platform().ShowErrorBox(CoreText(kErrorReadingHatchfile),
                                         tr("Error"), nullptr);
    }
}

void FreeLinesTab::Undo() {
    undoStack_->undo();
}

void FreeLinesTab::Redo() {
    undoStack_->redo();
}

bool FreeLinesTab::TakesCommaRule(const QWidget* receiver) const {
    // False for null; otherwise true for the grid itself or any widget inside it, such as its cell
    // editor.
    return receiver && (receiver == grid_ || grid_->isAncestorOf(receiver));
}

}  // namespace quiltmark
