/*
 * Builds the brick tab's controls and keeps them in step with a BrickDocument whose edits go on a
 * QUndoStack. Each change to a field or the bond list becomes a command pushed as an undoable
 * step. The document's changed callback then runs ShowState, which writes the state back into the
 * widgets while showing_ is set, so those writes make no new commands, and emits patternChanged.
 * Create Hatch and Save into library both build the pattern for the chosen write target and save
 * it only if the write gate lets it pass.
 */
#include "app/bricks/brick_tab.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUndoStack>

#include "gui/bond_pictures.h"
#include "app/window/control_factory.h"
#include "app/window/document_step.h"
#include "gui/core_texts.h"
#include "app/library/library_flow.h"
#include "app/window/write_gate_view.h"
#include "core/write/patterns_to_write.h"
#include "app/window/tab_context.h"
#include "app/window/platform.h"
#include "app/window/save_flow.h"
#include "app/window/write_target_box.h"
#include "core/numbers.h"
#include "core/pattern_name.h"

namespace quiltmark {
namespace {

// The pictures sit to the right of the parameter box, which spans x 8 to 296.
constexpr int kPictureLeft = 306;
constexpr int kPictureTop = 14;
// Typing on in one field merges into one step.
constexpr int kMergeTyping = 1;

}  // namespace

char LocaleDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    // A separator of more than one character, or one outside ASCII, cannot be returned as one
    // char, so '.' is used instead.
    if (point.size() == 1 && point.at(0).unicode() < 128)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

BrickTab::BrickTab(const TabContext& context) : QWidget(nullptr), context_(context) {
    setObjectName(QStringLiteral("MetselverbandenTab"));

    ParametersBox = new QGroupBox(this);
    ParametersBox->setObjectName(QStringLiteral("MainGroupBox"));
    ParametersBox->setGeometry(8, 6, 288, 290);

    QWidget* box = ParametersBox;
    constexpr int labelX = 12, editX = 152, editWidth = 122;
    bondLabel_ = MakeLabel(box, "LabelMetselverband", labelX, 24);
    BondList = new QComboBox(box);
    BondList->setObjectName(QStringLiteral("ComboBoxMetselverbanden"));
    BondList->setGeometry(labelX, 40, 262, 21);
    // Editable with NoInsert: typed text never becomes an item, so text that names no bond makes
    // BondIndex return -1 rather than growing the list.
    BondList->setEditable(true);
    BondList->setInsertPolicy(QComboBox::NoInsert);
    KeepTypedCase(*BondList);
    BondList->setMaxVisibleItems(15);
    // The Dutch names are replaced by SetTexts; both loops walk kBonds in the same order, so an
    // item's index stays its bond index.
    for (const Bond& bond : kBonds)
        BondList->addItem(QString::fromLatin1(bond.dutchName));

    const StoneTexts start;
    lengthLabel_ = MakeLabel(box, "LabelSteenlengte", labelX, 79);
    StoneLengthEdit = MakeEdit(box, "SteenlengteEdit", start.length.c_str(), editX, 76, editWidth);
    lengthPlusJointLabel_ = MakeLabel(box, "LabelSteenlengteplusvoeg", labelX, 107);
    LengthPlusJointEdit =
        MakeEdit(box, "SteenLengteVoegEdit", start.lengthPlusJoint.c_str(), editX, 104, editWidth);
    thicknessLabel_ = MakeLabel(box, "LabelSteenhoogte", labelX, 135);
    StoneThicknessEdit = MakeEdit(box, "SteenhoogteEdit", start.height.c_str(), editX, 132, editWidth);
    thicknessPlusJointLabel_ = MakeLabel(box, "LabelSteenhoogtePlusVoeg", labelX, 163);
    ThicknessPlusJointEdit =
        MakeEdit(box, "SteenhoogteVoegEdit", start.heightPlusJoint.c_str(), editX, 160, editWidth);
    angleLabel_ = MakeLabel(box, "LabelHoekverdraaiing", labelX, 191);
    AngleEdit = MakeEdit(box, "HoekverdraaiingEdit", "0", editX, 188, editWidth);
    nameLabel_ = MakeLabel(box, "LabelNameHatch", labelX, 224);
    NameEdit = MakeEdit(box, "NaamEdit", "", labelX, 240, 262);

    // All pictures share one place and start hidden; ShowState makes exactly one of them visible.
    for (int i = 0; i < kBondCount; ++i) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("UitlegImage") +
                               QString::fromLatin1(kBonds[static_cast<std::size_t>(i)].dutchName));
        picture->setGeometry(kPictureLeft, kPictureTop, kBondPictureWidth, kBondPictureHeight);
        // Each picture is rendered once here, not again when the bond changes.
        picture->setPixmap(QPixmap::fromImage(RenderBondPicture(i)));
        picture->hide();
        BondPictures[static_cast<std::size_t>(i)] = picture;
    }

    CreateHatchButton = new QPushButton(this);
    CreateHatchButton->setObjectName(QStringLiteral("CreateHatchButton"));
    CreateHatchButton->setGeometry(541, 406, 85, 25);
    PreviewButton = new QPushButton(this);
    PreviewButton->setObjectName(QStringLiteral("PreviewMetselverbandButton"));
    PreviewButton->setGeometry(541, 375, 85, 25);
    // Above the two buttons that write, beside Preview.
    WriteForBox = MakeWriteTargetBox(this, "WriteForBox", "brick/writeFor", 350, 376);
    SaveIntoLibraryButton = new QPushButton(this);
    SaveIntoLibraryButton->setObjectName(QStringLiteral("SaveIntoLibraryButton"));
    SaveIntoLibraryButton->setGeometry(420, 406, 115, 25);

    undoStack_ = new QUndoStack(this);
    // Every state the document applies refreshes the widgets and tells listeners the pattern
    // differs.
    document_.changed = [this](const BrickState&) {
        ShowState();
        emit patternChanged();
    };
    // Typing into the list is a change too: text that is no item selects no bond.
    connect(BondList, &QComboBox::currentIndexChanged, this, &BrickTab::BondEdited);
    connect(BondList, &QComboBox::editTextChanged, this, &BrickTab::BondEdited);
    const std::pair<QLineEdit*, BrickField> fields[] = {
        {StoneLengthEdit, BrickField::Length},       {LengthPlusJointEdit, BrickField::LengthPlusJoint},
        {StoneThicknessEdit, BrickField::Height},       {ThicknessPlusJointEdit, BrickField::HeightPlusJoint},
        {AngleEdit, BrickField::Angle},    {NameEdit, BrickField::Name},
    };
    // The init-capture copies the bound field, because a structured binding cannot be captured by
    // name before C++20.
    for (const auto& [edit, field] : fields)
        connect(edit, &QLineEdit::textChanged, this,
                [this, field = field](const QString& text) { FieldEdited(field, text); });
    context_.Connect(CreateHatchButton, &QPushButton::clicked, this, &BrickTab::CreateHatch);
    context_.Connect(SaveIntoLibraryButton, &QPushButton::clicked, this, &BrickTab::SaveIntoLibrary);
    connect(PreviewButton, &QPushButton::clicked, this, [this] { context_.ShowPreview(); });
}

void BrickTab::SetTexts() {
    ParametersBox->setTitle(tr("Parameters"));
    {
        // Replacing the items is no choice of the user: the bond choice
        // handler does not run.
        const QSignalBlocker quiet(BondList);
        BondList->clear();
        for (const Bond& bond : kBonds)
            BondList->addItem(CoreText(bond.englishName));
    }
    bondLabel_->setText(tr("Brickpatterns"));
    lengthLabel_->setText(tr("Stone length:"));
    lengthPlusJointLabel_->setText(tr("Stone length + joint:"));
    thicknessLabel_->setText(tr("Stone thickness:"));
    thicknessPlusJointLabel_->setText(tr("Stone thickness + joint:"));
    nameLabel_->setText(tr("Name Hatch:"));
    angleLabel_->setText(tr("Angular distortion:"));
    AngleEdit->setToolTip(tr("-360 tot 360"));
    CreateHatchButton->setText(tr("Create Hatch"));
    PreviewButton->setText(tr("Preview"));
    SaveIntoLibraryButton->setText(tr("Save into library…"));
    SaveIntoLibraryButton->setToolTip(
        tr("Save this pattern into a library, in the place of the one of its name"));
    for (QLabel* label : {bondLabel_, lengthLabel_, lengthPlusJointLabel_,
                          thicknessLabel_, thicknessPlusJointLabel_, nameLabel_,
                          angleLabel_})
        label->adjustSize();
    // The list in the new language shows the bond the document holds.
    const QSignalBlocker quiet(BondList);
    // clear() dropped the shown bond, so the document's bond is put back, or its typed text when
    // it names no item; the blocker keeps this from becoming a step.
    if (document_.State().bond >= 0)
        BondList->setCurrentIndex(document_.State().bond);
    else
        BondList->setEditText(QString::fromStdString(document_.State().typedBond));
}

// Only the command's after-state is used: applying it straight to the document runs the changed
// callback without putting a step on the undo stack.
void BrickTab::ShowFirstBond() {
    // The bond the list shows names the pattern and shows its picture, as
    // choosing it does, but it is no step to undo.
    document_.Apply(ChooseBondCommand(document_, BondIndex(),
                                      BondList->currentText().toStdString())
                        .after);
}

int BrickTab::BondIndex() const {
    return ShownItemIndex(*BondList);
}

std::array<QLineEdit*, 4> BrickTab::StoneFields() const {
    return {StoneLengthEdit, LengthPlusJointEdit, StoneThicknessEdit, ThicknessPlusJointEdit};
}

// Only the four stone fields qualify; the angle and name fields do not take the rule.
bool BrickTab::TakesCommaRule(const QWidget* receiver) const {
    for (const QLineEdit* field : StoneFields())
        if (receiver == field)
            return true;
    return false;
}

void BrickTab::Push(BrickCommand command) {
    // Commands that change nothing are dropped, so re-setting a field to its own text leaves no
    // empty undo step. The id kMergeTyping lets the stack offer each new step to merge with the
    // one before it.
    if (!command.ChangesNothing())
        undoStack_->push(new DocumentStep<BrickDocument, BrickCommand>(document_, std::move(command), kMergeTyping));
}

void BrickTab::FieldEdited(BrickField field, const QString& text) {
    // While ShowState sets texts, textChanged still fires; without this guard each refresh would
    // push a command of its own.
    if (!showing_)
        Push(EditMeasureCommand(document_, field, text.toStdString()));
}

// Reads BondIndex and the list text at signal time, so a typed name that matches an item exactly
// counts as choosing that bond.
void BrickTab::BondEdited() {
    if (!showing_)
        Push(ChooseBondCommand(document_, BondIndex(), BondList->currentText().toStdString()));
}

void BrickTab::ShowState() {
    const BrickState& state = document_.State();
    showing_ = true;
    const std::pair<QLineEdit*, const std::string*> fields[] = {
        {StoneLengthEdit, &state.stones.length},       {LengthPlusJointEdit, &state.stones.lengthPlusJoint},
        {StoneThicknessEdit, &state.stones.height},       {ThicknessPlusJointEdit, &state.stones.heightPlusJoint},
        {AngleEdit, &state.angle},           {NameEdit, &state.name},
    };
    for (const auto& [edit, text] : fields) {
        const QString shown = QString::fromStdString(*text);
        // A field the user is typing in already shows it: its cursor stays.
        if (edit->text() != shown)
            edit->setText(shown);
    }
    // The list is only touched when it differs, so typing into it is not overwritten mid-edit.
    if (state.bond >= 0 && BondList->currentIndex() != state.bond)
        BondList->setCurrentIndex(state.bond);
    else if (state.bond < 0 && BondList->currentText().toStdString() != state.typedBond)
        BondList->setEditText(QString::fromStdString(state.typedBond));
    // Typed text that names no bond (bond -1) shows the first picture; for example, bond 3 shows
    // picture 3 and hides all others.
    const int picture = state.bond < 0 ? 0 : state.bond;
    for (int i = 0; i < kBondCount; ++i)
        BondPictures[static_cast<std::size_t>(i)]->setVisible(i == picture);
    showing_ = false;
}

// Clearing after the apply means undo cannot step back past the restored session into the state
// that came before it.
void BrickTab::RestoreState(const BrickState& state) {
    document_.Apply(state);
    undoStack_->clear();
}

void BrickTab::Undo() {
    undoStack_->undo();
}

void BrickTab::Redo() {
    undoStack_->redo();
}

OfferedPattern BrickTab::OfferPattern() {
    OfferedPattern offered;
    const BrickResult brick = Pattern();
    if (!brick.error) {
        offered.lines = brick.lines;
        return offered;
    }
    // The generator's message comes first; a line is then added for each stone field that does not
    // parse.
    QString message = CoreMessage(*brick.error);
    const std::pair<const QLabel*, const QLineEdit*> fields[] = {
        {lengthLabel_, StoneLengthEdit},
        {lengthPlusJointLabel_, LengthPlusJointEdit},
        {thicknessLabel_, StoneThicknessEdit},
        {thicknessPlusJointLabel_, ThicknessPlusJointEdit},
    };
    // For example, a length of "12a" adds the line: Stone length: "12a" is not a number.
    for (const auto& [label, field] : fields) {
        if (ParseNumber(field->text().toStdString()).ok)
            continue;
        QString name = label->text();
        // The trailing colon is dropped so the label reads as a name before the ": " of the
        // message.
        if (name.endsWith(QLatin1Char(':')))
            name.chop(1);
        message += QLatin1Char('\n') + tr("%1: \"%2\" is not a number.").arg(name, field->text());
    }
    offered.message = message;
    return offered;
}

BrickResult BrickTab::Pattern(PatTarget target) const {
    return document_.Pattern(target);
}

void BrickTab::CreateHatch() {
    // The stone texts read the same before and after normalising.
    Push(NormaliseSeparatorsCommand(document_, LocaleDecimalSeparator()));
    const PatTarget target = WriteTargetOf(*WriteForBox);
    const BrickResult pattern = Pattern(target);
    // When the gate refuses, nothing is written and the normalising step stays on the stack.
    if (!PassWriteGate(context_, BrickToWrite(pattern, document_.State().name, target)))
        return;
    SavePattern(context_.platform(), context_.saveDialog(), context_.window(), pattern.lines,
                BrickSaveMessages(), ProposedPatternName(NameEdit->text(), target));
}

void BrickTab::SaveIntoLibrary() {
    // The pattern Create Hatch would write, from the fields as they stand,
    // in the layout of Write for.
    const PatTarget target = WriteTargetOf(*WriteForBox);
    // Unlike CreateHatch, no separators are normalised here, so the document is not changed.
    const BrickResult pattern = Pattern(target);
    if (PassWriteGate(context_, BrickToWrite(pattern, document_.State().name, target)))
        quiltmark::SaveIntoLibrary(context_, pattern.lines);
}

}  // namespace quiltmark
