/*
 * Wires the free-figure tab around one FigureDocument. Every edit arrives as a FigureCommand, and
 * Push turns it into one QUndoStack step, or into a bare selection when it changes nothing. The
 * document reports each change to FollowDocument. FollowDocument hands the change to the grid
 * view, the canvas controller, the background or the header fields, then repaints the canvas. The
 * views are built in the constructor after the controls, since each one takes them. The dialogs
 * come later through UseDialogs and must be set before NewFigure, OpenPicture or a list command
 * runs.
 */
#include "app/figure/free_figure_tab.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QUndoStack>

#include "app/figure/coordinate_grid_view.h"
#include "app/figure/figure_background.h"
#include "app/figure/figure_canvas.h"
#include "app/figure/figure_canvas_controller.h"
#include "app/figure/figure_drawing_commands.h"
#include "app/figure/figure_preview_offer.h"
#include "app/figure/figure_size_dialog.h"
#include "app/window/document_step.h"
#include "app/window/control_factory.h"
#include "app/window/file_text.h"
#include "app/window/platform.h"
#include "app/window/string_grid.h"
#include "app/window/tab_context.h"
#include "app/window/web_pages.h"
#include "core/bricks/brick_generator.h"
#include "core/figure/figure_commands.h"
#include "core/figure/tile_size.h"
#include "gui/core_texts.h"

namespace quiltmark {

// tool_, writer_ and listFile_ are built here on document_. The callbacks given to tool_ and
// listFile_ lead back into Push and PutFigureInPlace on this tab.
FreeFigureTab::FreeFigureTab(const TabContext& context, const FigureCommands& commands)
    : QWidget(nullptr), context_(context), commands_(commands),
      tool_(document_, [this](FigureCommand command) { Push(std::move(command)); }),
      writer_(document_, controls_, context),
      listFile_(document_, context,
                [this](const FigureModel& figure) { PutFigureInPlace(figure, "Open list"); }) {
    setObjectName(QStringLiteral("VrijFiguurTabSheet"));

    // The controls are made first because the grid view, canvas controller and background below
    // each take parts of controls_.
    controls_ = MakeFigureTabControls(*this, commands_, document_, tool_, context_);
    undoStack_ = new QUndoStack(this);
    undoStack_->setObjectName(QStringLiteral("FigureUndoStack"));
    // Each step keeps only what it changed; an opened list keeps its rows twice.
    undoStack_->setUndoLimit(200);
    // Grid edits reach the undo stack through the same Push as the drawing tool's commands.
    const auto push = [this](FigureCommand command) { Push(std::move(command)); };
    grid_ = new CoordinateGridView(*controls_.CoordinateGrid, document_, push, context_, this);
    canvas_ = new FigureCanvasController(controls_, document_, tool_, context_, *this);
    background_ = new FigureBackground(controls_.PictureLabel, controls_.Canvas, commands_.ClearPictureAction,
                                       document_, tool_, context_, this);
    // The listener is added after grid_, canvas_ and background_ exist, because FollowDocument
    // calls into all three.
    document_.AddListener([this](const DocumentChange& change) { FollowDocument(change); });
    // Choosing a row in the grid turns the red highlight on in the canvas.
    connect(grid_, &CoordinateGridView::rowChosen, this, [this] { canvas_->ShowSelected(true); });
    installEventFilter(this);

    // Each tool button and window action is bound to a member handler through context_.Connect;
    // the tables keep the pairs together.
    const std::pair<QAbstractButton*, void (FreeFigureTab::*)()> buttons[] = {
        {controls_.NewButton, &FreeFigureTab::NewFigure},
        {controls_.CreateHatchButton, &FreeFigureTab::CreateHatch},
        {controls_.SaveIntoLibraryButton, &FreeFigureTab::SaveIntoLibrary},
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
    connect(controls_.PreviewButton, &QPushButton::clicked, this, [this] { context_.ShowPreview(); });

    // The header fields follow their controls as they are typed.
    const auto header = [this] {
        // ShowHeader fills these controls from the document, and their change signals fire while
        // it does so. showingHeader_ stops those signals from writing the header straight back.
        if (!showingHeader_)
            document_.SetHeader({controls_.NameEdit->text().toStdString(),
                                 controls_.UnitsBox->currentText().toStdString(),
                                 controls_.TypeBox->currentText().toStdString()});
    };
    connect(controls_.NameEdit, &QLineEdit::textChanged, this, header);
    for (QComboBox* box : {controls_.TypeBox, controls_.UnitsBox})
        connect(box, &QComboBox::currentTextChanged, this, header);
    // An accuracy change alters the pattern without touching the document, so it emits
    // patternChanged directly.
    connect(controls_.AccuracyBox, &QComboBox::currentTextChanged, this, &FreeFigureTab::patternChanged);
}

// NewFigure and OpenPicture later use these dialog pointers without checking them for null.
void FreeFigureTab::UseDialogs(const FigureDialogs& dialogs) {
    dialogs_ = dialogs;
    writer_.UseErrorList(dialogs.ErrorList);
    listFile_.UseDialogs(dialogs.SaveListDialog, dialogs.OpenListDialog);
    canvas_->UseLengthEntry(dialogs.LengthEntry);
}

void FreeFigureTab::SetTexts() {
    SetFigureTabTexts(controls_);
}

void FreeFigureTab::ResetEditorFlags() {
    canvas_->ResetModes();
}

// --- The views of the document ---------------------------------------------

void FreeFigureTab::Push(FigureCommand command) {
    // A command that changes nothing, such as a pure selection move, only moves the selection and
    // leaves no undo step.
    if (command.ChangesNothing()) {
        document_.Select(command.selectAfter);
        return;
    }
    // QUndoStack::push calls the new step's redo at once, and the stack owns the step from then
    // on.
    undoStack_->push(new DocumentStep<FigureDocument, FigureCommand>(document_, std::move(command)));
}

// Every change repaints the canvas. Only a selection change keeps the same pattern, so the other
// three kinds emit patternChanged.
void FreeFigureTab::FollowDocument(const DocumentChange& change) {
    switch (change.kind) {
    case DocumentChange::Kind::Rows: grid_->ShowRows(change); break;
    case DocumentChange::Kind::Tile: FollowTile(); break;
    case DocumentChange::Kind::Header: ShowHeader(); break;
    case DocumentChange::Kind::Selection: grid_->ShowSelection(); break;
    }
    controls_.Canvas->update();
    if (change.kind != DocumentChange::Kind::Selection)
        emit patternChanged();
}

void FreeFigureTab::FollowTile() {
    canvas_->FollowTile();
    background_->FollowTile();
    // The row, list and picture actions are enabled only while the document has a tile.
    const bool figure = document_.HasTile();
    for (QAction* action : {commands_.AddRowAction, commands_.DeleteRowAction, commands_.SaveListAction,
                            commands_.OpenPictureAction})
        action->setEnabled(figure);
}

void FreeFigureTab::ShowHeader() {
    showingHeader_ = true;
    const FigureHeader header = document_.Header();
    // The name is set only when it differs, so text that came from typing keeps its caret.
    // Otherwise the caret goes to 0, so a long name shows from its start.
    if (controls_.NameEdit->text().toStdString() != header.name) {
        controls_.NameEdit->setText(TextFromFile(header.name));
        controls_.NameEdit->setCursorPosition(0);
    }
    SelectItemByText(*controls_.UnitsBox, QString::fromStdString(header.units));
    SelectItemByText(*controls_.TypeBox, QString::fromStdString(header.type));
    showingHeader_ = false;
}

// The tab filters its own events. Each resize lays the canvas panel out again, and the event still
// goes on to QWidget.
bool FreeFigureTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::Resize)
        canvas_->LayoutPanel();
    return QWidget::eventFilter(watched, event);
}

// --- Keys ----------------------------------------------------------------------

bool FreeFigureTab::TakesCommaRule(const QWidget* receiver) const {
    // The grid view owns both the grid and its cell editor, so it alone decides this.
    return grid_->HoldsGridFocus(receiver);
}

bool FreeFigureTab::IsCoordinateGrid(const QWidget* receiver) const {
    return grid_->IsGrid(receiver);
}

bool FreeFigureTab::IsCanvas(const QWidget* receiver) const {
    return canvas_->IsCanvas(receiver);
}

bool FreeFigureTab::ApplyDrawingKey(QKeyEvent* event) {
    return canvas_->ApplyDrawingKey(event);
}

void FreeFigureTab::FollowShiftRelease(QKeyEvent* event) {
    canvas_->FollowShiftRelease(event);
}

bool FreeFigureTab::StartTypedLength(QKeyEvent* event) {
    return canvas_->StartTypedLength(event);
}

// --- The preview ---------------------------------------------------------------

std::function<OfferedPattern()> FreeFigureTab::PatternJob() {
    return FigurePreviewJob(document_, Accuracy(), previewCache_);
}

OfferedPattern FreeFigureTab::OfferPattern() {
    // OfferPattern builds the job and runs it at once, on the caller's thread.
    return PatternJob()();
}

// --- The figure as a whole -------------------------------------------------------

void FreeFigureTab::MakeRoomForFigure() {
    // Before another figure arrives, an unfinished segment is dropped, the background picture is
    // cleared and the red highlight is turned off.
    canvas_->CancelSegment();
    background_->Clear();
    canvas_->ShowSelected(false);
}

void FreeFigureTab::PutFigureInPlace(const FigureModel& figure, const char* step) {
    MakeRoomForFigure();
    // The replacement goes through Push, so it is a single undo step named by step.
    Push(ReplaceFigureCommand(document_, figure, step));
}

bool FreeFigureTab::NewFigure(double width, double height) {
    // NewFigureCommand gives no command for sizes it refuses. In that case nothing has been
    // cleared yet, so the figure, the picture and the drawing state stay as they were.
    std::optional<FigureCommand> command = NewFigureCommand(document_, width, height);
    if (!command)
        return false;
    MakeRoomForFigure();
    Push(std::move(*command));
    // The new tile is fitted into the canvas only after the push has changed the document.
    canvas_->FitNewTile();
    emit newDocument();
    return true;
}

void FreeFigureTab::NewFigure() {
    // No new figure can be started while a segment is being drawn.
    if (tool_.Drawing())
        return;
    // A cancelled or refused size leaves the figure and its commands as they were.
    FigureSizeDialog* dialog = dialogs_.NewFigureDialog;
    if (context_.platform().ExecModal(*dialog) != QDialog::Accepted)
        return;
    // ReadTileSide yields no value for unreadable text. An unreadable side, or sizes that
    // NewFigure refuses, both show the same wrong-value error box.
    const auto height = ReadTileSide(dialog->HeightEdit->text().toStdString());
    const auto width = ReadTileSide(dialog->WidthEdit->text().toStdString());
    if (!height || !width || !NewFigure(*width, *height))
        context_.platform().ShowErrorBox(CoreText(kWrongValueInput), tr("Error"), context_.window());
}

void FreeFigureTab::RestoreFigure(const FigureModel& figure, int accuracy) {
    PutFigureInPlace(figure, "Restore");
    // Clearing after the push drops the restore step too, so the history starts empty with the
    // restored figure.
    undoStack_->clear();
    // The accuracy index is set last. If it changes the text, the box's currentTextChanged signal
    // emits patternChanged.
    controls_.AccuracyBox->setCurrentIndex(accuracy);
}

void FreeFigureTab::LoadImportedFigure(const FigureModel& imported) {
    // An imported drawing is one step to undo, as an opened list, and a new
    // document named as the import names it; the figure's type stays.
    FigureModel figure = imported;
    figure.type = document_.Model().type;
    PutFigureInPlace(figure, "Import drawing");
    canvas_->FitNewTile();
    emit newDocument();
}

void FreeFigureTab::Undo() {
    // A segment being drawn is the step in progress: undo drops it first.
    if (canvas_->CancelSegment())
        return;
    // The highlight goes off before the stack moves, so the row that was red does not stay red.
    canvas_->ShowSelected(false);
    undoStack_->undo();
}

void FreeFigureTab::Redo() {
    // Redo follows the same rule as Undo: a segment being drawn is dropped and nothing else
    // happens.
    if (canvas_->CancelSegment())
        return;
    canvas_->ShowSelected(false);
    undoStack_->redo();
}

// --- Commands ----------------------------------------------------------------

void FreeFigureTab::AddRow() {
    Push(AddRowCommand(document_));
}

void FreeFigureTab::DeleteRow() {
    Push(RemoveRowCommand(document_));
}

void FreeFigureTab::PasteBlock(const QString& text) {
    grid_->PasteBlock(text);
}

void FreeFigureTab::SaveList() {
    listFile_.Save();
}

void FreeFigureTab::OpenList() {
    listFile_.Open();
}

void FreeFigureTab::CreateHatch() {
    writer_.CreateHatch();
}

void FreeFigureTab::SaveIntoLibrary() {
    writer_.SaveIntoLibrary();
}

void FreeFigureTab::FitCanvas() {
    canvas_->FitCanvas();
}

void FreeFigureTab::ShowHelp() {
    OpenShippedPage(context_.platform(), QString::fromLatin1(kFigureHelpPage), context_.window());
}

// --- The background picture -------------------------------------------------------

const PictureLimits& FreeFigureTab::PictureReading() const {
    return background_->Reading();
}

void FreeFigureTab::SetPictureReading(const PictureLimits& limits) {
    background_->SetReading(limits);
}

// Whether a picture is shown, and its path, both come from the background part.
bool FreeFigureTab::HasBackgroundPicture() const {
    return background_->Shown();
}

const QString& FreeFigureTab::BackgroundPicturePath() const {
    return background_->Path();
}

bool FreeFigureTab::OpenPictureFile(const QString& path) {
    return background_->OpenFile(path);
}

void FreeFigureTab::OpenPicture() {
    // This needs UseDialogs to have set OpenPictureDialog.
    background_->Open(*dialogs_.OpenPictureDialog);
}

void FreeFigureTab::ClearPicture() {
    background_->Clear();
}

}  // namespace quiltmark
