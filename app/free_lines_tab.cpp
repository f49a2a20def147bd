/*
 * Builds the free-lines tab out of fixed-position widgets and connects its buttons. The
 * constructor places the tool buttons, the grid, the two selectors, the name label and field, and
 * the create button. SetTexts then writes the grid headers, the first row number, the default
 * units and every tooltip and caption. Each of the four plain buttons runs its handler through the
 * form's RunGuarded. The open button is not connected here; it triggers the form's OpenHatchAction
 * instead.
 */
#include "app/free_lines_tab.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/icons.h"
#include "app/main_form.h"
#include "app/string_grid.h"

namespace quiltmark {
namespace {

// Every tool button is the same 25 by 25 auto-raised square at the given position. The Latin-1
// object name lets the button be found by name later.
QToolButton* MakeToolButton(QWidget* parent, const char* name, IconKind icon, int x, int y) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, y, 25, 25);
    button->setAutoRaise(true);
    button->setIcon(MakeIcon(icon));
    return button;
}

// The box is editable but set to NoInsert, so a value the user types is used without being added
// to the item list. Its height of 21 matches the line edit placed beside it.
QComboBox* MakeSelector(QWidget* parent, const char* name, QStringList items, int x, int y,
                        int width) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setGeometry(x, y, width, 21);
    return box;
}

}  // namespace

// Every child below is created with this tab as its parent, so the tab owns them and their fixed
// geometry is relative to it.
FreeLinesTab::FreeLinesTab(TMainForm& form) : QWidget(nullptr), form_(form) {
    setObjectName(QStringLiteral("TabSheetVrijeLijn"));

    VrijLijnPlus = MakeToolButton(this, "VrijLijnPlus", IconKind::AddLine, 6, 5);
    VrijLijnMin = MakeToolButton(this, "VrijLijnMin", IconKind::DeleteLine, 32, 5);
    VrijeLijnOpenHatch = MakeToolButton(this, "VrijeLijnOpenHatch", IconKind::OpenFile, 66, 5);
    // Setting the default action makes a click trigger the form's action. It also lets the action
    // supply the button's look, so the icon set by MakeToolButton may not be the one shown.
    VrijeLijnOpenHatch->setDefaultAction(form.OpenHatchAction);
    VrijeLijnHelp = MakeToolButton(this, "VrijeLijnHelp", IconKind::Help, 100, 5);

    // The 8 matches the eight column headers that SetTexts writes into row 0.
    LijnGrid = new StringGrid(8, this);
    LijnGrid->setObjectName(QStringLiteral("LijnGrid"));
    LijnGrid->setGeometry(6, 36, 620, 363);
    LijnGrid->SetDefaultColWidth(80);

    VrijeLijnType = MakeSelector(this, "VrijeLijnType",
                                 {QStringLiteral("MODEL"), QStringLiteral("DRAFTING")}, 6, 409, 100);
    VrijeLijnUnits = MakeSelector(this, "VrijeLijnUnits",
                                  {QStringLiteral("MM"), QStringLiteral("INCH")}, 112, 409, 80);
    LabelNameHatchLine = new QLabel(this);
    LabelNameHatchLine->setObjectName(QStringLiteral("LabelNameHatchLine"));
    LabelNameHatchLine->move(206, 412);
    NaamVrijeLijnArcering = new QLineEdit(this);
    NaamVrijeLijnArcering->setObjectName(QStringLiteral("NaamVrijeLijnArcering"));
    NaamVrijeLijnArcering->setGeometry(286, 409, 200, 21);
    VrijeLijnMaakHatch = new QPushButton(this);
    VrijeLijnMaakHatch->setObjectName(QStringLiteral("VrijeLijnMaakHatch"));
    VrijeLijnMaakHatch->setGeometry(541, 406, 85, 25);

    // No handler is called directly; each click goes through form_.RunGuarded.
    connect(VrijLijnPlus, &QToolButton::clicked, this,
            [this] { form_.RunGuarded([this] { VrijLijnPlusClick(); }); });
    connect(VrijLijnMin, &QToolButton::clicked, this,
            [this] { form_.RunGuarded([this] { VrijLijnMinClick(); }); });
    connect(VrijeLijnHelp, &QToolButton::clicked, this,
            [this] { form_.RunGuarded([this] { VrijeLijnHelpClick(); }); });
    connect(VrijeLijnMaakHatch, &QPushButton::clicked, this,
            [this] { form_.RunGuarded([this] { VrijeLijnMaakHatchClick(); }); });
}

void FreeLinesTab::SetTexts() {
    // Column 0 only holds row numbers, so it is narrowed to 30. The other columns keep the default
    // width of 80.
    LijnGrid->SetColWidth(0, 30);
    const char* headers[] = {"Nr.",     "Angle",   "X start",  "Y start",
                             "X shift", "Y shift", "Pen Down", "Pen Up"};
    for (int c = 0; c < 8; ++c)
        LijnGrid->SetCell(c, 0, QString::fromLatin1(headers[c]));
    // The grid starts with its first data row already numbered 1.
    LijnGrid->SetCell(0, 1, QStringLiteral("1"));
    // Index 1 is "INCH" in the list built by the constructor, so the units start as inches.
    VrijeLijnUnits->setCurrentIndex(1);
    NaamVrijeLijnArcering->setText(QStringLiteral("Name hatch"));
    NaamVrijeLijnArcering->setToolTip(QStringLiteral("Naam van de arcering"));
    VrijeLijnType->setToolTip(QStringLiteral("Type arcering"));
    VrijeLijnUnits->setToolTip(QStringLiteral("Type Units"));
    VrijLijnPlus->setToolTip(QStringLiteral("Add line"));
    VrijLijnMin->setToolTip(QStringLiteral("Delete line"));
    VrijeLijnHelp->setToolTip(QStringLiteral("How is a PAT-file built"));
    VrijeLijnOpenHatch->setToolTip(QStringLiteral("Open an hatchfile"));
    LabelNameHatchLine->setText(QStringLiteral("Name Hatch:"));
    // The label was only moved, never sized, so it is fitted to its new text here.
    LabelNameHatchLine->adjustSize();
    VrijeLijnMaakHatch->setText(QStringLiteral("Create Hatch"));
}

// The row commands, the writer and the help page follow in their own changes;
// until then the buttons do nothing.
void FreeLinesTab::VrijLijnPlusClick() {}
void FreeLinesTab::VrijLijnMinClick() {}
void FreeLinesTab::VrijeLijnMaakHatchClick() {}
void FreeLinesTab::VrijeLijnHelpClick() {}

}  // namespace quiltmark
