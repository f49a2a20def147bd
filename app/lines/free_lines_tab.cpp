#include "app/lines/free_lines_tab.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QUrl>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/window/control_factory.h"
#include "gui/core_texts.h"
#include "app/window/file_text.h"
#include "app/window/anchors.h"
#include "app/lines/grid_history.h"
#include "core/grid/unreadable_cells.h"
#include "gui/icons.h"
#include "app/library/library_flow.h"
#include "app/window/platform.h"
#include "app/window/write_gate_view.h"
#include "core/write/patterns_to_write.h"
#include "app/window/save_flow.h"
#include "app/window/write_target_box.h"
#include "app/window/string_grid.h"
#include "app/window/tab_context.h"
#include "app/lines/transform_dialog.h"
#include "app/window/web_pages.h"
#include "core/file_io.h"
#include "core/grid/grid_rows.h"
#include "core/pat/library_changes.h"
#include "core/pat_layout.h"
#include "core/pattern_name.h"

namespace quiltmark {
namespace {

constexpr int kFieldColumns = 7;

}  // namespace

FreeLinesTab::FreeLinesTab(const TabContext& context, QAction* openHatchAction)
    : QWidget(nullptr), context_(context) {
    setObjectName(QStringLiteral("TabSheetVrijeLijn"));

    VrijLijnPlus = MakeToolButton(this, "VrijLijnPlus", 6, 5);
    VrijLijnPlus->setIcon(MakeIcon(IconKind::AddLine));
    VrijLijnMin = MakeToolButton(this, "VrijLijnMin", 32, 5);
    VrijLijnMin->setIcon(MakeIcon(IconKind::DeleteLine));
    VrijeLijnOpenHatch = MakeToolButton(this, "VrijeLijnOpenHatch", 66, 5);
    VrijeLijnOpenHatch->setIcon(MakeIcon(IconKind::OpenFile));
    VrijeLijnOpenHatch->setDefaultAction(openHatchAction);
    VrijeLijnHelp = MakeToolButton(this, "VrijeLijnHelp", 100, 5);
    VrijeLijnHelp->setIcon(MakeIcon(IconKind::Help));

    LijnGrid = new StringGrid(8, this);
    LijnGrid->setObjectName(QStringLiteral("LijnGrid"));
    LijnGrid->setGeometry(6, 36, 620, 363);
    LijnGrid->SetDefaultColWidth(80);
    history_ = new GridHistory(*LijnGrid, this);
    history_->captureDocument = [this] {
        return DocumentState{{NaamVrijeLijnArcering->text(), VrijeLijnUnits->currentText(),
                              VrijeLijnType->currentText()}};
    };
    history_->restoreDocument = [this](const DocumentState& state) {
        NaamVrijeLijnArcering->setText(state.fields.value(0));
        SelectItemByText(*VrijeLijnUnits, state.fields.value(1));
        SelectItemByText(*VrijeLijnType, state.fields.value(2));
    };

    VrijeLijnType = MakeSelector(this, "VrijeLijnType",
                                 {QStringLiteral("MODEL"), QStringLiteral("DRAFTING")}, 6, 409, 100);
    VrijeLijnUnits = MakeSelector(this, "VrijeLijnUnits",
                                  {QStringLiteral("MM"), QStringLiteral("INCH")}, 112, 409, 80);
    LabelNameHatchLine = new QLabel(this);
    LabelNameHatchLine->setObjectName(QStringLiteral("LabelNameHatchLine"));
    LabelNameHatchLine->move(206, 412);
    NaamVrijeLijnArcering = new QLineEdit(this);
    NaamVrijeLijnArcering->setObjectName(QStringLiteral("NaamVrijeLijnArcering"));
    // Narrower than the room it had, to make room for Transform and Tidy.
    NaamVrijeLijnArcering->setGeometry(286, 409, 120, 21);
    TransformButton = new QPushButton(this);
    TransformButton->setObjectName(QStringLiteral("TransformButton"));
    TransformButton->setGeometry(411, 406, 75, 25);
    TidyButton = new QPushButton(this);
    TidyButton->setObjectName(QStringLiteral("TidyButton"));
    TidyButton->setGeometry(490, 406, 46, 25);
    VrijeLijnMaakHatch = new QPushButton(this);
    VrijeLijnMaakHatch->setObjectName(QStringLiteral("VrijeLijnMaakHatch"));
    VrijeLijnMaakHatch->setGeometry(541, 406, 85, 25);
    PreviewButton = new QPushButton(this);
    PreviewButton->setObjectName(QStringLiteral("PreviewVrijeLijnButton"));
    PreviewButton->setGeometry(541, 5, 85, 25);
    VrijeLijnLibrary = new QPushButton(this);
    VrijeLijnLibrary->setObjectName(QStringLiteral("VrijeLijnLibrary"));
    VrijeLijnLibrary->setGeometry(134, 5, 75, 25);
    VrijeLijnSaveIntoLibrary = new QPushButton(this);
    VrijeLijnSaveIntoLibrary->setObjectName(QStringLiteral("VrijeLijnSaveIntoLibrary"));
    VrijeLijnSaveIntoLibrary->setGeometry(215, 5, 115, 25);
    // The grid takes the room of a larger window; the rest keeps its place
    // below it or at the right.
    auto* anchors = new Anchors(this, [this] { return context_.WindowGrowth(); });
    anchors->Add(LijnGrid, {0, 0, 1, 1});
    for (QWidget* below : {static_cast<QWidget*>(VrijeLijnType), static_cast<QWidget*>(VrijeLijnUnits),
                           static_cast<QWidget*>(LabelNameHatchLine), static_cast<QWidget*>(NaamVrijeLijnArcering),
                           static_cast<QWidget*>(TransformButton), static_cast<QWidget*>(TidyButton)})
        anchors->Add(below, {0, 1, 0, 0});
    anchors->Add(VrijeLijnMaakHatch, {1, 1, 0, 0});
    anchors->Add(PreviewButton, {1, 0, 0, 0});
    WriteForBox = MakeWriteTargetBox(this, "WriteForBox", "lines/writeFor", 345, 6);

    const std::pair<QAbstractButton*, void (FreeLinesTab::*)()> commands[] = {
        {VrijLijnPlus, &FreeLinesTab::VrijLijnPlusClick},
        {VrijLijnMin, &FreeLinesTab::VrijLijnMinClick},
        {VrijeLijnHelp, &FreeLinesTab::VrijeLijnHelpClick},
        {VrijeLijnMaakHatch, &FreeLinesTab::VrijeLijnMaakHatchClick},
        {VrijeLijnLibrary, &FreeLinesTab::VrijeLijnLibraryClick},
        {VrijeLijnSaveIntoLibrary, &FreeLinesTab::VrijeLijnSaveIntoLibraryClick},
        {TransformButton, &FreeLinesTab::TransformClick},
        {TidyButton, &FreeLinesTab::TidyClick},
    };
    for (const auto& [button, handler] : commands)
        context_.Connect(button, &QAbstractButton::clicked, this, handler);
    connect(PreviewButton, &QPushButton::clicked, this, [this] { context_.ShowPreview(); });

    connect(LijnGrid, &StringGrid::gridChanged, this, &FreeLinesTab::patternChanged);
    connect(NaamVrijeLijnArcering, &QLineEdit::textChanged, this, &FreeLinesTab::patternChanged);
    for (QComboBox* box : {VrijeLijnType, VrijeLijnUnits})
        connect(box, &QComboBox::currentTextChanged, this, &FreeLinesTab::patternChanged);
}

void FreeLinesTab::SetTexts() {
    LijnGrid->SetNumberColWidth(30);
    LijnGrid->SetCell(0, 0, tr("Nr."));
    // The columns' names are core's, which names a cell that is no number.
    for (int c = 1; c <= kFieldColumns; ++c)
        LijnGrid->SetCell(c, 0, CoreText(kFreeLineColumns[c - 1]));
    LijnGrid->SetCell(0, 1, QStringLiteral("1"));
    SelectItemByText(*VrijeLijnUnits, QString::fromLatin1(kStartLinesUnits));
    NaamVrijeLijnArcering->setText(QString::fromLatin1(kStartLinesName));
    NaamVrijeLijnArcering->setToolTip(tr("Naam van de arcering"));
    VrijeLijnType->setToolTip(tr("Type arcering"));
    VrijeLijnUnits->setToolTip(tr("Type Units"));
    VrijLijnPlus->setToolTip(tr("Add line"));
    VrijLijnMin->setToolTip(tr("Delete line"));
    VrijeLijnHelp->setToolTip(tr("How is a PAT-file built"));
    VrijeLijnOpenHatch->setToolTip(tr("Open an hatchfile"));
    LabelNameHatchLine->setText(tr("Name Hatch:"));
    LabelNameHatchLine->adjustSize();
    VrijeLijnMaakHatch->setText(tr("Create Hatch"));
    PreviewButton->setText(tr("Preview"));
    VrijeLijnLibrary->setText(tr("Library…"));
    VrijeLijnLibrary->setToolTip(tr("Open a pattern from a library of patterns"));
    VrijeLijnSaveIntoLibrary->setText(tr("Save into library…"));
    VrijeLijnSaveIntoLibrary->setToolTip(
        tr("Save this pattern into a library, in the place of the one of its name"));
    TransformButton->setText(tr("Transform…"));
    TransformButton->setToolTip(tr("Scale, turn, mirror or convert the units of this pattern"));
    TidyButton->setText(tr("Tidy"));
    TidyButton->setToolTip(tr("The fewest line families that draw the same lines"));
}

void FreeLinesTab::VrijLijnPlusClick() {
    const RowInsertion plan = PlanAddRow(LijnGrid->RowCount() - 1, LijnGrid->Row());
    LijnGrid->InsertDataRow(plan.at);
    if (plan.current >= 1)
        LijnGrid->SetRow(plan.current);
}

void FreeLinesTab::VrijLijnMinClick() {
    const std::optional<RowRemoval> plan = PlanDeleteRow(LijnGrid->RowCount() - 1, LijnGrid->Row());
    if (!plan)
        return;
    LijnGrid->RemoveDataRow(plan->row);
    LijnGrid->SetRow(plan->current);
}

std::vector<FreeLineRow> FreeLinesTab::Rows() const {
    std::vector<FreeLineRow> rows(static_cast<std::size_t>(LijnGrid->RowCount() - 1));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 1; c <= kFieldColumns; ++c)
            rows[r][static_cast<std::size_t>(c - 1)] =
                LijnGrid->Cell(c, static_cast<int>(r) + 1).toStdString();
    return rows;
}

std::vector<std::string> FreeLinesTab::PatternLines(PatTarget target) const {
    return FreeLinePatternLines(VrijeLijnUnits->currentText().toStdString(),
                                TextToFile(NaamVrijeLijnArcering->text(), loadedName_),
                                VrijeLijnType->currentText().toStdString(), Rows(), target);
}

OfferedPattern FreeLinesTab::OfferPattern() {
    // The header takes four lines; the grid's rows follow.
    constexpr std::size_t kFirstRowLine = 5;
    OfferedPattern offered;
    offered.lines = PatternLines();
    offered.rows = GridLines{kFirstRowLine, static_cast<std::size_t>(LijnGrid->RowCount() - 1)};
    return offered;
}

void FreeLinesTab::VrijeLijnMaakHatchClick() {
    const PatTarget target = WriteTargetOf(*WriteForBox);
    const auto lines = PatternLines(target);
    if (!PassWriteGate(context_, ToWrite(lines, target)))
        return;
    SavePattern(context_.platform(), context_.saveDialog(), context_.window(), lines,
                PatternSaveMessages(), ProposedPatternName(NaamVrijeLijnArcering->text(), target));
}

PatternToWrite FreeLinesTab::ToWrite(const std::vector<std::string>& lines, PatTarget target) const {
    return FreeLinesToWrite(Rows(), NaamVrijeLijnArcering->text().toStdString(), lines, target);
}

bool FreeLinesTab::CellsRead() {
    // A cell that does not read as a number would be written as it stands
    // and refused by every reader: nothing is done, each such cell named.
    const std::vector<UnreadableCell> unreadable = FindUnreadableCells(Rows(), FreeLineColumnNames());
    if (unreadable.empty())
        return true;
    context_.platform().ShowErrorBox(CoreMessage(UnreadableCellsMessage(unreadable)),
                                     CoreText(kWriteRefusedCaption), context_.window());
    return false;
}

void FreeLinesTab::LoadChanged(const std::string& bytes) {
    const GridHistory::DocumentStep step(*history_);
    LoadPattern(bytes);
}

void FreeLinesTab::TransformClick() {
    if (!CellsRead())
        return;
    TransformDialog dialog(context_.window());
    if (context_.platform().ExecModal(dialog) != QDialog::Accepted)
        return;
    QString error;
    const std::optional<PatternTransform> transform = dialog.Transform(error);
    LibraryChange change;
    if (transform)
        change = TransformLibrary(PatFileBytes(PatternLines()), {0}, *transform,
                                  dialog.TargetUnits().toStdString());
    if (transform && !change.error.empty())
        error = tr("The pattern cannot be transformed: ") + QString::fromStdString(change.error) +
                QLatin1Char('.');
    if (!error.isEmpty()) {
        context_.platform().ShowErrorBox(error, tr("Transform"), context_.window());
        return;
    }
    LoadChanged(change.bytes);
}

void FreeLinesTab::TidyClick() {
    if (!CellsRead())
        return;
    // The grid holds one dash and one gap a family: no fold beyond them.
    const LibraryChange change = TidyLibrary(PatFileBytes(PatternLines()), {0}, TidyOptions{2});
    if (!change.error.empty()) {
        context_.platform().ShowErrorBox(
            tr("The pattern cannot be tidied: ") + QString::fromStdString(change.error),
            tr("Tidy"), context_.window());
        return;
    }
    LoadChanged(change.bytes);
    if (!change.summaries.empty())
        context_.platform().ShowWarningBox(QString::fromStdString(TidySummaryText(change.summaries.front())),
                                           tr("Tidy"), context_.window());
}

void FreeLinesTab::VrijeLijnHelpClick() {
    OpenShippedPage(context_.platform(), QString::fromLatin1(kPatFormatPage), context_.window());
}

void FreeLinesTab::LoadPattern(const std::string& bytes) {
    const FreeLineFile file = ReadFreeLineFile(bytes);

    // Adding one row per family and removing the spare one at the end leaves
    // one row per family, or one empty row when there is none; the grid is
    // filled at once so that a file of many families loads in one go (and is
    // one change to undo).
    QList<QStringList> rows;
    rows.reserve(static_cast<qsizetype>(file.rows.size()));
    for (const FreeLineRow& row : file.rows) {
        QStringList cells;
        for (const std::string& cell : row)
            cells << TextFromFile(cell);
        rows << cells;
    }
    LijnGrid->SetDataRows(rows);
    LijnGrid->SetRow(LijnGrid->RowCount() - 1);

    if (file.name) {
        loadedName_ = *file.name;
        NaamVrijeLijnArcering->setText(TextFromFile(*file.name));
        NaamVrijeLijnArcering->setCursorPosition(0);
    }
    if (file.units)
        SelectItemByText(*VrijeLijnUnits, TextFromFile(*file.units));
    if (file.type)
        SelectItemByText(*VrijeLijnType, TextFromFile(*file.type));
    if (file.secondPatternMet)
        context_.platform().ShowErrorBox(CoreText(kSecondHatchWarning),
                                         CoreText(kSecondHatchCaption), nullptr);
    // A family the grid cannot hold whole is not lost without a word.
    if (!file.droppedDashRows.empty())
        context_.platform().ShowWarningBox(
            CoreMessage(DroppedDashesWarning(file.droppedDashRows)),
            CoreText(kSecondHatchCaption), context_.window());
}

bool FreeLinesTab::LoadPatternFile(const QString& path) {
    // The whole file is read before the grid is touched: a file that cannot
    // be read leaves the grid and the fields as they were.
    std::string bytes, error;
    if (!ReadFileBytes(QFile::encodeName(path).toStdString(), bytes, error)) {
        context_.platform().ShowErrorBox(CoreText(kErrorReadingHatchfile),
                                         tr("Error"), nullptr);
        return false;
    }
    try {
        // Loading is one step to undo, the header fields with it.
        const GridHistory::DocumentStep step(*history_);
        LoadPattern(bytes);
    } catch (...) {
        context_.platform().ShowErrorBox(CoreText(kErrorReadingHatchfile),
                                         tr("Error"), nullptr);
        return false;
    }
    return true;
}

void FreeLinesTab::VrijeLijnLibraryClick() {
    if (const std::optional<std::string> chosen = ChooseFromLibrary(context_))
        LoadLibraryPattern(*chosen);
}

void FreeLinesTab::VrijeLijnSaveIntoLibraryClick() {
    const PatTarget target = WriteTargetOf(*WriteForBox);
    const std::vector<std::string> lines = PatternLines(target);
    if (PassWriteGate(context_, ToWrite(lines, target)))
        SaveIntoLibrary(context_, lines);
}

void FreeLinesTab::LoadLibraryPattern(const std::string& bytes) {
    try {
        const GridHistory::DocumentStep step(*history_);
        LoadPattern(bytes);
    } catch (...) {
        context_.platform().ShowErrorBox(CoreText(kErrorReadingHatchfile),
                                         tr("Error"), nullptr);
    }
}

void FreeLinesTab::Undo() {
    history_->Undo();
}

void FreeLinesTab::Redo() {
    history_->Redo();
}

bool FreeLinesTab::TakesCommaRule(const QWidget* receiver) const {
    return receiver && (receiver == LijnGrid || LijnGrid->isAncestorOf(receiver));
}

}  // namespace quiltmark
