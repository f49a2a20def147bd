#include "app/figure/free_figure_tab.h"

#include <QAbstractButton>
#include <cmath>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QUndoCommand>
#include <QUndoStack>

#include "app/window/anchors.h"
#include "app/window/control_factory.h"
#include "gui/core_texts.h"
#include "gui/cursors.h"
#include "app/library/library_flow.h"
#include "gui/icons.h"
#include "app/window/write_gate_view.h"
#include "core/bricks/brick_generator.h"
#include "core/write/patterns_to_write.h"
#include "app/window/string_grid.h"
#include "app/window/tab_context.h"
#include "app/window/window_appearance.h"
#include "app/window/error_list_dialog.h"
#include "app/figure/figure_canvas.h"
#include "app/figure/figure_drawing_commands.h"
#include "app/window/file_dialog.h"
#include "app/window/file_text.h"
#include "app/window/helper_programs.h"
#include "app/figure/length_entry_dialog.h"
#include "app/figure/figure_size_dialog.h"
#include "app/window/platform.h"
#include "app/window/save_flow.h"
#include "app/window/web_pages.h"
#include "app/window/write_target_box.h"
#include "core/figure/coordinate_list.h"
#include "core/figure/figure_commands.h"
#include "core/figure/exact_search.h"
#include "core/figure/figure_model.h"
#include "core/figure/figure_writer.h"
#include "core/figure/seam_findings.h"
#include "core/figure/tile_size.h"
#include "core/file_io.h"
#include "core/render/default_view.h"
#include "core/numbers.h"
#include "core/pattern_name.h"

namespace quiltmark {

namespace {

// Shows a message the core handed over as data, in the window's language.
void ShowMessage(Platform& platform, const FigureMessage& message, QWidget* owner) {
    const QString text = CoreMessage(message.text);
    const QString caption = CoreMessage(message.caption);
    switch (message.box) {
    case FigureMessage::Box::Warning: platform.ShowWarningBox(text, caption, owner); break;
    case FigureMessage::Box::Error: platform.ShowErrorBox(text, caption, owner); break;
    case FigureMessage::Box::Question: platform.AskOkCancel(text, caption, 1, owner); break;
    }
}

bool Ask(Platform& platform, const FigureMessage& question, QWidget* owner) {
    return platform.AskOkCancel(CoreMessage(question.text), CoreMessage(question.caption), 1, owner);
}

// The busy cursor for as long as it lives.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The shift key as a key event leaves it: held when the event says so, also
// for the press of shift itself, and no longer at its release.
bool ShiftHeld(const QKeyEvent* event, bool press) {
    if (event->key() == Qt::Key_Shift)
        return press;
    return event->modifiers() & Qt::ShiftModifier;
}

// A command on the figure document as one step of the undo stack: pushing it
// runs it, undo takes it back exactly.
class DocumentStep : public QUndoCommand {
public:
    DocumentStep(FigureDocument& document, FigureCommand command)
        : QUndoCommand(QString::fromStdString(command.text)), document_(document),
          command_(std::move(command)) {}
    void redo() override { command_.Redo(document_); }
    void undo() override { command_.Undo(document_); }

private:
    FigureDocument& document_;
    FigureCommand command_;
};

// The look of a cell that does not read as a number.
const QColor kUnreadableCell(255, 205, 205);

// The picture decoder: next to the program in the build tree, in
// libexec/quiltmark once installed.
QString PictureDecoderPath() {
    return HelperProgramPath(QStringLiteral("quiltmark-picture-decoder"));
}

}  // namespace

FreeFigureTab::FreeFigureTab(const TabContext& context, const FigureCommands& commands)
    : QWidget(nullptr), context_(context), commands_(commands),
      tool_(document_, [this](FigureCommand command) { Push(std::move(command)); }) {
    setObjectName(QStringLiteral("VrijFiguurTabSheet"));

    MakeControls();
    undoStack_ = new QUndoStack(this);
    undoStack_->setObjectName(QStringLiteral("FigureUndoStack"));
    // Each step keeps only what it changed; an opened list keeps its rows twice.
    undoStack_->setUndoLimit(200);
    document_.AddListener([this](const DocumentChange& change) { DocumentChanged(change); });
    // What the user types into a cell becomes a command; the grid then shows
    // the document's text for it.
    CoordinateGrid->SetChangeListener([this](const GridChange& change) {
        if (!showing_ && change.kind == GridChange::Kind::Cell)
            context_.RunGuarded([this, change] { CellCommitted(change.row, change.column, change.after); });
    });
    pictureLimits_.decoderProgram = PictureDecoderPath();
    installEventFilter(this);

    context_.Connect(SaveIntoLibraryButton, &QPushButton::clicked, this,
                     &FreeFigureTab::SaveIntoLibrary);

    const std::pair<QAbstractButton*, void (FreeFigureTab::*)()> buttons[] = {
        {NewButton, &FreeFigureTab::NewFigure},
        {CreateHatchButton, &FreeFigureTab::CreateHatch},
        {RedrawButton, &FreeFigureTab::Redraw},
        {ThickLinesBox, &FreeFigureTab::ShowThickLines},
        {SnapBox, &FreeFigureTab::ApplySnap},
        {SelectModeButton, &FreeFigureTab::ChooseSelectMode},
        {DrawModeButton, &FreeFigureTab::ChooseDrawMode},
    };
    for (const auto& [button, handler] : buttons)
        context_.Connect(button, &QAbstractButton::clicked, this, handler);
    const std::pair<QAction*, void (FreeFigureTab::*)()> actions[] = {
        {commands_.AddRowAction, &FreeFigureTab::AddRow},
        {commands_.DeleteRowAction, &FreeFigureTab::DeleteRow},
        {commands_.SaveListAction, &FreeFigureTab::SaveList},
        {commands_.OpenListAction, &FreeFigureTab::OpenList},
        {commands_.OpenPictureAction, &FreeFigureTab::OpenPicture},
        {commands_.ClearPictureAction, &FreeFigureTab::ClearPicture},
        {commands_.FigureHelpAction, &FreeFigureTab::ShowHelp},
    };
    for (const auto& [action, handler] : actions)
        context_.Connect(action, &QAction::triggered, this, handler);
    drawings_ = new FigureDrawingCommands(*this, context_, commands_.SaveListAction);

    connect(CoordinateGrid, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row >= 0)
            context_.RunGuarded([this, row, column] { SelectGridRow(column, row + 1); });
    });
    context_.Connect(CoordinateGrid, &QTableWidget::cellClicked, this, &FreeFigureTab::HighlightSelection);
    context_.Connect(CoordinateGrid, &StringGrid::enterPressed, this, &FreeFigureTab::Redraw);
    connect(Canvas, &FigureCanvasWidget::mouseMoved, this, [this](int x, int y) {
        context_.RunGuarded([this, x, y] { TrackMouse(x, y); });
    });
    connect(Canvas, &FigureCanvasWidget::clicked, this, [this](int x, int y) {
        context_.RunGuarded([this, x, y] {
            TrackMouse(x, y);
            PlacePointOrSelect();
        });
    });
    connect(PreviewButton, &QPushButton::clicked, this, [this] { context_.ShowPreview(); });
    connect(Canvas, &FigureCanvasWidget::wheelTurned, this, &FreeFigureTab::ZoomCanvas);
    connect(Canvas, &FigureCanvasWidget::dragged, this, &FreeFigureTab::PanCanvas);
    connect(FitCanvasButton, &QToolButton::clicked, this, &FreeFigureTab::FitCanvas);
    connect(ShowRepeatBox, &QCheckBox::toggled, Canvas, &FigureCanvasWidget::SetShowRepeat);

    // The header fields follow their controls as they are typed.
    const auto header = [this] {
        if (!showing_)
            document_.SetHeader({NameEdit->text().toStdString(), UnitsBox->currentText().toStdString(),
                                 TypeBox->currentText().toStdString()});
    };
    connect(NameEdit, &QLineEdit::textChanged, this, header);
    for (QComboBox* box : {TypeBox, UnitsBox})
        connect(box, &QComboBox::currentTextChanged, this, header);
    connect(AccuracyBox, &QComboBox::currentTextChanged, this, &FreeFigureTab::patternChanged);
}

void FreeFigureTab::ResetEditorFlags() {
    tool_.SetSelectionMode(false);
    tool_.SetSnap(true);
}

bool FreeFigureTab::TakesCommaRule(const QWidget* receiver) const {
    return receiver && (receiver == CoordinateGrid || CoordinateGrid->isAncestorOf(receiver));
}

bool FreeFigureTab::IsActivePage() const {
    const auto* pages = qobject_cast<const QStackedWidget*>(parentWidget());
    return pages ? pages->currentWidget() == this : isVisible();
}

void FreeFigureTab::ShowCanvasCursor() {
    if (tool_.SelectionMode())
        Canvas->setCursor(Qt::ArrowCursor);
    else
        Canvas->setCursor(MakeCursor(tool_.SnapOn() ? CanvasCursor::Draw : CanvasCursor::Cross));
}

FigureModel FreeFigureTab::Figure() const {
    return document_.Model();
}

int FreeFigureTab::Accuracy() const {
    return ShownItemIndex(*AccuracyBox);
}

// --- The views of the document ---------------------------------------------

void FreeFigureTab::Push(FigureCommand command) {
    if (command.ChangesNothing()) {
        document_.Select(command.selectAfter);
        return;
    }
    undoStack_->push(new DocumentStep(document_, std::move(command)));
}

void FreeFigureTab::DocumentChanged(const DocumentChange& change) {
    switch (change.kind) {
    case DocumentChange::Kind::Rows: ShowRows(change); break;
    case DocumentChange::Kind::Tile: ShowTile(); break;
    case DocumentChange::Kind::Header: ShowHeader(); break;
    case DocumentChange::Kind::Selection: ShowSelection(); break;
    }
    Canvas->update();
    if (change.kind != DocumentChange::Kind::Selection)
        emit patternChanged();
}

void FreeFigureTab::ShowRow(int row) {
    const FigureRow& cells = document_.Row(row);
    const RowReading& reading = document_.Reading(row);
    for (int c = 1; c <= 4; ++c) {
        const QString text = TextFromFile(cells[static_cast<std::size_t>(c - 1)]);
        CoordinateGrid->SetCell(c, row, text);
        QTableWidgetItem* item = CoordinateGrid->item(row - 1, c);
        if (!item)
            continue;
        if (reading.kinds[static_cast<std::size_t>(c - 1)] == CellKind::NotANumber) {
            item->setBackground(kUnreadableCell);
            item->setToolTip(tr("\"%1\" is not a number: this row is not drawn and not converted.")
                                 .arg(text));
        } else if (item->background().style() != Qt::NoBrush || !item->toolTip().isEmpty()) {
            item->setBackground(QBrush());
            item->setToolTip(QString());
        }
    }
}

void FreeFigureTab::ShowRows(const DocumentChange& change) {
    showing_ = true;
    {
        const QSignalBlocker quiet(CoordinateGrid);
        const int count = document_.RowCount();
        if (change.inserted > 64 || change.removed > 64 || CoordinateGrid->RowCount() - 1 + change.inserted -
                                                                   change.removed != count) {
            // Many rows at once (an opened list, a new figure): all rows anew.
            QList<QStringList> rows;
            rows.reserve(count);
            for (int r = 1; r <= count; ++r) {
                QStringList cells;
                for (const std::string& cell : document_.Row(r))
                    cells << TextFromFile(cell);
                rows << cells;
            }
            CoordinateGrid->SetDataRows(rows);
            for (int r = 1; r <= count; ++r)
                if (document_.Reading(r).HasUnreadable())
                    ShowRow(r);
        } else {
            for (int i = change.inserted; i < change.removed; ++i)
                CoordinateGrid->RemoveDataRow(change.at);
            for (int i = change.removed; i < change.inserted; ++i)
                CoordinateGrid->InsertDataRow(change.at);
            for (int r = change.at; r < change.at + change.inserted && r <= count; ++r)
                ShowRow(r);
        }
    }
    showing_ = false;
    ShowSelection();
}

void FreeFigureTab::ShowSelection() {
    const int row = document_.SelectedRow();
    if (CoordinateGrid->Row() != row) {
        showing_ = true;
        const QSignalBlocker quiet(CoordinateGrid);
        CoordinateGrid->SetSelectedCell(CoordinateGrid->Col() < 1 ? 1 : CoordinateGrid->Col(), row);
        showing_ = false;
    }
    Canvas->update();
}

void FreeFigureTab::ShowHeader() {
    showing_ = true;
    const FigureHeader header = document_.Header();
    if (NameEdit->text().toStdString() != header.name) {
        NameEdit->setText(TextFromFile(header.name));
        NameEdit->setCursorPosition(0);
    }
    SelectItemByText(*UnitsBox, QString::fromStdString(header.units));
    SelectItemByText(*TypeBox, QString::fromStdString(header.type));
    showing_ = false;
}

void FreeFigureTab::LayoutPanel() {
    // The written panel fits the tile's canvas; a larger window adds its share.
    const QSize extra = context_.WindowGrowth().expandedTo(QSize(0, 0));
    const CanvasView& view = tool_.Viewport();
    const QSize canvas = document_.HasTile() ? QSize(view.canvasWidth(), view.canvasHeight()) : QSize(300, 300);
    DrawingPanel->resize(canvas.width() + 2 + static_cast<int>(std::lround(0.6 * extra.width())),
               canvas.height() + 2 + extra.height());
    Canvas->resize(DrawingPanel->width() - 2, DrawingPanel->height() - 2);
}

bool FreeFigureTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::Resize)
        LayoutPanel();
    return QWidget::eventFilter(watched, event);
}

void FreeFigureTab::ZoomCanvas(QPoint at, int wheelDelta) {
    if (!document_.HasTile() || wheelDelta == 0)
        return;
    tool_.View().ZoomAbout(IntPixel{at.x(), at.y()}, std::pow(1.25, wheelDelta / 120.0));
    tool_.ViewChanged();
    ShowReadout();
    Canvas->update();
}

void FreeFigureTab::PanCanvas(int dx, int dy) {
    if (!document_.HasTile())
        return;
    tool_.View().Pan(dx, dy);
    tool_.ViewChanged();
    ShowReadout();
    Canvas->update();
}

void FreeFigureTab::FitCanvas() {
    if (!document_.HasTile())
        return;
    tool_.View().Fit(Canvas->width(), Canvas->height(), 0.1);
    tool_.ViewChanged();
    ShowReadout();
    Canvas->update();
}

void FreeFigureTab::FitNewTile() {
    // At the start size the start view shows the whole tile as it is; a
    // larger window has a larger canvas, which the tile is fitted to.
    const QSize growth = context_.WindowGrowth();
    if (growth.width() > 0 || growth.height() > 0)
        FitCanvas();
}

void FreeFigureTab::ShowTile() {
    tool_.TileChanged();
    Canvas->FollowTile();
    LayoutPanel();
    PictureLabel->resize(tool_.Viewport().canvasWidth(), tool_.Viewport().canvasHeight());
    const bool figure = document_.HasTile();
    for (QAction* action : {commands_.AddRowAction, commands_.DeleteRowAction,
                            commands_.SaveListAction, commands_.OpenPictureAction})
        action->setEnabled(figure);
    if (!figure) {
        RemoveBackgroundPicture();
        commands_.ClearPictureAction->setEnabled(false);
    }
    Canvas->setEnabled(figure);
    RedrawButton->setEnabled(figure);
    ShowReadout();
}

void FreeFigureTab::ShowReadout() {
    PositionReadout->setText(QString::fromStdString(tool_.Readout()));
    LengthReadout->setText(CoreMessage(tool_.LengthReadout()));
}

void FreeFigureTab::CellCommitted(int row, int column, const QString& text) {
    if (row > document_.RowCount()) {
        // Rows the document does not have: the grid shows the document again.
        ShowRows({DocumentChange::Kind::Rows, 1, document_.RowCount(), document_.RowCount()});
        return;
    }
    FigureCommand command = EditCellCommand(document_, row, column, text.toStdString());
    if (command.ChangesNothing()) {
        // The grid shows the document's text again (a number in its form).
        showing_ = true;
        {
            const QSignalBlocker quiet(CoordinateGrid);
            ShowRow(row);
        }
        showing_ = false;
        return;
    }
    Push(std::move(command));
}

void FreeFigureTab::PasteBlock(const QString& text) {
    const int row = std::max(CoordinateGrid->Row(), 1);
    const int column = std::max(CoordinateGrid->Col(), 1);
    Push(PasteBlockCommand(document_, row, column, text.toStdString()));
}

// --- The preview --------------------------------------------------------------

namespace {

// The seam list's line for a row that needs attention, in the window's language.
SeamNote SeamNoteOf(const SeamFinding& finding) {
    const int number = static_cast<int>(finding.row);
    switch (finding.kind) {
    case SeamFinding::Kind::UnreadableCell:
        return {FreeFigureTab::tr("Line %1: a cell is no number, the row is left out").arg(number), true};
    case SeamFinding::Kind::Deviation:
        return {CoreMessage(DeviationLine(finding.row, finding.distance)), false};
    case SeamFinding::Kind::Unmeasurable:
        return {FreeFigureTab::tr("Line %1: the dash end cannot be measured").arg(number), true};
    case SeamFinding::Kind::EmptyCellAsZero:
        return {FreeFigureTab::tr("Line %1: a cell is empty and counts as 0").arg(number), true};
    case SeamFinding::Kind::RowError:
        return {CoreMessage(finding.error), true};
    case SeamFinding::Kind::EmptyNoFamily:
        break;
    }
    return {FreeFigureTab::tr("Line %1: a cell is empty, no line family").arg(number), true};
}

// The figure's offer to the preview from a copy of the figure, so that it
// can be made on another thread. Rows with a cell that is no number were
// emptied in the copy and are named here.
OfferedPattern FigureOffer(const FigureModel& figure, int accuracy, const std::vector<bool>& unreadable,
                           FigureConversionCache& cache) {
    OfferedPattern offered;
    const FigureHatch hatch = cache.Write(figure, accuracy);
    if (hatch.refusal) {
        offered.message = CoreMessage(*hatch.refusal);
        return offered;
    }
    offered.lines = hatch.lines;
    // The findings name the rows each line draws (several at the exact level).
    offered.rows = GridLines{0, 0, hatch.lineRows};
    offered.overlay = FigureOverlay{figure.tileWidth, figure.tileHeight, {}, {}};
    offered.home = DefaultTileView(figure.tileWidth, figure.tileHeight);
    std::vector<SeamNote>& seams = offered.seams.emplace();
    const std::vector<FigureRowConversion>& converted = cache.Rows();
    for (std::size_t r = 0; r < converted.size() && r < figure.rows.size(); ++r) {
        const RowReading reading = ReadFigureRow(figure.rows[r]);
        if (!reading.IsSegment())
            continue;
        const Segment segment{reading.values[0], reading.values[1], reading.values[2], reading.values[3]};
        const bool family = converted[r].outcome == FigureRowConversion::Outcome::Family;
        (family ? offered.overlay->withFamily : offered.overlay->withoutFamily).push_back(segment);
    }
    // Only the rows that need attention are named; the rest are counted.
    const SeamFindings found = FindSeams(figure.rows, converted, unreadable);
    for (const SeamFinding& finding : found.findings)
        seams.push_back(SeamNoteOf(finding));
    if (found.onTheEnd > 0)
        seams.push_back({(found.onTheEnd == 1 ? FreeFigureTab::tr("1 more line ends on the drawn end (within %1)")
                                                    .arg(kListedSeam)
                                              : FreeFigureTab::tr("%1 more lines end on the drawn end (within %2)")
                                                    .arg(found.onTheEnd)
                                                    .arg(kListedSeam)),
                         false});
    return offered;
}

}  // namespace

std::function<OfferedPattern()> FreeFigureTab::PatternJob() {
    FigureModel figure = Figure();
    std::vector<bool> unreadable(figure.rows.size());
    for (std::size_t r = 0; r < figure.rows.size(); ++r)
        if (document_.Reading(static_cast<int>(r + 1)).HasUnreadable()) {
            unreadable[r] = true;
            figure.rows[r] = FigureRow{};  // never read as 0: left out of the picture
        }
    // The preview runs one job at a time, so the cache is never shared.
    return [figure = std::move(figure), accuracy = Accuracy(), unreadable = std::move(unreadable),
            cache = previewCache_] { return FigureOffer(figure, accuracy, unreadable, *cache); };
}

OfferedPattern FreeFigureTab::OfferPattern() {
    return PatternJob()();
}

// --- Commands ----------------------------------------------------------------

bool FreeFigureTab::NewFigure(double width, double height) {
    std::optional<FigureCommand> command = NewFigureCommand(document_, width, height);
    if (!command)
        return false;
    tool_.Cancel();
    RemoveBackgroundPicture();
    commands_.ClearPictureAction->setEnabled(false);
    Canvas->SetHighlight(false);
    Push(std::move(*command));
    FitNewTile();
    emit newDocument();
    return true;
}

void FreeFigureTab::Undo() {
    // A segment being drawn is the step in progress: undo drops it first.
    if (tool_.Cancel()) {
        Canvas->update();
        return;
    }
    Canvas->SetHighlight(false);
    undoStack_->undo();
}

void FreeFigureTab::Redo() {
    if (tool_.Cancel()) {
        Canvas->update();
        return;
    }
    Canvas->SetHighlight(false);
    undoStack_->redo();
}

void FreeFigureTab::NewFigure() {
    if (tool_.Drawing())
        return;
    // A cancelled or refused size leaves the figure and its commands as they were.
    FigureSizeDialog* dialog = dialogs_.NewFigureDialog;
    if (context_.platform().ExecModal(*dialog) != QDialog::Accepted)
        return;
    const auto height = ReadTileSide(dialog->HeightEdit->text().toStdString());
    const auto width = ReadTileSide(dialog->WidthEdit->text().toStdString());
    if (!height || !width || !NewFigure(*width, *height))
        context_.platform().ShowErrorBox(CoreText(kWrongValueInput),
                                         tr("Error"), context_.window());
}

void FreeFigureTab::AddRow() {
    Push(AddRowCommand(document_));
}

void FreeFigureTab::DeleteRow() {
    Push(RemoveRowCommand(document_));
}

void FreeFigureTab::SelectGridRow(int /*column*/, int row) {
    if (showing_)
        return;
    document_.Select(row);
    Canvas->SetHighlight(true);
}

void FreeFigureTab::HighlightSelection() {
    Canvas->SetHighlight(true);
}

void FreeFigureTab::TrackMouse(int x, int y) {
    tool_.MouseMove(IntPixel{x, y});
    ShowReadout();
    Canvas->update();
}

void FreeFigureTab::PlacePointOrSelect() {
    // Where the mouse is: the axis lock and snapping act on it in the tool.
    const IntPixel at = tool_.MousePixel();
    const bool drawing = tool_.Drawing();
    const int row = tool_.Click(at);
    if (row >= 1) {
        document_.Select(row);
        Canvas->SetHighlight(true);
    } else if (drawing && !tool_.Drawing()) {
        Canvas->SetHighlight(false);  // a segment was drawn
    }
    ShowReadout();
    Canvas->update();
}

void FreeFigureTab::Redraw() {
    Canvas->update();
}

void FreeFigureTab::ShowThickLines() {
    Canvas->SetPenWidth(ThickLinesBox->isChecked() ? 3 : 1);
}

void FreeFigureTab::ApplySnap() {
    tool_.SetSnap(SnapBox->isChecked());
    ShowCanvasCursor();
}

void FreeFigureTab::ChooseSelectMode() {
    tool_.SetSelectionMode(true);
    ShowCanvasCursor();
    Canvas->update();
}

void FreeFigureTab::ChooseDrawMode() {
    tool_.SetSelectionMode(false);
    ShowCanvasCursor();
}

bool FreeFigureTab::FilterKeyDown(QKeyEvent* event) {
    bool used = false;
    context_.RunGuarded([&] {
        used = tool_.KeyDown(ShiftHeld(event, true), event->key() == Qt::Key_Escape, IsActivePage());
    });
    if (used)
        Canvas->update();
    return used;
}

void FreeFigureTab::FilterKeyUp(QKeyEvent* event) {
    tool_.KeyUp(ShiftHeld(event, false));
}

bool FreeFigureTab::FilterText(QKeyEvent* event) {
    const QString text = event->text();
    if (text.size() != 1 || text.at(0).unicode() > 127)
        return false;
    if (!tool_.BeginTypedLength(static_cast<char>(text.at(0).unicode())))
        return false;
    context_.RunGuarded([this, text] { RunTypedLength(text); });
    return true;
}

void FreeFigureTab::RunTypedLength(const QString& digit) {
    LengthEntryDialog* box = dialogs_.LengthEntry;
    box->LengthEdit->clear();
    box->LengthEdit->setText(digit);
    const IntPixel cursor = tool_.CursorPixel();
    const QPoint corner = window()->pos() + QPoint(cursor.x + 10, cursor.y + 120);
    box->setGeometry(QRect(corner, QSize(122, 22)));
    bool accepted = false;
    try {
        accepted = context_.platform().ExecModal(*box) == QDialog::Accepted;
    } catch (...) {
        tool_.EndTypedLength(false, std::string());
        throw;
    }
    const auto outcome = tool_.EndTypedLength(accepted, box->LengthEdit->text().toStdString());
    box->LengthEdit->clear();
    if (outcome == DrawTool::TypedLength::Finished)
        Canvas->SetHighlight(false);
    Canvas->update();
    if (outcome == DrawTool::TypedLength::NotANumber)
        context_.platform().ShowWarningBox(CoreText(DrawTool::kNoValidNumber),
                                           QString(), context_.window());
}

void FreeFigureTab::CreateHatch() {
    // A figure without a name is refused before the conversion is paid for.
    const std::string name = NameEdit->text().toStdString();
    if (IsBlankPatternName(name)) {
        PassWriteGate(context_, PatternToWrite{name});
        return;
    }
    dialogs_.ErrorList->ErrorMemo->clear();
    const PatTarget target = WriteTargetOf(*WriteForBox);
    FigureHatch hatch;
    {
        const BusyCursor busy;
        hatch = WriteFigureHatch(Figure(), Accuracy(), target);
    }
    // The rows without a family and the deviations keep their place in the
    // error list after the save flow, cancelled or not; the gate shows the
    // refusals and the reader's warnings before it.
    PatternToWrite pattern = FigureToWrite(hatch, name, target);
    pattern.notes.clear();
    if (!PassWriteGate(context_, pattern, dialogs_.ErrorList))
        return;
    dialogs_.ErrorList->ErrorMemo->clear();
    SavePattern(context_.platform(), context_.saveDialog(), context_.window(), hatch.lines,
                PatternSaveMessages(), ProposedPatternName(NameEdit->text(), target));
    for (const std::string& error : hatch.errors)
        dialogs_.ErrorList->ErrorMemo->appendPlainText(CoreMessage(error));
    for (const std::string& deviation : hatch.deviations)
        dialogs_.ErrorList->ErrorMemo->appendPlainText(CoreMessage(deviation));
    if (!dialogs_.ErrorList->Lines().isEmpty())
        context_.platform().ExecModal(*dialogs_.ErrorList);
}

void FreeFigureTab::SaveIntoLibrary() {
    const std::string name = NameEdit->text().toStdString();
    if (IsBlankPatternName(name)) {
        PassWriteGate(context_, PatternToWrite{name});
        return;
    }
    const PatTarget target = WriteTargetOf(*WriteForBox);
    const FigureHatch hatch = WriteFigureHatch(Figure(), Accuracy(), target);
    // "Save into library..." shows every note before it writes.
    if (PassWriteGate(context_, FigureToWrite(hatch, name, target), dialogs_.ErrorList))
        quiltmark::SaveIntoLibrary(context_, hatch.lines);
}

void FreeFigureTab::SaveList() {
    Platform& platform = context_.platform();
    QWidget* owner = context_.window();
    const FigureModel figure = Figure();
    const std::vector<UnreadableCell> unreadable = UnreadableFigureCells(figure.rows);
    if (!unreadable.empty()) {
        platform.ShowErrorBox(CoreMessage(UnreadableCellsMessage(unreadable)), tr("Error"),
                              owner);
        return;
    }
    const std::string bytes = CoordinateListBytes(figure);
    const SaveQuestions questions{
        [&](const QString& path) {
            return Ask(platform, OverwriteListQuestion(QDir::toNativeSeparators(path).toStdString()),
                       owner);
        },
        [&] { ShowMessage(platform, ListNotErasedWarning(), owner); },
        [&](const QString& reason) {
            ShowMessage(platform, ListSaveFailedWarning(reason.toStdString()), owner);
        },
    };
    SaveFile(platform, *dialogs_.SaveListDialog, owner, bytes, questions);
}

void FreeFigureTab::OpenList() {
    Platform& platform = context_.platform();
    QWidget* owner = context_.window();
    FileDialog& dialog = *dialogs_.OpenListDialog;
    if (!dialog.Exec(platform, owner))
        return;
    const QString path = dialog.FileName();
    std::string bytes, error;
    if (!ReadFileBytes(QFile::encodeName(path).toStdString(), bytes, error)) {
        platform.ShowWarningBox(QString::fromLocal8Bit(error), QString(), owner);
        return;
    }
    // The file is read into a copy first: the figure changes only once the
    // file has proved to be a list and the user agreed to drop the figure.
    FigureModel figure = Figure();
    const CoordinateListRead read = ReadCoordinateList(bytes, figure);
    if (read.outcome == CoordinateListRead::Outcome::Failed) {
        if (read.message)
            ShowMessage(platform, *read.message, owner);
        return;
    }
    if (!read.newFigure) {
        ShowMessage(platform, NotACoordinateList(QDir::toNativeSeparators(path).toStdString()), owner);
        return;
    }
    if (!Ask(platform, OpenListQuestion(), owner))
        return;
    tool_.Cancel();
    RemoveBackgroundPicture();
    commands_.ClearPictureAction->setEnabled(false);
    Canvas->SetHighlight(false);
    Push(ReplaceFigureCommand(document_, figure, "Open list"));
    if (read.message)
        ShowMessage(platform, *read.message, owner);
    dialog.DocumentDone();
}

void FreeFigureTab::RestoreFigure(const FigureModel& figure, int accuracy) {
    tool_.Cancel();
    RemoveBackgroundPicture();
    commands_.ClearPictureAction->setEnabled(false);
    Canvas->SetHighlight(false);
    Push(ReplaceFigureCommand(document_, figure, "Restore"));
    undoStack_->clear();
    AccuracyBox->setCurrentIndex(accuracy);
}

void FreeFigureTab::LoadImportedFigure(const FigureModel& imported) {
    // An imported drawing is one step to undo, as an opened list, and a new
    // document named as the import names it; the figure's type stays.
    FigureModel figure = imported;
    figure.type = document_.Model().type;
    tool_.Cancel();
    RemoveBackgroundPicture();
    commands_.ClearPictureAction->setEnabled(false);
    Canvas->SetHighlight(false);
    Push(ReplaceFigureCommand(document_, figure, "Import drawing"));
    FitNewTile();
    emit newDocument();
}

bool FreeFigureTab::HasBackgroundPicture() const {
    return !PictureLabel->pixmap().isNull();
}

void FreeFigureTab::RemoveBackgroundPicture() {
    // An empty background shows white over the canvas's size.
    PictureLabel->clear();
    Canvas->SetPicture(QPixmap());
    picturePath_.clear();
}

void FreeFigureTab::OpenPicture() {
    FileDialog& dialog = *dialogs_.OpenPictureDialog;
    if (!dialog.Exec(context_.platform(), context_.window()))
        return;
    OpenPictureFile(dialog.FileName());
}

bool FreeFigureTab::OpenPictureFile(const QString& path) {
    PictureResult picture;
    {
        const BusyCursor busy;
        picture = ReadBackgroundPicture(path, pictureLimits_);
    }
    if (picture.image.isNull()) {
        // The picture shown, if any, and the clear command stay as they were.
        context_.platform().ShowStandardError(picture.error, context_.window());
        return false;
    }
    picturePath_ = path;
    // Scaled to fit the panel with its proportions kept, in the middle.
    const QSize canvas = document_.HasTile()
                             ? QSize(tool_.Viewport().canvasWidth(), tool_.Viewport().canvasHeight())
                             : Canvas->size();
    PictureLabel->resize(canvas);
    const QImage fitted = picture.image.scaled(canvas, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    PictureLabel->setPixmap(QPixmap::fromImage(fitted));
    commands_.ClearPictureAction->setEnabled(true);
    Canvas->SetPicture(PictureLabel->pixmap());
    return true;
}

void FreeFigureTab::ClearPicture() {
    RemoveBackgroundPicture();
    commands_.ClearPictureAction->setEnabled(false);
}

void FreeFigureTab::ShowHelp() {
    OpenShippedPage(context_.platform(), QString::fromLatin1(kFigureHelpPage), context_.window());
}

}  // namespace quiltmark
