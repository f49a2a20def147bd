#pragma once

// The "Free figurepattern" tab: the drawing panel with the background picture
// and the figure canvas, the coordinate grid (FiguurGrid), the drawing
// options, the header fields and the writer. The editing itself is the core's
// FigureEditor; this tab turns the controls' events into its calls, shows its
// answers and runs the dialogs and files around it.

#include <QWidget>
#include <cstdint>
#include <memory>

#include "app/figure_canvas.h"
#include "app/string_figure_grid.h"
#include "core/figure/figure_editor.h"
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

namespace quiltmark {

class FileDialog;
class GridHistory;
class StringGrid;
class TabContext;
class TErrorForm;
class TInputRubberForm;
class TNewVrijHatch;

// The window's commands that the figure tab shows on its tool buttons and
// runs; the window owns them (they share its command list).
struct FigureCommands {
    QAction* AddfiguurLijn = nullptr;
    QAction* DeleteFiguurLijnAction = nullptr;
    QAction* SafeVrijFiguurlist = nullptr;
    QAction* OpenVrijfiguurList = nullptr;
    QAction* OpenPictureAction = nullptr;
    QAction* DeleteBackGroundImageAction = nullptr;
    QAction* HelpVrijeFiguurAction = nullptr;
};

// The window's dialogs that the figure tab uses.
struct FigureDialogs {
    TNewVrijHatch* NewVrijHatch = nullptr;
    TErrorForm* ErrorForm = nullptr;
    TInputRubberForm* InputRubberForm = nullptr;
    FileDialog* SaveDialogVrijFiguur = nullptr;
    FileDialog* OpenDialogVrijFiguur = nullptr;
    FileDialog* OpenPictureDialog = nullptr;
};

class FreeFigureTab : public QWidget {
    Q_OBJECT
public:
    FreeFigureTab(const TabContext& context, const FigureCommands& commands);

    QPushButton* NieuwFiguur;
    QToolButton* SpeedbuttonLoadImage;
    QToolButton* SpeedButton1DeleteBackgroundImage;
    QLabel* XYPos;
    QToolButton* AddFiguurLijnSpeedButton;
    QToolButton* DeleteFiguurLijnSpeedButton;
    QToolButton* SpeedButtonSaveCoordinaten;
    QToolButton* SpeedButtonOpenCoordinaten;
    QToolButton* HelpVrijeFiguurSpeedButton;
    QFrame* DP;
    QLabel* BackGroundImage;
    FigureCanvasWidget* HatchImage;
    // Columns: 0 "Nr.", 1 "X start", 2 "Y start", 3 "X end", 4 "Y end";
    // data rows 1..n (see StringGrid).
    StringGrid* FiguurGrid;
    QCheckBox* CheckBoxSnap;
    QCheckBox* DikkePen;
    QToolButton* SpeedButtonSelectieMode;
    QToolButton* SpeedButtonTekenmode;
    QPushButton* RefreschButton;
    QComboBox* VrijeFiguurType;
    QComboBox* VrijeFiguurUnits;
    QLabel* LabelHatchName;
    QLineEdit* NaamEditVrij;
    QLabel* LabelNauwkeurigheid;
    QComboBox* ComboBoxNaukeurigheid;
    QPushButton* ButtonCreateHatch;
    QPushButton* SaveIntoLibraryButton;
    // Opens the preview of the pattern (F5).
    QPushButton* PreviewButton;

    FigureEditorState& State;

    // How background pictures are read: the decoder program and its limits.
    const PictureLimits& PictureReading() const { return pictureLimits_; }
    void SetPictureReading(const PictureLimits& limits) { pictureLimits_ = limits; }
    // A background picture is shown.
    bool HasBackgroundPicture() const;

    // The window's dialogs, once it has made them.
    void UseDialogs(const FigureDialogs& dialogs) { dialogs_ = dialogs; }

    void SetTexts();
    // The editor's flags as the window sets them when it is created.
    void ResetEditorFlags();

    // True when a "," typed into `receiver` enters a "." (the grid and its
    // cell editor).
    bool TakesCommaRule(const QWidget* receiver) const;

    // The window's key preview: every key down and up anywhere in the window,
    // and every typed character after the comma rule. True when the key was
    // used here and goes no further.
    bool FormKeyDown(QKeyEvent* event);
    void FormKeyUp(QKeyEvent* event);
    bool FormKeyPress(QKeyEvent* event);

    // Undo and redo of the figure's edits: grid edits, drawn segments, a new
    // figure, an opened list. A segment being drawn is cancelled first.
    void Undo();
    void Redo();
    GridHistory& History() { return *history_; }

    // A new figure of width by height drawing units; false when refused.
    bool NewFigure(std::int32_t width, std::int32_t height);

    // The figure as the core holds it: tile, header texts and the grid's rows.
    FigureModel Figure() const;
    // The accuracy level chosen: the item shown, -1 when the text is no item.
    int Accuracy() const;

    void NieuwFiguurClick();
    void AddfiguurLijnExecute();
    void DeleteFiguurLijnActionExecute();
    void SafeVrijFiguurlistExecute();
    void OpenVrijfiguurListExecute();
    void OpenPictureActionExecute();
    void DeleteBackGroundImageActionExecute();
    void HelpVrijeFiguurActionExecute();
    void ButtonCreateHatchClick();
    // "Save into library...": the pattern Create Hatch would write.
    void SaveIntoLibraryClick();
    void RefreschButtonClick();
    void DikkePenClick();
    void CheckBoxSnapClick();
    void SpeedButtonSelectieModeClick();
    void SpeedButtonTekenmodeClick();
    void FiguurGridKeyDown();
    void FiguurGridSelectCell(int column, int row);
    void FiguurGridClick();
    void HatchImageMouseMove(int x, int y);
    void HatchImageClick();

signals:
    // The grid, the tile, a header field or the accuracy changed: the
    // pattern is another one now.
    void patternChanged();

private:
    bool IsActivePage() const;
    void SetFigureCommandsEnabled(bool on);
    void ShowCanvasCursor();
    void RunTypedLength(const QString& digit);
    void RemoveBackgroundPicture();
    // Puts a tile back (undo): canvas, panel and commands as for that tile.
    void RestoreTile(std::int32_t width, std::int32_t height);
    void ShowPanelForCanvas();

    const TabContext& context_;
    FigureCommands commands_;
    FigureDialogs dialogs_;
    FigureEditor editor_;
    std::unique_ptr<StringFigureGrid> grid_;  // over FiguurGrid
    PictureLimits pictureLimits_;
    GridHistory* history_ = nullptr;
};

}  // namespace quiltmark
