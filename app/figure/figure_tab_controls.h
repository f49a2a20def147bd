#pragma once

// The figure tab's controls. The tab makes them (figure_tab_layout.cpp:
// where each lies, how it grows with the window, its texts) and hands them
// to the parts that work them: the grid view, the canvas controller, the
// background picture and the writer. Outside the tab they are found by
// their object names.

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace quiltmark {

class DrawTool;
class FigureCanvasWidget;
class FigureDocument;
class StringGrid;
class TabContext;
struct FigureCommands;

// The canvas's share of the width a larger window adds; the grid has the rest.
inline constexpr double kCanvasShare = 0.6;

struct FigureTabControls {
    QPushButton* NewButton = nullptr;
    QToolButton* OpenPictureButton = nullptr;
    QToolButton* ClearPictureButton = nullptr;
    QLabel* PositionReadout = nullptr;
    QToolButton* AddRowButton = nullptr;
    QToolButton* DeleteRowButton = nullptr;
    QToolButton* SaveListButton = nullptr;
    QToolButton* OpenListButton = nullptr;
    QToolButton* HelpButton = nullptr;
    QFrame* DrawingPanel = nullptr;
    QLabel* PictureLabel = nullptr;
    FigureCanvasWidget* Canvas = nullptr;
    // Columns: 0 "Nr.", 1 "X start", 2 "Y start", 3 "X end", 4 "Y end";
    // data rows 1..n (see StringGrid).
    StringGrid* CoordinateGrid = nullptr;
    QCheckBox* SnapBox = nullptr;
    QCheckBox* ThickLinesBox = nullptr;
    QToolButton* SelectModeButton = nullptr;
    QToolButton* DrawModeButton = nullptr;
    QPushButton* RedrawButton = nullptr;
    QComboBox* TypeBox = nullptr;
    QComboBox* UnitsBox = nullptr;
    QLabel* NameLabel = nullptr;
    QLineEdit* NameEdit = nullptr;
    QLabel* AccuracyLabel = nullptr;
    QComboBox* AccuracyBox = nullptr;
    QPushButton* CreateHatchButton = nullptr;
    QPushButton* SaveIntoLibraryButton = nullptr;
    // Opens the preview of the pattern (F5).
    QPushButton* PreviewButton = nullptr;
    // The canvas's view: back to the whole tile with a margin (Home).
    QToolButton* FitCanvasButton = nullptr;
    // The figure in the eight neighbouring tiles, faint.
    QCheckBox* ShowRepeatBox = nullptr;
    // The length and angle of the segment being drawn.
    QLabel* LengthReadout = nullptr;
    QComboBox* WriteForBox = nullptr;  // "Write for": any reader or AutoCAD, remembered
    QLabel* WriteForLabel = nullptr;
};

// Makes the controls on `tab`, the tool buttons showing `commands`, the
// canvas painting `document` as `tool` draws on it; a larger window moves
// and grows them.
FigureTabControls MakeFigureTabControls(QWidget& tab, const FigureCommands& commands, const FigureDocument& document,
                                        const DrawTool& tool, const TabContext& context);
// The controls' texts in the window's language and the start values.
void SetFigureTabTexts(const FigureTabControls& controls);

}  // namespace quiltmark
