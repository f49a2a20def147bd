#pragma once

// The "Free figurepattern" tab: the drawing panel with the background picture
// and the figure canvas, the coordinate grid (FiguurGrid), the drawing
// options, the header fields and the writer. The figure itself is a core
// document; every edit is a command on it, pushed onto the tab's undo stack.
// The tab holds the document and hands its controls to the parts that work
// them: the grid view (coordinate_grid_view.h), the canvas controller
// (figure_canvas_controller.h), the background picture
// (figure_background.h), the list file (figure_list_file.h), the writers
// (figure_hatch_writer.h) and the drawing import and export
// (figure_drawing_commands.h). Outside the tab its controls are found by
// their object names.

#include <QWidget>
#include <functional>
#include <memory>

#include "app/figure/figure_hatch_writer.h"
#include "app/figure/figure_list_file.h"
#include "app/figure/figure_tab_controls.h"
#include "app/preview/pattern_source.h"
#include "core/figure/draw_tool.h"
#include "core/figure/figure_conversion_cache.h"
#include "core/figure/figure_document.h"
#include "core/figure/figure_model.h"
#include "gui/background_picture.h"

class QAction;
class QKeyEvent;
class QUndoStack;

namespace quiltmark {

class CoordinateGridView;
class ErrorListDialog;
class FigureBackground;
class FigureCanvasController;
class FigureDrawingCommands;
class FigureSizeDialog;
class FileDialog;
class LengthEntryDialog;
class TabContext;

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

    // The window's dialogs, once it has made them.
    void UseDialogs(const FigureDialogs& dialogs);
    void SetTexts();
    // The drawing modes as the window sets them when it is created.
    void ResetEditorFlags();

    // The figure document the grid and the canvas show.
    const FigureDocument& Document() const { return document_; }
    const DrawTool& Tool() const { return tool_; }
    // A segment's first point is placed and its end is awaited.
    bool Drawing() const { return tool_.Drawing(); }
    // The figure as the core holds it: tile, header texts and the grid's rows.
    FigureModel Figure() const { return document_.Model(); }
    // The accuracy level chosen: the item shown, -1 when the text is no item.
    int Accuracy() const { return writer_.Accuracy(); }

    // A new figure of width by height drawing units; false when refused.
    bool NewFigure(double width, double height);
    // Puts an imported figure (tile, units, rows) in place of this one, as
    // one step to undo; name and type stay.
    void LoadImportedFigure(const FigureModel& figure);
    // Puts a figure back as the program had it (the journal): the same steps
    // as opening a coordinate list, the accuracy item, and a fresh history.
    void RestoreFigure(const FigureModel& figure, int accuracy);

    // How background pictures are read: the decoder program and its limits.
    const PictureLimits& PictureReading() const;
    void SetPictureReading(const PictureLimits& limits);
    // A background picture is shown.
    bool HasBackgroundPicture() const;
    // The shown background picture's file; empty when none is shown.
    const QString& BackgroundPicturePath() const;
    // Shows the picture of `path` behind the figure. A picture that does not
    // open is reported and leaves the shown picture and the clear command as
    // they were. True when it is shown.
    bool OpenPictureFile(const QString& path);

    // Where a key goes: true when a "," typed into `receiver` enters a "."
    // (the grid and its cell editor); the grid itself; the canvas.
    bool TakesCommaRule(const QWidget* receiver) const;
    bool IsCoordinateGrid(const QWidget* receiver) const;
    bool IsCanvas(const QWidget* receiver) const;
    // The window's key preview: every key pressed and released anywhere in
    // the window, and every typed character after the comma rule. Shift
    // locks the band to an axis, Esc drops a segment being drawn, a digit
    // typed while drawing opens the length box. True when the key was used
    // here and goes no further.
    bool ApplyDrawingKey(QKeyEvent* event);
    void FollowShiftRelease(QKeyEvent* event);
    bool StartTypedLength(QKeyEvent* event);

    // Undo and redo of the figure's edits: grid edits, drawn segments, a new
    // figure, an opened list. A segment being drawn is cancelled first.
    void Undo();
    void Redo();
    QUndoStack& UndoStack() { return *undoStack_; }

    // The preview's picture: the figure converted at the chosen accuracy,
    // the drawn segments over it and the seam list (figure_preview_offer.h).
    OfferedPattern OfferPattern() override;
    std::function<OfferedPattern()> PatternJob() override;
    bool DrawingInProgress() const override { return Drawing(); }
    // Rows converted for the preview so far.
    std::size_t FigureConversionsRun() const { return previewCache_->ConversionsRun(); }

    // The tab's commands.
    void NewFigure();
    void AddRow();
    void DeleteRow();
    // Pastes a block copied from a spreadsheet from the grid's current cell on.
    void PasteBlock(const QString& text);
    void SaveList();
    void OpenList();
    void OpenPicture();
    void ClearPicture();
    void ShowHelp();
    void CreateHatch();
    // "Save into library...": the pattern Create Hatch would write.
    void SaveIntoLibrary();
    // The canvas shows the whole tile with a margin (Home).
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
    // Runs a command on the document as one undo step.
    void Push(FigureCommand command);
    // Another figure comes: a segment being drawn, the background picture
    // and the red selection go.
    void MakeRoomForFigure();
    // Puts `figure` in place of the document's as one undo step named `step`.
    void PutFigureInPlace(const FigureModel& figure, const char* step);
    // The views follow the document.
    void FollowDocument(const DocumentChange& change);
    void FollowTile();
    void ShowHeader();

    const TabContext& context_;
    FigureCommands commands_;
    FigureDialogs dialogs_;
    FigureTabControls controls_;
    FigureDocument document_;
    DrawTool tool_;
    FigureHatchWriter writer_;
    FigureListFile listFile_;
    QUndoStack* undoStack_ = nullptr;
    CoordinateGridView* grid_ = nullptr;
    FigureCanvasController* canvas_ = nullptr;
    FigureBackground* background_ = nullptr;
    FigureDrawingCommands* drawings_ = nullptr;  // "Import drawing…", "Export drawing…"
    std::shared_ptr<FigureConversionCache> previewCache_ = std::make_shared<FigureConversionCache>();
    bool showingHeader_ = false;  // the header fields are being brought in line with the document
};

}  // namespace quiltmark
