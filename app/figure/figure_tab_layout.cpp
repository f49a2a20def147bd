// The figure tab's controls: where each lies, how it grows with the window,
// and its texts in the window's language. The tab's behaviour is in
// free_figure_tab.cpp.

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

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

void FreeFigureTab::MakeControls() {
    // Top row: new figure and background picture, grid rows and lists.
    NewButton = new QPushButton(this);
    NewButton->setObjectName(QStringLiteral("NieuwFiguur"));
    NewButton->setGeometry(6, 5, 75, 25);
    OpenPictureButton = MakeToolButton(this, "SpeedbuttonLoadImage", 88, 5, commands_.OpenPictureAction);
    ClearPictureButton = MakeToolButton(
        this, "SpeedButton1DeleteBackgroundImage", 114, 5, commands_.ClearPictureAction);

    // The read-out sits under the canvas, where it has room for the longest
    // text ("X:150.000, Y:40.000 L:309.806").
    PositionReadout = new QLabel(this);
    PositionReadout->setObjectName(QStringLiteral("XYPos"));
    PositionReadout->setGeometry(6, 345, 222, 21);
    PositionReadout->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PositionReadout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont system(FamilyOrStandIn(QStringLiteral("System")));
    system.setPixelSize(12);
    PositionReadout->setFont(system);

    AddRowButton = MakeToolButton(this, "AddFiguurLijnSpeedButton", 318, 5, commands_.AddRowAction);
    DeleteRowButton =
        MakeToolButton(this, "DeleteFiguurLijnSpeedButton", 344, 5, commands_.DeleteRowAction);
    SaveListButton =
        MakeToolButton(this, "SpeedButtonSaveCoordinaten", 378, 5, commands_.SaveListAction);
    OpenListButton =
        MakeToolButton(this, "SpeedButtonOpenCoordinaten", 404, 5, commands_.OpenListAction);
    HelpButton =
        MakeToolButton(this, "HelpVrijeFiguurSpeedButton", 438, 5, commands_.FigureHelpAction);

    // The drawing panel: the background picture under the figure canvas.
    DrawingPanel = new QFrame(this);
    DrawingPanel->setObjectName(QStringLiteral("DP"));
    DrawingPanel->setGeometry(6, 36, 302, 302);
    DrawingPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    DrawingPanel->setLineWidth(1);
    PictureLabel = new QLabel(DrawingPanel);
    PictureLabel->setObjectName(QStringLiteral("BackGroundImage"));
    PictureLabel->setGeometry(1, 1, 300, 300);
    PictureLabel->setAutoFillBackground(true);
    QPalette white = PictureLabel->palette();
    white.setColor(QPalette::Window, Qt::white);
    PictureLabel->setPalette(white);
    PictureLabel->setAlignment(Qt::AlignCenter);
    // It holds the picture; the canvas paints it under the figure.
    PictureLabel->hide();
    Canvas = new FigureCanvasWidget(document_, tool_, DrawingPanel);
    Canvas->setGeometry(1, 1, 300, 300);
    Canvas->setEnabled(false);

    CoordinateGrid = new StringGrid(5, this);
    CoordinateGrid->setObjectName(QStringLiteral("FiguurGrid"));
    CoordinateGrid->setGeometry(318, 36, 252, 302);
    CoordinateGrid->SetDefaultColWidth(50);

    // Drawing options, right of the grid.
    SnapBox = new QCheckBox(this);
    SnapBox->setObjectName(QStringLiteral("CheckBoxSnap"));
    SnapBox->setChecked(true);
    SnapBox->move(318, 346);
    ThickLinesBox = new QCheckBox(this);
    ThickLinesBox->setObjectName(QStringLiteral("DikkePen"));
    ThickLinesBox->setChecked(true);
    ThickLinesBox->move(318, 366);
    SelectModeButton = MakeToolButton(this, "SpeedButtonSelectieMode", 576, 36);
    SelectModeButton->setCheckable(true);
    SelectModeButton->setIcon(MakeIcon(IconKind::SelectMode));
    DrawModeButton = MakeToolButton(this, "SpeedButtonTekenmode", 576, 62);
    DrawModeButton->setCheckable(true);
    DrawModeButton->setIcon(MakeIcon(IconKind::DrawMode));
    DrawModeButton->setChecked(true);
    auto* modes = new QButtonGroup(this);
    modes->setObjectName(QStringLiteral("DrawModeGroup"));
    modes->setExclusive(true);
    modes->addButton(SelectModeButton);
    modes->addButton(DrawModeButton);
    RedrawButton = new QPushButton(this);
    RedrawButton->setObjectName(QStringLiteral("RefreschButton"));
    RedrawButton->setGeometry(233, 344, 75, 25);
    RedrawButton->setEnabled(false);

    // Header of the pattern and the writer.
    NameLabel = MakeLabel(this, "LabelHatchName", 6, 381);
    NameEdit = new QLineEdit(this);
    NameEdit->setObjectName(QStringLiteral("NaamEditVrij"));
    NameEdit->setGeometry(84, 378, 146, 21);
    AccuracyLabel = MakeLabel(this, "LabelNauwkeurigheid", 318, 397);
    AccuracyBox = MakeSelector(this, "ComboBoxNaukeurigheid", {}, 390, 394, 100);  // items: SetTexts
    TypeBox = MakeSelector(this, "VrijeFiguurType",
                                   {QStringLiteral("MODEL"), QStringLiteral("DRAFTING")}, 6, 409, 100);
    UnitsBox = MakeSelector(this, "VrijeFiguurUnits",
                                    {QStringLiteral("MM"), QStringLiteral("INCH")}, 112, 409, 80);
    WriteForBox = MakeWriteTargetBox(this, "WriteForBox", "figure/writeFor", 318, 419, &WriteForLabel);
    CreateHatchButton = new QPushButton(this);
    CreateHatchButton->setObjectName(QStringLiteral("ButtonCreateHatch"));
    CreateHatchButton->setGeometry(541, 406, 85, 25);
    PreviewButton = new QPushButton(this);
    PreviewButton->setObjectName(QStringLiteral("PreviewFiguurButton"));
    PreviewButton->setGeometry(541, 5, 85, 25);
    SaveIntoLibraryButton = new QPushButton(tr("Save into library…"), this);
    SaveIntoLibraryButton->setObjectName(QStringLiteral("SaveIntoLibraryFiguurButton"));
    SaveIntoLibraryButton->setGeometry(511, 375, 115, 25);

    Canvas->setCursor(MakeCursor(CanvasCursor::Draw));

    FitCanvasButton = new QToolButton(this);
    FitCanvasButton->setObjectName(QStringLiteral("FitCanvasButton"));
    FitCanvasButton->setGeometry(146, 5, 40, 25);
    ShowRepeatBox = new QCheckBox(this);
    ShowRepeatBox->setObjectName(QStringLiteral("ShowRepeatBox"));
    ShowRepeatBox->setChecked(true);
    ShowRepeatBox->move(196, 9);
    LengthReadout = new QLabel(this);
    LengthReadout->setObjectName(QStringLiteral("LengthReadout"));
    LengthReadout->setGeometry(200, 403, 115, 32);  // two lines: the length and the angle

    // A larger window: the canvas and the grid share the extra width, the
    // controls under them move down, those at the right move along.
    constexpr double kCanvasShare = 0.6;
    auto* anchors = new Anchors(this, [this] { return context_.WindowGrowth(); });
    anchors->Add(CoordinateGrid, {kCanvasShare, 0, 1 - kCanvasShare, 1});
    for (QWidget* right : std::initializer_list<QWidget*>{AddRowButton, DeleteRowButton,
                                                          SaveListButton, OpenListButton,
                                                          HelpButton})
        anchors->Add(right, {kCanvasShare, 0, 0, 0});
    for (QWidget* edge : std::initializer_list<QWidget*>{PreviewButton, SelectModeButton, DrawModeButton})
        anchors->Add(edge, {1, 0, 0, 0});
    for (QWidget* below : std::initializer_list<QWidget*>{PositionReadout, RedrawButton, NameLabel, NameEdit,
                                                          TypeBox, UnitsBox})
        anchors->Add(below, {0, 1, 0, 0});
    for (QWidget* below : std::initializer_list<QWidget*>{LengthReadout})
        anchors->Add(below, {0, 1, 0, 0});
    for (QWidget* belowGrid : std::initializer_list<QWidget*>{SnapBox, ThickLinesBox, AccuracyLabel,
                                                              AccuracyBox, WriteForLabel, WriteForBox})
        anchors->Add(belowGrid, {kCanvasShare, 1, 0, 0});
    anchors->Add(CreateHatchButton, {1, 1, 0, 0});
    anchors->Add(SaveIntoLibraryButton, {1, 1, 0, 0});
}

void FreeFigureTab::SetTexts() {
    CoordinateGrid->SetNumberColWidth(30);
    // The coordinate columns show "-10000.000" whole in the grid's font.
    const int coordinate =
        std::max(50, CoordinateGrid->fontMetrics().horizontalAdvance(QStringLiteral("-10000.000")) + 8);
    for (int c = 1; c <= 4; ++c)
        CoordinateGrid->SetColWidth(c, coordinate);
    const char* headers[] = {QT_TR_NOOP("Nr."), QT_TR_NOOP("X start"), QT_TR_NOOP("Y start"), QT_TR_NOOP("X end"),
                             QT_TR_NOOP("Y end")};
    for (int c = 0; c < 5; ++c)
        CoordinateGrid->SetCell(c, 0, tr(headers[c]));
    CoordinateGrid->SetCell(0, 1, QStringLiteral("1"));
    UnitsBox->setCurrentIndex(UnitsBox->findText(QString::fromLatin1(kStartFigureUnits)));
    NameEdit->setText(QString::fromLatin1(kStartFigureName));
    AccuracyBox->clear();
    // The levels in the order of their numbers, the exact one last.
    for (const AccuracyLevel& level : kAccuracyLevels)
        AccuracyBox->addItem(CoreText(level.item));
    AccuracyBox->setCurrentIndex(0);
    NewButton->setText(tr("New"));
    NewButton->setToolTip(tr("Create new figurepattern"));
    SnapBox->setText(tr("Snap on"));
    SnapBox->adjustSize();
    ThickLinesBox->setText(tr("Thick lines"));
    ThickLinesBox->setToolTip(tr("Thick lines on screen"));
    ThickLinesBox->adjustSize();
    SelectModeButton->setToolTip(tr("Selectionmode"));
    DrawModeButton->setToolTip(tr("Drawmode"));
    RedrawButton->setText(tr("Refresch"));
    TypeBox->setToolTip(tr("Type arcering"));
    UnitsBox->setToolTip(tr("Type Units"));
    NameLabel->setText(tr("Hatch name:"));
    NameLabel->adjustSize();
    AccuracyLabel->setText(tr("accuracy:"));
    AccuracyLabel->adjustSize();
    CreateHatchButton->setText(tr("Create Hatch"));
    PreviewButton->setText(tr("Preview"));
    FitCanvasButton->setText(tr("Fit"));
    FitCanvasButton->setToolTip(tr("Show the whole tile (Home); the wheel zooms, a middle drag or "
                                   "Space and drag moves the view"));
    ShowRepeatBox->setText(tr("Repeat"));
    ShowRepeatBox->setToolTip(tr("Show the figure faintly in the neighbouring tiles"));
    ShowRepeatBox->adjustSize();
}

}  // namespace quiltmark
