#pragma once

// The "Free figurepattern" tab: the drawing panel with the background picture
// and the figure canvas, the coordinate grid (CoordinateGrid), the drawing
// options, the header fields and the writer. The figure itself is a core
// document; every edit is a command on it, pushed onto the tab's undo stack.
// The grid and the canvas are views of the document: after any command they
// show exactly what it holds. The drawing tool turns the canvas's mouse and
// key events into commands.

#include <QWidget>
#include <cstdint>
#include <memory>

#include "app/figure/figure_canvas.h"
#include "app/preview/pattern_source.h"
#include "core/figure/figure_conversion_cache.h"
#include "core/figure/draw_tool.h"
#include "core/figure/figure_document.h"
#include "core/figure/figure_model.h"
#include "gui/background_picture.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QUndoStack;

namespace quiltmark {

class FigureDrawingCommands;
class FileDialog;
class StringGrid;
class TabContext;
class ErrorListDialog;
class LengthEntryDialog;
class FigureSizeDialog;

// The window's commands that the figure tab shows on its tool buttons and
// runs; the window owns them (they share its command list).
struct FigureCommands {
    QAction* AddRowAction = nullptr;
    QAction* DeleteRowAction = nullptr;
    QAction* SaveListAction = nullptr;
    QAction* OpenListAction = nullptr;
    QAction* OpenPictureAction = nullptr;
    QAction* ClearPictureAction = nullptr;
    QAction* FigureHelpAction = nullptr;
};

// The window's dialogs that the figure tab uses.
struct FigureDialogs {
    FigureSizeDialog* NewFigureDialog = nullptr;
    ErrorListDialog* ErrorList = nullptr;
    LengthEntryDialog* LengthEntry = nullptr;
    FileDialog* SaveListDialog = nullptr;
    FileDialog* OpenListDialog = nullptr;
    FileDialog* OpenPictureDialog = nullptr;
};

class FreeFigureTab : public QWidget, public PatternSource {
    Q_OBJECT
public:
    FreeFigureTab(const TabContext& context, const FigureCommands& commands);

    QPushButton* NewButton;
    QToolButton* OpenPictureButton;
    QToolButton* ClearPictureButton;
    QLabel* PositionReadout;
    QToolButton* AddRowButton;
    QToolButton* DeleteRowButton;
    QToolButton* SaveListButton;
    QToolButton* OpenListButton;
    QToolButton* HelpButton;
    QFrame* DrawingPanel;
    QLabel* PictureLabel;
    FigureCanvasWidget* Canvas;
    // Columns: 0 "Nr.", 1 "X start", 2 "Y start", 3 "X end", 4 "Y end";
    // data rows 1..n (see StringGrid).
    StringGrid* CoordinateGrid;
    QCheckBox* SnapBox;
    QCheckBox* ThickLinesBox;
    QToolButton* SelectModeButton;
    QToolButton* DrawModeButton;
    QPushButton* RedrawButton;
    QComboBox* TypeBox;
    QComboBox* UnitsBox;
    QLabel* NameLabel;
    QLineEdit* NameEdit;
    QLabel* AccuracyLabel;
    QComboBox* AccuracyBox;
    QPushButton* CreateHatchButton;
    QPushButton* SaveIntoLibraryButton;
    // Opens the preview of the pattern (F5).
    QPushButton* PreviewButton;
    // The canvas's view: back to the whole tile with a margin (Home).
    QToolButton* FitCanvasButton;
    // The figure in the eight neighbouring tiles, faint.
    QCheckBox* ShowRepeatBox;
    // The length and angle of the segment being drawn.
    QLabel* LengthReadout;
    QComboBox* WriteForBox;  // "Write for": any reader or AutoCAD, remembered
    QLabel* WriteForLabel = nullptr;

    // How background pictures are read: the decoder program and its limits.
    const PictureLimits& PictureReading() const { return pictureLimits_; }
    void SetPictureReading(const PictureLimits& limits) { pictureLimits_ = limits; }
    // A background picture is shown.
    bool HasBackgroundPicture() const;
    // The shown background picture's file; empty when none is shown.
    const QString& BackgroundPicturePath() const { return picturePath_; }
    // Shows the picture of `path` behind the figure. A picture that does not
    // open is reported and leaves the shown picture and the clear command as
    // they were. True when it is shown.
    bool OpenPictureFile(const QString& path);

    // The window's dialogs, once it has made them.
    void UseDialogs(const FigureDialogs& dialogs) { dialogs_ = dialogs; }

    void SetTexts();
    // The drawing modes as the window sets them when it is created.
    void ResetEditorFlags();

    // The figure document the grid and the canvas show.
    const FigureDocument& Document() const { return document_; }
    const DrawTool& Tool() const { return tool_; }
    // A segment's first point is placed and its end is awaited.
    bool Drawing() const { return tool_.Drawing(); }

    // True when a "," typed into `receiver` enters a "." (the grid and its
    // cell editor).
    bool TakesCommaRule(const QWidget* receiver) const;

    // The window's key preview: every key down and up anywhere in the window,
    // and every typed character after the comma rule. True when the key was
    // used here and goes no further.
    bool FilterKeyDown(QKeyEvent* event);
    void FilterKeyUp(QKeyEvent* event);
    bool FilterText(QKeyEvent* event);

    // Undo and redo of the figure's edits: grid edits, drawn segments, a new
    // figure, an opened list. A segment being drawn is cancelled first.
    void Undo();
    void Redo();
    QUndoStack& UndoStack() { return *undoStack_; }

    // The preview's picture: the figure converted at the chosen accuracy (only
    // the rows that changed are converted again), the tile and the drawn
    // segments over it, and for each row how far its dash ends from the
    // drawn end. Rows with a cell that is no number are left out.
    OfferedPattern OfferPattern() override;
    std::function<OfferedPattern()> PatternJob() override;
    bool DrawingInProgress() const override { return Drawing(); }
    // Rows converted for the preview so far.
    std::size_t FigureConversionsRun() const { return previewCache_->ConversionsRun(); }

    // Pastes a block copied from a spreadsheet from the grid's current cell on.
    void PasteBlock(const QString& text);

    // A new figure of width by height drawing units; false when refused.
    bool NewFigure(double width, double height);

    // The figure as the core holds it: tile, header texts and the grid's rows.
    FigureModel Figure() const;
    // Puts an imported figure (tile, units, rows) in place of this one, as
    // one step to undo; name and type stay.
    void LoadImportedFigure(const FigureModel& figure);
    // The accuracy level chosen: the item shown, -1 when the text is no item.
    int Accuracy() const;
    // Puts a figure back as the program had it (the journal): the same steps
    // as opening a coordinate list, the accuracy item, and a fresh history.
    void RestoreFigure(const FigureModel& figure, int accuracy);

    void NewFigure();
    void AddRow();
    void DeleteRow();
    void SaveList();
    void OpenList();
    void OpenPicture();
    void ClearPicture();
    void ShowHelp();
    void CreateHatch();
    // "Save into library...": the pattern Create Hatch would write.
    void SaveIntoLibrary();
    // Paints the canvas again: the Refresh button, and Enter in the grid
    // (the committed cell's row was cut back to the tile then).
    void Redraw();
    void ShowThickLines();
    void ApplySnap();
    void ChooseSelectMode();
    void ChooseDrawMode();
    void SelectGridRow(int column, int row);
    void HighlightSelection();
    void TrackMouse(int x, int y);
    void PlacePointOrSelect();
    // The canvas's view: the wheel zooms about the mouse, a drag pans, Home fits.
    void ZoomCanvas(QPoint at, int wheelDelta);
    void PanCanvas(int dx, int dy);
    void FitCanvas();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The grid, the tile, a header field or the accuracy changed: the
    // pattern is another one now.
    void patternChanged();
    // A new figure was made or a drawing imported: a new document, no file yet.
    void newDocument();

private:
    // The controls, their places and how they follow a larger window
    // (figure_tab_layout.cpp, with SetTexts).
    void MakeControls();
    bool IsActivePage() const;
    void ShowCanvasCursor();
    void RunTypedLength(const QString& digit);
    void RemoveBackgroundPicture();
    // A new tile (New, an imported drawing) fills a canvas larger than its start view.
    void FitNewTile();
    // Runs a command on the document as one undo step.
    void Push(FigureCommand command);
    // The views follow the document.
    void DocumentChanged(const DocumentChange& change);
    void ShowRows(const DocumentChange& change);
    void ShowRow(int row);
    void ShowSelection();
    void ShowHeader();
    void ShowTile();
    void ShowReadout();
    // The panel and the canvas fill the tab's share of a larger window.
    void LayoutPanel();
    // A cell the user committed in the grid.
    void CellCommitted(int row, int column, const QString& text);

    const TabContext& context_;
    FigureCommands commands_;
    FigureDialogs dialogs_;
    FigureDocument document_;
    DrawTool tool_;
    PictureLimits pictureLimits_;
    QString picturePath_;
    QUndoStack* undoStack_ = nullptr;
    std::shared_ptr<FigureConversionCache> previewCache_ = std::make_shared<FigureConversionCache>();
    bool showing_ = false;  // the views are being brought in line with the document
    FigureDrawingCommands* drawings_ = nullptr;  // "Import drawing…", "Export drawing…"
};

}  // namespace quiltmark
