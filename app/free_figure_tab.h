#pragma once

// The "Free figurepattern" tab: the drawing panel with the background picture
// and the figure canvas, the coordinate grid (FiguurGrid), the drawing
// options, the header fields and the writer.

#include <QWidget>

#include "app/figure_editor_state.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace quiltmark {

class StringGrid;
class TabContext;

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
    QLabel* HatchImage;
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

    FigureEditorState State;

    void SetTexts();
    // The editor's flags as the window sets them when it is created.
    void ResetEditorFlags();

    // True when a "," typed into `receiver` enters a "." (the grid and its
    // cell editor).
    bool TakesCommaRule(const QWidget* receiver) const;

    void NieuwFiguurClick();
    void AddfiguurLijnExecute();
    void DeleteFiguurLijnActionExecute();
    void SafeVrijFiguurlistExecute();
    void OpenVrijfiguurListExecute();
    void OpenPictureActionExecute();
    void DeleteBackGroundImageActionExecute();
    void HelpVrijeFiguurActionExecute();
    void ButtonCreateHatchClick();
    void RefreschButtonClick();
    void DikkePenClick();
    void CheckBoxSnapClick();
    void SpeedButtonSelectieModeClick();
    void SpeedButtonTekenmodeClick();

private:
    const TabContext& context_;
    FigureCommands commands_;
};

}  // namespace quiltmark
