// The figure tab's controls: where each lies, how it grows with the window,
// and its texts in the window's language (in the tab's translation context).
// The tab's behaviour is in free_figure_tab.cpp and the parts it hands them to.

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/figure/figure_canvas.h"
#include "app/figure/figure_tab_controls.h"
#include "app/figure/free_figure_tab.h"
#include "app/window/anchors.h"
#include "app/window/control_factory.h"
#include "app/window/string_grid.h"
#include "app/window/tab_context.h"
#include "app/window/window_appearance.h"
#include "app/window/write_target_box.h"
#include "core/figure/accuracy_levels.h"
#include "core/figure/figure_writer.h"
#include "core/figure/tile_size.h"
#include "gui/core_texts.h"
#include "gui/cursors.h"
#include "gui/icons.h"

namespace quiltmark {

// Every control has the tab or the drawing panel as its Qt parent, which owns it; the returned
// struct only holds pointers. The positions are in pixels for the window at its smallest size, and
// the Anchors made at the end move the controls as the window grows.
FigureTabControls MakeFigureTabControls(QWidget& tab, const FigureCommands& commands, const FigureDocument& document,
                                        const DrawTool& tool, const TabContext& context) {
    FigureTabControls c;
    // Top row: new figure and background picture, grid rows and lists.
    c.NewButton = new QPushButton(&tab);
    c.NewButton->setObjectName(QStringLiteral("NieuwFiguur"));
    c.NewButton->setGeometry(6, 5, 75, 25);
    c.OpenPictureButton = MakeToolButton(&tab, "SpeedbuttonLoadImage", 88, 5, commands.OpenPictureAction);
    c.ClearPictureButton = MakeToolButton(
        &tab, "SpeedButton1DeleteBackgroundImage", 114, 5, commands.ClearPictureAction);

    // The read-out sits under the canvas, where it has room for the longest
    // text ("X:150.000, Y:40.000 L:309.806").
    c.PositionReadout = new QLabel(&tab);
    c.PositionReadout->setObjectName(QStringLiteral("XYPos"));
    c.PositionReadout->setGeometry(6, 345, 222, 21);
    c.PositionReadout->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    c.PositionReadout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The read-out's font is asked for by family name through FamilyOrStandIn, at a pixel size, so
    // it does not follow the dialog font.
    QFont system(FamilyOrStandIn(QStringLiteral("System")));
    system.setPixelSize(12);
    c.PositionReadout->setFont(system);

    c.AddRowButton = MakeToolButton(&tab, "AddFiguurLijnSpeedButton", 318, 5, commands.AddRowAction);
    c.DeleteRowButton =
        MakeToolButton(&tab, "DeleteFiguurLijnSpeedButton", 344, 5, commands.DeleteRowAction);
    c.SaveListButton =
        MakeToolButton(&tab, "SpeedButtonSaveCoordinaten", 378, 5, commands.SaveListAction);
    c.OpenListButton =
        MakeToolButton(&tab, "SpeedButtonOpenCoordinaten", 404, 5, commands.OpenListAction);
    c.HelpButton =
        MakeToolButton(&tab, "HelpVrijeFiguurSpeedButton", 438, 5, commands.FigureHelpAction);

    // The drawing panel: the background picture under the figure canvas.
    c.DrawingPanel = new QFrame(&tab);
    c.DrawingPanel->setObjectName(QStringLiteral("DP"));
    // The 302-pixel panel with its 1-pixel frame leaves 300 by 300 inside at (1, 1), where the
    // picture label and the canvas lie exactly over each other.
    c.DrawingPanel->setGeometry(6, 36, 302, 302);
    c.DrawingPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    c.DrawingPanel->setLineWidth(1);
    c.PictureLabel = new QLabel(c.DrawingPanel);
    c.PictureLabel->setObjectName(QStringLiteral("BackGroundImage"));
    c.PictureLabel->setGeometry(1, 1, 300, 300);
    c.PictureLabel->setAutoFillBackground(true);
    QPalette white = c.PictureLabel->palette();
    white.setColor(QPalette::Window, Qt::white);
    c.PictureLabel->setPalette(white);
    c.PictureLabel->setAlignment(Qt::AlignCenter);
    // It holds the picture; the canvas paints it under the figure.
    c.PictureLabel->hide();
    c.Canvas = new FigureCanvasWidget(document, tool, c.DrawingPanel);
    c.Canvas->setGeometry(1, 1, 300, 300);
    c.Canvas->setEnabled(false);

    // Five columns, matching the five headers that SetFigureTabTexts writes into row 0.
    c.CoordinateGrid = new StringGrid(5, &tab);
    c.CoordinateGrid->setObjectName(QStringLiteral("FiguurGrid"));
    c.CoordinateGrid->setGeometry(318, 36, 252, 302);
    // 50 is only the width to start with; SetFigureTabTexts sets the number column and the four
    // coordinate columns afterwards.
    c.CoordinateGrid->SetDefaultColWidth(50);

    // Drawing options, right of the grid.
    c.SnapBox = new QCheckBox(&tab);
    c.SnapBox->setObjectName(QStringLiteral("CheckBoxSnap"));
    c.SnapBox->setChecked(true);
    c.SnapBox->move(318, 346);
    c.ThickLinesBox = new QCheckBox(&tab);
    c.ThickLinesBox->setObjectName(QStringLiteral("DikkePen"));
    c.ThickLinesBox->setChecked(true);
    c.ThickLinesBox->move(318, 366);
    c.SelectModeButton = MakeToolButton(&tab, "SpeedButtonSelectieMode", 576, 36);
    c.SelectModeButton->setCheckable(true);
    c.SelectModeButton->setIcon(MakeIcon(IconKind::SelectMode));
    c.DrawModeButton = MakeToolButton(&tab, "SpeedButtonTekenmode", 576, 62);
    c.DrawModeButton->setCheckable(true);
    c.DrawModeButton->setIcon(MakeIcon(IconKind::DrawMode));
    c.DrawModeButton->setChecked(true);
    // An exclusive group lets at most one mode be checked: checking select mode unchecks draw
    // mode. Draw mode starts checked, matching the draw cursor the canvas gets below.
    auto* modes = new QButtonGroup(&tab);
    modes->setObjectName(QStringLiteral("DrawModeGroup"));
    modes->setExclusive(true);
    modes->addButton(c.SelectModeButton);
    modes->addButton(c.DrawModeButton);
    c.RedrawButton = new QPushButton(&tab);
    c.RedrawButton->setObjectName(QStringLiteral("RefreschButton"));
    c.RedrawButton->setGeometry(233, 344, 75, 25);
    c.RedrawButton->setEnabled(false);

    // Header of the pattern and the writer.
    c.NameLabel = MakeLabel(&tab, "LabelHatchName", 6, 381);
    c.NameEdit = new QLineEdit(&tab);
    c.NameEdit->setObjectName(QStringLiteral("NaamEditVrij"));
    c.NameEdit->setGeometry(84, 378, 146, 21);
    c.AccuracyLabel = MakeLabel(&tab, "LabelNauwkeurigheid", 318, 397);
    // The accuracy box is made empty because SetFigureTabTexts clears it and then fills it with
    // the levels.
    c.AccuracyBox = MakeSelector(&tab, "ComboBoxNaukeurigheid", {}, 390, 394, 100);  // items: SetTexts
    c.TypeBox = MakeSelector(&tab, "VrijeFiguurType",
                                   {QStringLiteral("MODEL"), QStringLiteral("DRAFTING")}, 6, 409, 100);
    c.UnitsBox = MakeSelector(&tab, "VrijeFiguurUnits",
                                    {QStringLiteral("MM"), QStringLiteral("INCH")}, 112, 409, 80);
    // The box remembers its choice under the "figure/writeFor" key and makes its label through the
    // pointer passed in.
    c.WriteForBox = MakeWriteTargetBox(&tab, "WriteForBox", "figure/writeFor", 318, 419, &c.WriteForLabel);
    c.CreateHatchButton = new QPushButton(&tab);
    c.CreateHatchButton->setObjectName(QStringLiteral("ButtonCreateHatch"));
    c.CreateHatchButton->setGeometry(541, 406, 85, 25);
    c.PreviewButton = new QPushButton(&tab);
    c.PreviewButton->setObjectName(QStringLiteral("PreviewFiguurButton"));
    c.PreviewButton->setGeometry(541, 5, 85, 25);
    c.SaveIntoLibraryButton = new QPushButton(FreeFigureTab::tr("Save into library…"), &tab);
    c.SaveIntoLibraryButton->setObjectName(QStringLiteral("SaveIntoLibraryFiguurButton"));
    c.SaveIntoLibraryButton->setGeometry(511, 375, 115, 25);

    c.Canvas->setCursor(MakeCursor(CanvasCursor::Draw));

    c.FitCanvasButton = new QToolButton(&tab);
    c.FitCanvasButton->setObjectName(QStringLiteral("FitCanvasButton"));
    c.FitCanvasButton->setGeometry(146, 5, 40, 25);
    c.ShowRepeatBox = new QCheckBox(&tab);
    c.ShowRepeatBox->setObjectName(QStringLiteral("ShowRepeatBox"));
    c.ShowRepeatBox->setChecked(true);
    c.ShowRepeatBox->move(196, 9);
    c.LengthReadout = new QLabel(&tab);
    c.LengthReadout->setObjectName(QStringLiteral("LengthReadout"));
    c.LengthReadout->setGeometry(200, 403, 115, 32);  // two lines: the length and the angle

    // A larger window: the canvas and the grid share the extra width, the
    // controls under them move down, those at the right move along.
    auto* anchors = new Anchors(&tab, [&context] { return context.WindowGrowth(); });
    anchors->Add(c.CoordinateGrid, {kCanvasShare, 0, 1 - kCanvasShare, 1});
    // The row and list buttons above the grid move with the grid's left edge, so they stay over
    // it.
    for (QWidget* right : std::initializer_list<QWidget*>{c.AddRowButton, c.DeleteRowButton,
                                                          c.SaveListButton, c.OpenListButton,
                                                          c.HelpButton})
        anchors->Add(right, {kCanvasShare, 0, 0, 0});
    // These controls sit at the right edge and move by the whole added width.
    for (QWidget* edge : std::initializer_list<QWidget*>{c.PreviewButton, c.SelectModeButton, c.DrawModeButton})
        anchors->Add(edge, {1, 0, 0, 0});
    for (QWidget* below : std::initializer_list<QWidget*>{c.PositionReadout, c.RedrawButton, c.NameLabel, c.NameEdit,
                                                          c.TypeBox, c.UnitsBox})
        anchors->Add(below, {0, 1, 0, 0});
    for (QWidget* below : std::initializer_list<QWidget*>{c.LengthReadout})
        anchors->Add(below, {0, 1, 0, 0});
    // Controls under the grid move down the whole added height and right with the grid's left
    // edge.
    for (QWidget* belowGrid : std::initializer_list<QWidget*>{c.SnapBox, c.ThickLinesBox, c.AccuracyLabel,
                                                              c.AccuracyBox, c.WriteForLabel, c.WriteForBox})
        anchors->Add(belowGrid, {kCanvasShare, 1, 0, 0});
    // The two writer buttons sit in the bottom right corner and follow both the width and the
    // height.
    anchors->Add(c.CreateHatchButton, {1, 1, 0, 0});
    anchors->Add(c.SaveIntoLibraryButton, {1, 1, 0, 0});
    return c;
}

// Sets the column widths and headers, the start values and the texts. The accuracy box is cleared
// before it is filled, so another call makes no second set of items; it also resets the name, the
// units and the level.
void SetFigureTabTexts(const FigureTabControls& c) {
    c.CoordinateGrid->SetNumberColWidth(30);
    // The coordinate columns show "-10000.000" whole in the grid's font.
    const int coordinate =
        std::max(50, c.CoordinateGrid->fontMetrics().horizontalAdvance(QStringLiteral("-10000.000")) + 8);
    for (int column = 1; column <= 4; ++column)
        c.CoordinateGrid->SetColWidth(column, coordinate);
    // QT_TRANSLATE_NOOP only marks the headers for translation in the tab's context; the tr call
    // below translates them when they are written.
    const char* headers[] = {QT_TRANSLATE_NOOP("quiltmark::FreeFigureTab", "Nr."),
                             QT_TRANSLATE_NOOP("quiltmark::FreeFigureTab", "X start"),
                             QT_TRANSLATE_NOOP("quiltmark::FreeFigureTab", "Y start"),
                             QT_TRANSLATE_NOOP("quiltmark::FreeFigureTab", "X end"),
                             QT_TRANSLATE_NOOP("quiltmark::FreeFigureTab", "Y end")};
    for (int column = 0; column < 5; ++column)
        c.CoordinateGrid->SetCell(column, 0, FreeFigureTab::tr(headers[column]));
    // SetCell takes the column first and the row second, so this writes "1" into the number column
    // of the first data row.
    c.CoordinateGrid->SetCell(0, 1, QStringLiteral("1"));
    // findText gives -1 when kStartFigureUnits matches neither item, and Qt then leaves the box
    // with no current item.
    c.UnitsBox->setCurrentIndex(c.UnitsBox->findText(QString::fromLatin1(kStartFigureUnits)));
    c.NameEdit->setText(QString::fromLatin1(kStartFigureName));
    c.AccuracyBox->clear();
    // The levels in the order of their numbers, the exact one last.
    for (const AccuracyLevel& level : kAccuracyLevels)
        c.AccuracyBox->addItem(CoreText(level.item));
    // Index 0 is the first entry of kAccuracyLevels, the lowest-numbered level; the exact level is
    // last.
    c.AccuracyBox->setCurrentIndex(0);
    c.NewButton->setText(FreeFigureTab::tr("New"));
    c.NewButton->setToolTip(FreeFigureTab::tr("Create new figurepattern"));
    c.SnapBox->setText(FreeFigureTab::tr("Snap on"));
    c.SnapBox->adjustSize();
    c.ThickLinesBox->setText(FreeFigureTab::tr("Thick lines"));
    c.ThickLinesBox->setToolTip(FreeFigureTab::tr("Thick lines on screen"));
    c.ThickLinesBox->adjustSize();
    c.SelectModeButton->setToolTip(FreeFigureTab::tr("Selectionmode"));
    c.DrawModeButton->setToolTip(FreeFigureTab::tr("Drawmode"));
    c.RedrawButton->setText(FreeFigureTab::tr("Refresch"));
    c.TypeBox->setToolTip(FreeFigureTab::tr("Type arcering"));
    c.UnitsBox->setToolTip(FreeFigureTab::tr("Type Units"));
    c.NameLabel->setText(FreeFigureTab::tr("Hatch name:"));
    c.NameLabel->adjustSize();
    c.AccuracyLabel->setText(FreeFigureTab::tr("accuracy:"));
    c.AccuracyLabel->adjustSize();
    c.CreateHatchButton->setText(FreeFigureTab::tr("Create Hatch"));
    c.PreviewButton->setText(FreeFigureTab::tr("Preview"));
    c.FitCanvasButton->setText(FreeFigureTab::tr("Fit"));
    c.FitCanvasButton->setToolTip(FreeFigureTab::tr("Show the whole tile (Home); the wheel zooms, a middle drag or "
                                                    "Space and drag moves the view"));
    c.ShowRepeatBox->setText(FreeFigureTab::tr("Repeat"));
    c.ShowRepeatBox->setToolTip(FreeFigureTab::tr("Show the figure faintly in the neighbouring tiles"));
    c.ShowRepeatBox->adjustSize();
}

}  // namespace quiltmark
