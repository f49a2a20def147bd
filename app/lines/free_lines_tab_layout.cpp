// The lines tab's controls: where each sits, how it grows with the window,
// and its texts. The tab's behaviour is in free_lines_tab.cpp.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/lines/free_lines_tab.h"
#include "app/window/anchors.h"
#include "app/window/control_factory.h"
#include "app/window/string_grid.h"
#include "app/window/tab_context.h"
#include "app/window/write_target_box.h"
#include "core/freelines/free_line_file.h"
#include "gui/core_texts.h"
#include "gui/icons.h"

namespace quiltmark {

// Every control gets a fixed pixel place in the tab's starting size; the Anchors object added at
// the end then moves or stretches some of them as the window grows.
void FreeLinesTab::MakeControls(QAction* openHatchAction) {
    addRowButton_ = MakeToolButton(this, "VrijLijnPlus", 6, 5);
    addRowButton_->setIcon(MakeIcon(IconKind::AddLine));
    removeRowButton_ = MakeToolButton(this, "VrijLijnMin", 32, 5);
    removeRowButton_->setIcon(MakeIcon(IconKind::DeleteLine));
    openButton_ = MakeToolButton(this, "VrijeLijnOpenHatch", 66, 5);
    openButton_->setIcon(MakeIcon(IconKind::OpenFile));
    // The open button carries the window's action, so it runs that command rather than a handler
    // of the tab's own.
    openButton_->setDefaultAction(openHatchAction);
    helpButton_ = MakeToolButton(this, "VrijeLijnHelp", 100, 5);
    helpButton_->setIcon(MakeIcon(IconKind::Help));

    // Eight columns: the number column and the seven fields of a line family.
    grid_ = new StringGrid(8, this);
    grid_->setObjectName(QStringLiteral("LijnGrid"));
    grid_->setGeometry(6, 36, 620, 363);
    grid_->SetDefaultColWidth(80);

    // The items are the values a pattern file's header uses; ShowHeader selects among them by
    // text.
    typeBox_ = MakeSelector(this, "VrijeLijnType", {QStringLiteral("MODEL"), QStringLiteral("DRAFTING")},
                            6, 409, 100);
    unitsBox_ = MakeSelector(this, "VrijeLijnUnits", {QStringLiteral("MM"), QStringLiteral("INCH")},
                             112, 409, 80);
    nameLabel_ = new QLabel(this);
    nameLabel_->setObjectName(QStringLiteral("LabelNameHatchLine"));
    nameLabel_->move(206, 412);
    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName(QStringLiteral("NaamVrijeLijnArcering"));
    // Narrower than the room it had, to make room for Transform and Tidy.
    nameEdit_->setGeometry(286, 409, 120, 21);
    transformButton_ = new QPushButton(this);
    transformButton_->setObjectName(QStringLiteral("TransformButton"));
    transformButton_->setGeometry(411, 406, 75, 25);
    tidyButton_ = new QPushButton(this);
    tidyButton_->setObjectName(QStringLiteral("TidyButton"));
    tidyButton_->setGeometry(490, 406, 46, 25);
    createHatchButton_ = new QPushButton(this);
    createHatchButton_->setObjectName(QStringLiteral("VrijeLijnMaakHatch"));
    createHatchButton_->setGeometry(541, 406, 85, 25);
    previewButton_ = new QPushButton(this);
    previewButton_->setObjectName(QStringLiteral("PreviewVrijeLijnButton"));
    previewButton_->setGeometry(541, 5, 85, 25);
    libraryButton_ = new QPushButton(this);
    libraryButton_->setObjectName(QStringLiteral("VrijeLijnLibrary"));
    libraryButton_->setGeometry(134, 5, 75, 25);
    saveIntoLibraryButton_ = new QPushButton(this);
    saveIntoLibraryButton_->setObjectName(QStringLiteral("VrijeLijnSaveIntoLibrary"));
    saveIntoLibraryButton_->setGeometry(215, 5, 115, 25);
    // The grid takes the room of a larger window; the rest keeps its place
    // below it or at the right.
    auto* anchors = new Anchors(this, [this] { return context_.WindowGrowth(); });
    // The bottom-row controls share one setting, while Create Hatch at the bottom right and
    // Preview at the top right each have their own; the library buttons and the Write-for box are
    // not added and keep their places.
    anchors->Add(grid_, {0, 0, 1, 1});
    for (QWidget* below : {static_cast<QWidget*>(typeBox_), static_cast<QWidget*>(unitsBox_),
                           static_cast<QWidget*>(nameLabel_), static_cast<QWidget*>(nameEdit_),
                           static_cast<QWidget*>(transformButton_), static_cast<QWidget*>(tidyButton_)})
        anchors->Add(below, {0, 1, 0, 0});
    anchors->Add(createHatchButton_, {1, 1, 0, 0});
    anchors->Add(previewButton_, {1, 0, 0, 0});
    // Created with a settings key, so its choice is remembered; CreateHatch and SaveIntoLibrary
    // read their target from it.
    writeForBox_ = MakeWriteTargetBox(this, "WriteForBox", "lines/writeFor", 345, 6);
}

// Sets only texts and tool tips, so it can run again once the controls exist.
void FreeLinesTab::SetTexts() {
    grid_->SetNumberColWidth(30);
    grid_->SetCell(0, 0, tr("Nr."));
    // The columns' names are core's, which names a cell that is no number.
    int column = 1;
    // Header cells from column 1 on take kFreeLineColumns in order, which must match the field
    // order ShowRows and GridEdited use.
    for (const char* name : kFreeLineColumns)
        grid_->SetCell(column++, 0, CoreText(name));
    // Numbers the one data row the grid starts with, matching the start document's single empty
    // row.
    grid_->SetCell(0, 1, QStringLiteral("1"));
    nameEdit_->setToolTip(tr("Naam van de arcering"));
    typeBox_->setToolTip(tr("Type arcering"));
    unitsBox_->setToolTip(tr("Type Units"));
    addRowButton_->setToolTip(tr("Add line"));
    removeRowButton_->setToolTip(tr("Delete line"));
    helpButton_->setToolTip(tr("How is a PAT-file built"));
    openButton_->setToolTip(tr("Open an hatchfile"));
    nameLabel_->setText(tr("Name Hatch:"));
    // The label was only moved, never sized, so it is sized here to fit its translated text.
    nameLabel_->adjustSize();
    createHatchButton_->setText(tr("Create Hatch"));
    previewButton_->setText(tr("Preview"));
    libraryButton_->setText(tr("Library…"));
    libraryButton_->setToolTip(tr("Open a pattern from a library of patterns"));
    saveIntoLibraryButton_->setText(tr("Save into library…"));
    saveIntoLibraryButton_->setToolTip(
        tr("Save this pattern into a library, in the place of the one of its name"));
    transformButton_->setText(tr("Transform…"));
    transformButton_->setToolTip(tr("Scale, turn, mirror or convert the units of this pattern"));
    tidyButton_->setText(tr("Tidy"));
    tidyButton_->setToolTip(tr("The fewest line families that draw the same lines"));
}

}  // namespace quiltmark
