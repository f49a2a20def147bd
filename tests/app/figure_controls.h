/*
 * Gathers the figure tab's widgets into one struct of typed pointers for the tests. Each pointer
 * is found once, at construction, by its object name among the tab's descendants. A control that
 * is missing, or is not of the expected type, ends the test run at once with a fatal message
 * naming it, instead of leaving a null pointer for a later step. The struct does not own the
 * pointers, which stay valid only while the tab lives.
 */
#pragma once

// The figure tab's controls as the tests reach them: by their object names.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtGlobal>

#include "app/figure/figure_canvas.h"
#include "app/window/string_grid.h"

namespace quiltmark {

// The tests build a fresh one for each check rather than keeping it, so each use searches the tab
// again for all 32 controls.
struct FigureControls {
    // The initialisers run in the order the fields are declared, which this list follows. Because
    // each Find stops the program when its name is absent, a single construction proves that every
    // control exists.
    explicit FigureControls(const QWidget* tab)
        : newButton(Find<QPushButton>(tab, "NieuwFiguur")),
          openPictureButton(Find<QToolButton>(tab, "SpeedbuttonLoadImage")),
          clearPictureButton(Find<QToolButton>(tab, "SpeedButton1DeleteBackgroundImage")),
          positionReadout(Find<QLabel>(tab, "XYPos")),
          addRowButton(Find<QToolButton>(tab, "AddFiguurLijnSpeedButton")),
          deleteRowButton(Find<QToolButton>(tab, "DeleteFiguurLijnSpeedButton")),
          saveListButton(Find<QToolButton>(tab, "SpeedButtonSaveCoordinaten")),
          openListButton(Find<QToolButton>(tab, "SpeedButtonOpenCoordinaten")),
          helpButton(Find<QToolButton>(tab, "HelpVrijeFiguurSpeedButton")),
          drawingPanel(Find<QFrame>(tab, "DP")),
          pictureLabel(Find<QLabel>(tab, "BackGroundImage")),
          canvas(Find<FigureCanvasWidget>(tab, "HatchImage")),
          grid(Find<StringGrid>(tab, "FiguurGrid")),
          snapBox(Find<QCheckBox>(tab, "CheckBoxSnap")),
          thickLinesBox(Find<QCheckBox>(tab, "DikkePen")),
          selectModeButton(Find<QToolButton>(tab, "SpeedButtonSelectieMode")),
          drawModeButton(Find<QToolButton>(tab, "SpeedButtonTekenmode")),
          redrawButton(Find<QPushButton>(tab, "RefreschButton")),
          typeBox(Find<QComboBox>(tab, "VrijeFiguurType")),
          unitsBox(Find<QComboBox>(tab, "VrijeFiguurUnits")),
          nameLabel(Find<QLabel>(tab, "LabelHatchName")),
          nameEdit(Find<QLineEdit>(tab, "NaamEditVrij")),
          accuracyLabel(Find<QLabel>(tab, "LabelNauwkeurigheid")),
          accuracyBox(Find<QComboBox>(tab, "ComboBoxNaukeurigheid")),
          createHatchButton(Find<QPushButton>(tab, "ButtonCreateHatch")),
          saveIntoLibraryButton(Find<QPushButton>(tab, "SaveIntoLibraryFiguurButton")),
          previewButton(Find<QPushButton>(tab, "PreviewFiguurButton")),
          fitCanvasButton(Find<QToolButton>(tab, "FitCanvasButton")),
          showRepeatBox(Find<QCheckBox>(tab, "ShowRepeatBox")),
          lengthReadout(Find<QLabel>(tab, "LengthReadout")),
          writeForBox(Find<QComboBox>(tab, "WriteForBox")),
          writeForLabel(Find<QLabel>(tab, "WriteForBoxLabel")) {}

    QPushButton* newButton;
    QToolButton* openPictureButton;
    QToolButton* clearPictureButton;
    QLabel* positionReadout;
    QToolButton* addRowButton;
    QToolButton* deleteRowButton;
    QToolButton* saveListButton;
    QToolButton* openListButton;
    QToolButton* helpButton;
    QFrame* drawingPanel;
    QLabel* pictureLabel;
    // Found as the canvas's own widget class, so the tests can call its methods and emit its
    // signals directly.
    FigureCanvasWidget* canvas;
    StringGrid* grid;
    QCheckBox* snapBox;
    QCheckBox* thickLinesBox;
    QToolButton* selectModeButton;
    QToolButton* drawModeButton;
    QPushButton* redrawButton;
    QComboBox* typeBox;
    QComboBox* unitsBox;
    QLabel* nameLabel;
    QLineEdit* nameEdit;
    QLabel* accuracyLabel;
    QComboBox* accuracyBox;
    QPushButton* createHatchButton;
    QPushButton* saveIntoLibraryButton;
    QPushButton* previewButton;
    QToolButton* fitCanvasButton;
    QCheckBox* showRepeatBox;
    QLabel* lengthReadout;
    QComboBox* writeForBox;
    QLabel* writeForLabel;

private:
    // A test without the control stops here, not at a null pointer.
    template <typename Widget>
    static Widget* Find(const QWidget* tab, const char* name) {
        // findChild searches all descendants, not only direct children, and returns a match on
        // both name and type. It returns null when no descendant matches.
        auto* widget = tab->findChild<Widget*>(QString::fromLatin1(name));
        // qFatal ends the process, so Find never returns null.
        if (!widget)
            qFatal("The figure tab has no %s", name);
        return widget;
    }
};

}  // namespace quiltmark
