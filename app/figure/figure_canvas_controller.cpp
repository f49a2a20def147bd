/*
 * Connects the canvas widget and the tab's controls to the drawing tool and the document, and
 * keeps the read-outs, cursor and panel in step. Moves and clicks pass through context_.RunGuarded
 * to TrackMouse and PlacePointOrSelect; zoom, pan and fit change tool_.View() and then FollowView
 * updates the read-out and repaints. A tile change goes through FollowTile, which updates the tool
 * before the canvas and panel read its view. The key methods are called with key events from
 * outside; a typed character may start a length entry in the modal box set through UseLengthEntry.
 */
#include "app/figure/figure_canvas_controller.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <cmath>

#include "app/figure/figure_canvas.h"
#include "app/figure/figure_tab_controls.h"
#include "app/figure/length_entry_dialog.h"
#include "app/window/platform.h"
#include "app/window/string_grid.h"
#include "app/window/tab_context.h"
#include "app/window/key_commands.h"
#include "core/figure/draw_tool.h"
#include "core/figure/figure_document.h"
#include "gui/core_texts.h"
#include "gui/cursors.h"

namespace quiltmark {

namespace {

// The shift key as a key event leaves it: held when the event says so, also
// for the press of shift itself, and no longer at its release.
bool ShiftHeld(const QKeyEvent* event, bool press) {
    // For the axis-lock key's own event the press or release decides, since the modifiers on that
    // event need not show the change yet.
    if (event->key() == held_keys::kAxisLock)
        return press;
    return event->modifiers() & Qt::ShiftModifier;
}

}  // namespace

FigureCanvasController::FigureCanvasController(const FigureTabControls& controls, FigureDocument& document,
                                               DrawTool& tool, const TabContext& context, QWidget& tab)
    : QObject(&tab), controls_(controls), document_(document), tool_(tool), context_(context), tab_(tab) {
    FigureCanvasWidget* canvas = controls_.Canvas;
    // Each move goes through RunGuarded before the tool sees it.
    connect(canvas, &FigureCanvasWidget::mouseMoved, this,
            [this](int x, int y) { context_.RunGuarded([this, x, y] { TrackMouse(x, y); }); });
    // The click is tracked first so the tool's mouse pixel is the click point when the point is
    // placed or a row picked.
    connect(canvas, &FigureCanvasWidget::clicked, this, [this](int x, int y) {
        context_.RunGuarded([this, x, y] {
            TrackMouse(x, y);
            PlacePointOrSelect();
        });
    });
    // Wheel and drag are connected directly, not through context_.Connect.
    connect(canvas, &FigureCanvasWidget::wheelTurned, this, &FigureCanvasController::ZoomCanvas);
    connect(canvas, &FigureCanvasWidget::dragged, this, &FigureCanvasController::PanCanvas);
    connect(controls_.FitCanvasButton, &QToolButton::clicked, this, &FigureCanvasController::FitCanvas);
    connect(controls_.ShowRepeatBox, &QCheckBox::toggled, canvas, &FigureCanvasWidget::SetShowRepeat);
    // The Refresh button paints the canvas again, and so does Enter in the
    // grid (the committed cell's row was cut back to the tile then).
    context_.Connect(controls_.RedrawButton, &QAbstractButton::clicked, this, &FigureCanvasController::Redraw);
    context_.Connect(controls_.CoordinateGrid, &StringGrid::enterPressed, this, &FigureCanvasController::Redraw);
    context_.Connect(controls_.ThickLinesBox, &QAbstractButton::clicked, this,
                     &FigureCanvasController::ShowThickLines);
    context_.Connect(controls_.SnapBox, &QAbstractButton::clicked, this, &FigureCanvasController::ApplySnap);
    context_.Connect(controls_.SelectModeButton, &QAbstractButton::clicked, this,
                     &FigureCanvasController::ChooseSelectMode);
    context_.Connect(controls_.DrawModeButton, &QAbstractButton::clicked, this,
                     &FigureCanvasController::ChooseDrawMode);
}

void FigureCanvasController::ResetModes() {
    tool_.SetSelectionMode(false);
    tool_.SetSnap(true);
}

bool FigureCanvasController::IsCanvas(const QWidget* receiver) const {
    return receiver == controls_.Canvas;
}

bool FigureCanvasController::TabShown() const {
    const auto* pages = qobject_cast<const QStackedWidget*>(tab_.parentWidget());
    // Inside a QStackedWidget the tab counts as shown only while it is the current page; elsewhere
    // its visibility decides.
    return pages ? pages->currentWidget() == &tab_ : tab_.isVisible();
}

void FigureCanvasController::ShowCursor() {
    if (tool_.SelectionMode())
        controls_.Canvas->setCursor(Qt::ArrowCursor);
    else
        controls_.Canvas->setCursor(MakeCursor(tool_.SnapOn() ? CanvasCursor::Draw : CanvasCursor::Cross));
}

// The tool must follow first: the canvas and LayoutPanel read the new canvas size from its
// viewport. Without a tile the canvas and Refresh are disabled.
void FigureCanvasController::FollowTile() {
    tool_.FollowTile();
    controls_.Canvas->FollowTile();
    LayoutPanel();
    const bool figure = document_.HasTile();
    controls_.Canvas->setEnabled(figure);
    controls_.RedrawButton->setEnabled(figure);
    ShowReadout();
}

void FigureCanvasController::LayoutPanel() {
    // The written panel fits the tile's canvas; a larger window adds its share.
    const QSize extra = context_.WindowGrowth().expandedTo(QSize(0, 0));
    const CanvasView& view = tool_.Viewport();
    const QSize canvas = document_.HasTile() ? QSize(view.canvasWidth(), view.canvasHeight()) : QSize(300, 300);
    QFrame* panel = controls_.DrawingPanel;
    // Width gains kCanvasShare of the growth, height all of it; the 2 pixels give the canvas a
    // one-pixel border inside the panel.
    panel->resize(canvas.width() + 2 + static_cast<int>(std::lround(kCanvasShare * extra.width())),
                  canvas.height() + 2 + extra.height());
    controls_.Canvas->resize(panel->width() - 2, panel->height() - 2);
}

void FigureCanvasController::FollowView() {
    tool_.FollowView();
    ShowReadout();
    controls_.Canvas->update();
}

void FigureCanvasController::ZoomCanvas(QPoint at, int wheelDelta) {
    // A zero delta, such as a purely horizontal wheel turn, is ignored.
    if (!document_.HasTile() || wheelDelta == 0)
        return;
    tool_.View().ZoomAbout(IntPixel{at.x(), at.y()}, CanvasView::WheelZoomFactor(wheelDelta));
    FollowView();
}

void FigureCanvasController::PanCanvas(int dx, int dy) {
    if (!document_.HasTile())
        return;
    tool_.View().Pan(dx, dy);
    FollowView();
}

void FigureCanvasController::FitCanvas() {
    if (!document_.HasTile())
        return;
    tool_.View().Fit(controls_.Canvas->width(), controls_.Canvas->height(), 0.1);
    FollowView();
}

void FigureCanvasController::FitNewTile() {
    // At the start size the start view shows the whole tile as it is; a
    // larger window has a larger canvas, which the tile is fitted to.
    const QSize growth = context_.WindowGrowth();
    // Only a window grown in either direction refits; at the start size the start view stays.
    if (growth.width() > 0 || growth.height() > 0)
        FitCanvas();
}

void FigureCanvasController::ShowReadout() {
    controls_.PositionReadout->setText(QString::fromStdString(tool_.Readout()));
    controls_.LengthReadout->setText(CoreMessage(tool_.LengthReadout()));
}

void FigureCanvasController::ShowSelected(bool on) {
    controls_.Canvas->SetHighlight(on);
}

bool FigureCanvasController::CancelSegment() {
    // Repaints only when the tool really had a segment to drop.
    if (!tool_.Cancel())
        return false;
    controls_.Canvas->update();
    return true;
}

void FigureCanvasController::TrackMouse(int x, int y) {
    tool_.TrackMouse(IntPixel{x, y});
    ShowReadout();
    controls_.Canvas->update();
}

void FigureCanvasController::PlacePointOrSelect() {
    // Where the mouse is: the axis lock and snapping act on it in the tool.
    const IntPixel at = tool_.MousePixel();
    // Read before the call: drawing before and not after means the click finished a segment, so
    // the highlight goes off.
    const bool drawing = tool_.Drawing();
    const int row = tool_.PlacePointOrSelect(at);
    // A result of 1 or more is a row picked in select mode; it becomes the document's selection
    // and is drawn red.
    if (row >= 1) {
        document_.Select(row);
        controls_.Canvas->SetHighlight(true);
    } else if (drawing && !tool_.Drawing()) {
        controls_.Canvas->SetHighlight(false);  // a segment was drawn
    }
    ShowReadout();
    controls_.Canvas->update();
}

void FigureCanvasController::Redraw() {
    controls_.Canvas->update();
}

void FigureCanvasController::ShowThickLines() {
    controls_.Canvas->SetPenWidth(controls_.ThickLinesBox->isChecked() ? 3 : 1);
}

void FigureCanvasController::ApplySnap() {
    tool_.SetSnap(controls_.SnapBox->isChecked());
    ShowCursor();
}

void FigureCanvasController::ChooseSelectMode() {
    tool_.SetSelectionMode(true);
    ShowCursor();
    controls_.Canvas->update();
}

void FigureCanvasController::ChooseDrawMode() {
    tool_.SetSelectionMode(false);
    ShowCursor();
}

bool FigureCanvasController::ApplyDrawingKey(QKeyEvent* event) {
    bool used = false;
    context_.RunGuarded([&] {
        // Shift comes from the press rule in ShiftHeld, cancel from comparing with kCancelSegment;
        // the canvas repaints only when the tool used the key.
        used = tool_.ApplyKey(ShiftHeld(event, true), event->key() == held_keys::kCancelSegment, TabShown());
    });
    if (used)
        controls_.Canvas->update();
    return used;
}

void FigureCanvasController::FollowShiftRelease(QKeyEvent* event) {
    // The release rule: the axis-lock key's own release counts as no longer held.
    tool_.SetShiftHeld(ShiftHeld(event, false));
}

bool FigureCanvasController::StartTypedLength(QKeyEvent* event) {
    const QString text = event->text();
    // Only one character with a code up to 127 can start an entry; Shift alone, with empty text,
    // returns false. The tool decides whether that character begins a length.
    if (text.size() != 1 || text.at(0).unicode() > 127)
        return false;
    if (!tool_.BeginTypedLength(static_cast<char>(text.at(0).unicode())))
        return false;
    context_.RunGuarded([this, text] { RunTypedLength(text); });
    return true;
}

void FigureCanvasController::RunTypedLength(const QString& digit) {
    // lengthEntry_ must have been given by UseLengthEntry before any typed length; it is used
    // without a check.
    LengthEntryDialog* box = lengthEntry_;
    box->LengthEdit->clear();
    // The box is seeded with the typed character so it is not lost when the box takes the
    // keyboard.
    box->LengthEdit->setText(digit);
    const IntPixel cursor = tool_.CursorPixel();
    // Placed relative to the window: window at (50, 40) and cursor at (200, 100) put the 122 by 22
    // box at (260, 260).
    const QPoint corner = tab_.window()->pos() + QPoint(cursor.x + 10, cursor.y + 120);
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
    // Finished means a segment was completed, so the highlight goes off as after a click; the
    // warning for a bad number comes after the repaint.
    if (outcome == DrawTool::TypedLength::Finished)
        controls_.Canvas->SetHighlight(false);
    controls_.Canvas->update();
    if (outcome == DrawTool::TypedLength::NotANumber)
        context_.platform().ShowWarningBox(CoreText(DrawTool::kNoValidNumber), QString(), context_.window());
}

}  // namespace quiltmark
