#include "app/free_figure_tab.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/control_factory.h"
#include "app/cursors.h"
#include "app/icons.h"
#include "app/string_grid.h"
#include "app/tab_context.h"
#include "app/window_appearance.h"
#include "core/figure/figure_model.h"

namespace quiltmark {

FreeFigureTab::FreeFigureTab(const TabContext& context, const FigureCommands& commands)
    : QWidget(nullptr), context_(context), commands_(commands) {
    const FigureCommands& form = commands_;
    setObjectName(QStringLiteral("VrijFiguurTabSheet"));

    // Top row: new figure and background picture, position read-out, grid rows and lists.
    NieuwFiguur = new QPushButton(this);
    NieuwFiguur->setObjectName(QStringLiteral("NieuwFiguur"));
    NieuwFiguur->setGeometry(6, 5, 75, 25);
    SpeedbuttonLoadImage = MakeToolButton(this, "SpeedbuttonLoadImage", 88, 5, form.OpenPictureAction);
    SpeedButton1DeleteBackgroundImage = MakeToolButton(
        this, "SpeedButton1DeleteBackgroundImage", 114, 5, form.DeleteBackGroundImageAction);

    XYPos = new QLabel(this);
    XYPos->setObjectName(QStringLiteral("XYPos"));
    XYPos->setGeometry(146, 7, 162, 21);
    XYPos->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    XYPos->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont system(FamilyOrStandIn(QStringLiteral("System")));
    system.setPixelSize(12);
    XYPos->setFont(system);

    AddFiguurLijnSpeedButton = MakeToolButton(this, "AddFiguurLijnSpeedButton", 318, 5, form.AddfiguurLijn);
    DeleteFiguurLijnSpeedButton =
        MakeToolButton(this, "DeleteFiguurLijnSpeedButton", 344, 5, form.DeleteFiguurLijnAction);
    SpeedButtonSaveCoordinaten =
        MakeToolButton(this, "SpeedButtonSaveCoordinaten", 378, 5, form.SafeVrijFiguurlist);
    SpeedButtonOpenCoordinaten =
        MakeToolButton(this, "SpeedButtonOpenCoordinaten", 404, 5, form.OpenVrijfiguurList);
    HelpVrijeFiguurSpeedButton =
        MakeToolButton(this, "HelpVrijeFiguurSpeedButton", 438, 5, form.HelpVrijeFiguurAction);

    // The drawing panel: the background picture under the figure canvas.
    DP = new QFrame(this);
    DP->setObjectName(QStringLiteral("DP"));
    DP->setGeometry(6, 36, 302, 302);
    DP->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    DP->setLineWidth(1);
    BackGroundImage = new QLabel(DP);
    BackGroundImage->setObjectName(QStringLiteral("BackGroundImage"));
    BackGroundImage->setGeometry(1, 1, 300, 300);
    HatchImage = new QLabel(DP);
    HatchImage->setObjectName(QStringLiteral("HatchImage"));
    HatchImage->setGeometry(1, 1, 300, 300);
    HatchImage->setEnabled(false);

    FiguurGrid = new StringGrid(5, this);
    FiguurGrid->setObjectName(QStringLiteral("FiguurGrid"));
    FiguurGrid->setGeometry(318, 36, 252, 302);
    FiguurGrid->SetDefaultColWidth(50);

    // Drawing options, right of the grid.
    CheckBoxSnap = new QCheckBox(this);
    CheckBoxSnap->setObjectName(QStringLiteral("CheckBoxSnap"));
    CheckBoxSnap->setChecked(true);
    CheckBoxSnap->move(318, 346);
    DikkePen = new QCheckBox(this);
    DikkePen->setObjectName(QStringLiteral("DikkePen"));
    DikkePen->setChecked(true);
    DikkePen->move(318, 366);
    SpeedButtonSelectieMode = MakeToolButton(this, "SpeedButtonSelectieMode", 576, 36);
    SpeedButtonSelectieMode->setCheckable(true);
    SpeedButtonSelectieMode->setIcon(MakeIcon(IconKind::SelectMode));
    SpeedButtonTekenmode = MakeToolButton(this, "SpeedButtonTekenmode", 576, 62);
    SpeedButtonTekenmode->setCheckable(true);
    SpeedButtonTekenmode->setIcon(MakeIcon(IconKind::DrawMode));
    SpeedButtonTekenmode->setChecked(true);
    auto* modes = new QButtonGroup(this);
    modes->setObjectName(QStringLiteral("DrawModeGroup"));
    modes->setExclusive(true);
    modes->addButton(SpeedButtonSelectieMode);
    modes->addButton(SpeedButtonTekenmode);
    RefreschButton = new QPushButton(this);
    RefreschButton->setObjectName(QStringLiteral("RefreschButton"));
    RefreschButton->setGeometry(233, 344, 75, 25);
    RefreschButton->setEnabled(false);

    // Header of the pattern and the writer.
    LabelHatchName = MakeLabel(this, "LabelHatchName", 6, 381);
    NaamEditVrij = new QLineEdit(this);
    NaamEditVrij->setObjectName(QStringLiteral("NaamEditVrij"));
    NaamEditVrij->setGeometry(84, 378, 146, 21);
    LabelNauwkeurigheid = MakeLabel(this, "LabelNauwkeurigheid", 318, 397);
    ComboBoxNaukeurigheid = MakeSelector(
        this, "ComboBoxNaukeurigheid",
        {QStringLiteral("nauwkeurig"), QStringLiteral("middel"), QStringLiteral("grof")}, 390, 394, 100);
    VrijeFiguurType = MakeSelector(this, "VrijeFiguurType",
                                   {QStringLiteral("MODEL"), QStringLiteral("DRAFTING")}, 6, 409, 100);
    VrijeFiguurUnits = MakeSelector(this, "VrijeFiguurUnits",
                                    {QStringLiteral("MM"), QStringLiteral("INCH")}, 112, 409, 80);
    ButtonCreateHatch = new QPushButton(this);
    ButtonCreateHatch->setObjectName(QStringLiteral("ButtonCreateHatch"));
    ButtonCreateHatch->setGeometry(541, 406, 85, 25);

    HatchImage->setCursor(ScreenCursor(crTekenCursor));

    const std::pair<QAbstractButton*, void (FreeFigureTab::*)()> buttons[] = {
        {NieuwFiguur, &FreeFigureTab::NieuwFiguurClick},
        {ButtonCreateHatch, &FreeFigureTab::ButtonCreateHatchClick},
        {RefreschButton, &FreeFigureTab::RefreschButtonClick},
        {DikkePen, &FreeFigureTab::DikkePenClick},
        {CheckBoxSnap, &FreeFigureTab::CheckBoxSnapClick},
        {SpeedButtonSelectieMode, &FreeFigureTab::SpeedButtonSelectieModeClick},
        {SpeedButtonTekenmode, &FreeFigureTab::SpeedButtonTekenmodeClick},
    };
    for (const auto& [button, handler] : buttons)
        context_.Connect(button, &QAbstractButton::clicked, this, handler);
    const std::pair<QAction*, void (FreeFigureTab::*)()> actions[] = {
        {commands_.AddfiguurLijn, &FreeFigureTab::AddfiguurLijnExecute},
        {commands_.DeleteFiguurLijnAction, &FreeFigureTab::DeleteFiguurLijnActionExecute},
        {commands_.SafeVrijFiguurlist, &FreeFigureTab::SafeVrijFiguurlistExecute},
        {commands_.OpenVrijfiguurList, &FreeFigureTab::OpenVrijfiguurListExecute},
        {commands_.OpenPictureAction, &FreeFigureTab::OpenPictureActionExecute},
        {commands_.DeleteBackGroundImageAction, &FreeFigureTab::DeleteBackGroundImageActionExecute},
        {commands_.HelpVrijeFiguurAction, &FreeFigureTab::HelpVrijeFiguurActionExecute},
    };
    for (const auto& [action, handler] : actions)
        context_.Connect(action, &QAction::triggered, this, handler);
}

void FreeFigureTab::SetTexts() {
    FiguurGrid->SetColWidth(0, 30);
    const char* headers[] = {"Nr.", "X start", "Y start", "X end", "Y end"};
    for (int c = 0; c < 5; ++c)
        FiguurGrid->SetCell(c, 0, QString::fromLatin1(headers[c]));
    FiguurGrid->SetCell(0, 1, QStringLiteral("1"));
    VrijeFiguurUnits->setCurrentIndex(VrijeFiguurUnits->findText(QString::fromLatin1(kStartFigureUnits)));
    NaamEditVrij->setText(QString::fromLatin1(kStartFigureName));
    ComboBoxNaukeurigheid->clear();
    ComboBoxNaukeurigheid->addItems(
        {QStringLiteral("accurate"), QStringLiteral("middel"), QStringLiteral("low")});
    ComboBoxNaukeurigheid->setCurrentIndex(0);
    NieuwFiguur->setText(QStringLiteral("New"));
    NieuwFiguur->setToolTip(QStringLiteral("Create new figurepattern"));
    CheckBoxSnap->setText(QStringLiteral("Snap on"));
    CheckBoxSnap->adjustSize();
    DikkePen->setText(QStringLiteral("Thick lines"));
    DikkePen->setToolTip(QStringLiteral("Thick lines on screen"));
    DikkePen->adjustSize();
    SpeedButtonSelectieMode->setToolTip(QStringLiteral("Selectionmode"));
    SpeedButtonTekenmode->setToolTip(QStringLiteral("Drawmode"));
    RefreschButton->setText(QStringLiteral("Refresch"));
    VrijeFiguurType->setToolTip(QStringLiteral("Type arcering"));
    VrijeFiguurUnits->setToolTip(QStringLiteral("Type Units"));
    LabelHatchName->setText(QStringLiteral("Hatch name:"));
    LabelHatchName->adjustSize();
    LabelNauwkeurigheid->setText(QStringLiteral("accuracy:"));
    LabelNauwkeurigheid->adjustSize();
    ButtonCreateHatch->setText(QStringLiteral("Create Hatch"));
}

void FreeFigureTab::ResetEditorFlags() {
    State.TypedEntryActive = false;
    State.SelectionMode = false;
    State.SnapOn = true;
    State.PictureJustOpened = false;
}

bool FreeFigureTab::TakesCommaRule(const QWidget* receiver) const {
    return receiver && (receiver == FiguurGrid || FiguurGrid->isAncestorOf(receiver));
}

// The figure editor's commands follow in their own changes; until then they
// do nothing.
void FreeFigureTab::NieuwFiguurClick() {}
void FreeFigureTab::AddfiguurLijnExecute() {}
void FreeFigureTab::DeleteFiguurLijnActionExecute() {}
void FreeFigureTab::SafeVrijFiguurlistExecute() {}
void FreeFigureTab::OpenVrijfiguurListExecute() {}
void FreeFigureTab::OpenPictureActionExecute() {}
void FreeFigureTab::DeleteBackGroundImageActionExecute() {}
void FreeFigureTab::HelpVrijeFiguurActionExecute() {}
void FreeFigureTab::ButtonCreateHatchClick() {}
void FreeFigureTab::RefreschButtonClick() {}
void FreeFigureTab::DikkePenClick() {}
void FreeFigureTab::CheckBoxSnapClick() {}
void FreeFigureTab::SpeedButtonSelectieModeClick() {}
void FreeFigureTab::SpeedButtonTekenmodeClick() {}

}  // namespace quiltmark
