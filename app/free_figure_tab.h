#pragma once

// The "Free figurepattern" tab: the drawing panel with the background picture
// and the figure canvas, the coordinate grid (FiguurGrid), the drawing
// options, the header fields and the writer.

#include <QWidget>

#include "app/figure_editor_state.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace quiltmark {

class StringGrid;
class TMainForm;

class FreeFigureTab : public QWidget {
    Q_OBJECT
public:
    explicit FreeFigureTab(TMainForm& form);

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
    TMainForm& form_;
};

}  // namespace quiltmark
