/*
 * Builds the tab where a free figure is edited, both as a coordinate grid and as a drawing canvas,
 * each of them a view of one FigureDocument. Edits from grid cells, the draw tool, menu actions
 * and opened files become FigureCommands; Push puts them on a QUndoStack, which runs them. The
 * document reports every change to DocumentChanged, which redraws the grid rows, the header
 * fields, the tile or the selection and raises patternChanged for the preview. While the tab
 * itself writes into the grid or the header controls, the shared flag showing_ keeps those writes
 * from being taken back in as user edits. The figure is also converted into hatch lines for
 * saving, for the library and for the preview, and it can carry a background picture that the
 * canvas paints under it.
 */
#include "app/free_figure_tab.h"

#include <QAbstractButton>
#include <cmath>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QUndoCommand>
#include <QUndoStack>

#include "app/anchors.h"
#include "app/control_factory.h"
#include "app/core_texts.h"
#include "app/cursors.h"
#include "app/library_flow.h"
#include "app/icons.h"
#include "app/reader_warnings.h"
#include "app/string_grid.h"
#include "app/tab_context.h"
#include "app/window_appearance.h"
#include "app/error_form.h"
#include "app/figure_canvas.h"
#include "app/figure_drawing_commands.h"
#include "app/file_dialog.h"
#include "app/file_text.h"
#include "app/helper_programs.h"
#include "app/input_rubber_form.h"
#include "app/new_vrij_hatch.h"
#include "app/platform.h"
#include "app/save_flow.h"
#include "app/web_pages.h"
#include "app/write_target_box.h"
#include "core/figure/coordinate_list.h"
#include "core/figure/figure_commands.h"
#include "core/figure/exact_search.h"
#include "core/figure/figure_model.h"
#include "core/figure/figure_writer.h"
#include "core/figure/tile_size.h"
#include "core/file_io.h"
#include "core/render/default_view.h"
#include "core/numbers.h"
#include "core/pattern_name.h"

namespace quiltmark {

namespace {

// QT_TRANSLATE_NOOP only marks the text for translation in the "Core" context and keeps it as is.
// CoreText is applied where the text is shown.
constexpr const char* kWrongValueInput = QT_TRANSLATE_NOOP("Core", "Wrong value input");

// Shows a message the core handed over as data, in the window's language.
void ShowMessage(Platform& platform, const FigureMessage& message, QWidget* owner) {
    const QString text = CoreMessage(message.text);
    const QString caption = CoreMessage(message.caption);
    switch (message.box) {
    case FigureMessage::Box::Warning: platform.ShowWarningBox(text, caption, owner); break;
    case FigureMessage::Box::Error: platform.ShowErrorBox(text, caption, owner); break;
    // The OK/Cancel answer to a question shown this way is dropped. Callers that need the answer
    // use Ask.
    case FigureMessage::Box::Question: platform.AskOkCancel(text, caption, 1, owner); break;
    }
}

// Returns the platform's OK/Cancel answer, with both texts passed through CoreMessage as in
// ShowMessage.
bool Ask(Platform& platform, const FigureMessage& question, QWidget* owner) {
    return platform.AskOkCancel(CoreMessage(question.text), CoreMessage(question.caption), 1, owner);
}

// The busy cursor for as long as it lives.
class BusyCursor {
public:
    // Qt keeps override cursors on a stack, so each construction is paired with exactly one
    // restore in the destructor. This holds also when the work in its scope throws.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    // Without copies, one set cursor can never be restored twice.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The shift key as a key event leaves it: held when the event says so, also
// for the press of shift itself, and no longer at its release.
bool ShiftHeld(const QKeyEvent* event, bool press) {
    if (event->key() == Qt::Key_Shift)
        return press;
    return event->modifiers() & Qt::ShiftModifier;
}

// A command on the figure document as one step of the undo stack: pushing it
// runs it, undo takes it back exactly.
class DocumentStep : public QUndoCommand {
public:
    // The command's text becomes the name of the step on the undo stack.
    DocumentStep(FigureDocument& document, FigureCommand command)
        : QUndoCommand(QString::fromStdString(command.text)), document_(document),
          command_(std::move(command)) {}
    // QUndoStack::push calls redo at once, so a pushed command has already changed the document
    // when push returns.
    void redo() override { command_.Redo(document_); }
    void undo() override { command_.Undo(document_); }

private:
    // A reference to the tab's document, so the step must not be run after that document is gone.
    FigureDocument& document_;
    FigureCommand command_;
};

// The look of a cell that does not read as a number.
const QColor kUnreadableCell(255, 205, 205);

// The picture decoder: next to the program in the build tree, in
// libexec/quiltmark once installed.
QString PictureDecoderPath() {
    return HelperProgramPath(QStringLiteral("quiltmark-picture-decoder"));
}

}  // namespace

// The draw tool sends each command it makes to Push, so drawing on the canvas goes through the
// same undo stack as grid edits. tool_ is built from document_, so document_ must be declared
// before it in the class.
FreeFigureTab::FreeFigureTab(const TabContext& context, const FigureCommands& commands)
    : QWidget(nullptr), context_(context), commands_(commands),
      tool_(document_, [this](FigureCommand command) { Push(std::move(command)); }) {
    const FigureCommands& form = commands_;
    setObjectName(QStringLiteral("VrijFiguurTabSheet"));

    // Top row: new figure and background picture, grid rows and lists.
    NieuwFiguur = new QPushButton(this);
    NieuwFiguur->setObjectName(QStringLiteral("NieuwFiguur"));
    // Positions are fixed pixels for the window's start size. The Anchors set up below shift or
    // stretch them as the window grows.
    NieuwFiguur->setGeometry(6, 5, 75, 25);
    SpeedbuttonLoadImage = MakeToolButton(this, "SpeedbuttonLoadImage", 88, 5, form.OpenPictureAction);
    SpeedButton1DeleteBackgroundImage = MakeToolButton(
        this, "SpeedButton1DeleteBackgroundImage", 114, 5, form.DeleteBackGroundImageAction);

    // The read-out sits under the canvas, where it has room for the longest
    // text ("X:150.000, Y:40.000 L:309.806").
    XYPos = new QLabel(this);
    XYPos->setObjectName(QStringLiteral("XYPos"));
    XYPos->setGeometry(6, 345, 222, 21);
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
    // The picture is kept in this hidden label, whose pixmap also records whether a picture is
    // loaded (see HasBackgroundPicture).
    BackGroundImage = new QLabel(DP);
    BackGroundImage->setObjectName(QStringLiteral("BackGroundImage"));
    BackGroundImage->setGeometry(1, 1, 300, 300);
    BackGroundImage->setAutoFillBackground(true);
    QPalette white = BackGroundImage->palette();
    white.setColor(QPalette::Window, Qt::white);
    BackGroundImage->setPalette(white);
    BackGroundImage->setAlignment(Qt::AlignCenter);
    // It holds the picture; the canvas paints it under the figure.
    BackGroundImage->hide();
    HatchImage = new FigureCanvasWidget(document_, tool_, DP);
    HatchImage->setGeometry(1, 1, 300, 300);
    // The canvas stays disabled until the document has a tile. ShowTile enables it together with
    // the refresh button and the actions that need a tile.
    HatchImage->setEnabled(false);

    // Five columns: the line number in column 0 and the four coordinates in columns 1 to 4, as
    // SetTexts labels them.
    FiguurGrid = new StringGrid(5, this);
    FiguurGrid->setObjectName(QStringLiteral("FiguurGrid"));
    FiguurGrid->setGeometry(318, 36, 252, 302);
    FiguurGrid->SetDefaultColWidth(50);
    undoStack_ = new QUndoStack(this);
    undoStack_->setObjectName(QStringLiteral("FigureUndoStack"));
    // Each step keeps only what it changed; an opened list keeps its rows twice.
    undoStack_->setUndoLimit(200);
    // Changes made by pushed steps, by undo and by redo all reach the grid, the header fields and
    // the canvas through DocumentChanged.
    document_.AddListener([this](const DocumentChange& change) { DocumentChanged(change); });
    // What the user types into a cell becomes a command; the grid then shows
    // the document's text for it.
    FiguurGrid->SetChangeListener([this](const GridChange& change) {
        // While showing_ is set, the tab is writing the document's own text into the grid, and
        // that must not come back as an edit. Only changes of a single cell become commands.
        if (!showing_ && change.kind == GridChange::Kind::Cell)
            context_.RunGuarded([this, change] { CellCommitted(change.row, change.column, change.after); });
    });
    // OpenPictureFile passes these limits, with the decoder program in them, to
    // ReadBackgroundPicture.
    pictureLimits_.decoderProgram = PictureDecoderPath();

    // Drawing options, right of the grid.
    CheckBoxSnap = new QCheckBox(this);
    CheckBoxSnap->setObjectName(QStringLiteral("CheckBoxSnap"));
    // Snap starts on, matching the tool state that ResetEditorFlags sets.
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
    // Draw mode is checked at the start, as ResetEditorFlags puts the tool out of selection mode.
    SpeedButtonTekenmode->setChecked(true);
    auto* modes = new QButtonGroup(this);
    modes->setObjectName(QStringLiteral("DrawModeGroup"));
    // In an exclusive group, clicking the checked button does not uncheck it, so the tab is always
    // in one of the two modes.
    modes->setExclusive(true);
    modes->addButton(SpeedButtonSelectieMode);
    modes->addButton(SpeedButtonTekenmode);
    RefreschButton = new QPushButton(this);
    RefreschButton->setObjectName(QStringLiteral("RefreschButton"));
    RefreschButton->setGeometry(233, 344, 75, 25);
    // The refresh button has no use without a tile. ShowTile switches it on and off.
    RefreschButton->setEnabled(false);

    // Header of the pattern and the writer.
    LabelHatchName = MakeLabel(this, "LabelHatchName", 6, 381);
    NaamEditVrij = new QLineEdit(this);
    NaamEditVrij->setObjectName(QStringLiteral("NaamEditVrij"));
    NaamEditVrij->setGeometry(84, 378, 146, 21);
    LabelNauwkeurigheid = MakeLabel(this, "LabelNauwkeurigheid", 318, 397);
    // SetTexts replaces these three items with the accuracy levels, so Accuracy reads an index
    // into that list.
    ComboBoxNaukeurigheid = MakeSelector(
        this, "ComboBoxNaukeurigheid",
        {QStringLiteral("nauwkeurig"), QStringLiteral("middel"), QStringLiteral("grof")}, 390, 394, 100);
    VrijeFiguurType = MakeSelector(this, "VrijeFiguurType",
                                   {QStringLiteral("MODEL"), QStringLiteral("DRAFTING")}, 6, 409, 100);
    VrijeFiguurUnits = MakeSelector(this, "VrijeFiguurUnits",
                                    {QStringLiteral("MM"), QStringLiteral("INCH")}, 112, 409, 80);
    WriteForBox = MakeWriteTargetBox(this, "WriteForBox", "figure/writeFor", 318, 419, &WriteForLabel);
    ButtonCreateHatch = new QPushButton(this);
    ButtonCreateHatch->setObjectName(QStringLiteral("ButtonCreateHatch"));
    ButtonCreateHatch->setGeometry(541, 406, 85, 25);
    PreviewButton = new QPushButton(this);
    PreviewButton->setObjectName(QStringLiteral("PreviewFiguurButton"));
    PreviewButton->setGeometry(541, 5, 85, 25);
    SaveIntoLibraryButton = new QPushButton(tr("Save into library…"), this);
    SaveIntoLibraryButton->setObjectName(QStringLiteral("SaveIntoLibraryFiguurButton"));
    SaveIntoLibraryButton->setGeometry(511, 375, 115, 25);
    context_.Connect(SaveIntoLibraryButton, &QPushButton::clicked, this,
                     &FreeFigureTab::SaveIntoLibraryClick);

    // This is the cursor ShowCanvasCursor chooses for draw mode with snap on, the state the tab
    // starts in.
    HatchImage->setCursor(ScreenCursor(crTekenCursor));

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
    // The grid begins where the drawing panel ends. Its share of the extra width must therefore
    // match the 0.6 that LayoutPanel adds to the panel, or the two would overlap or leave a gap.
    auto* anchors = new Anchors(this, [this] { return context_.WindowGrowth(); });
    anchors->Add(FiguurGrid, {kCanvasShare, 0, 1 - kCanvasShare, 1});
    for (QWidget* right : std::initializer_list<QWidget*>{AddFiguurLijnSpeedButton, DeleteFiguurLijnSpeedButton,
                                                          SpeedButtonSaveCoordinaten, SpeedButtonOpenCoordinaten,
                                                          HelpVrijeFiguurSpeedButton})
        anchors->Add(right, {kCanvasShare, 0, 0, 0});
    for (QWidget* edge : std::initializer_list<QWidget*>{PreviewButton, SpeedButtonSelectieMode, SpeedButtonTekenmode})
        anchors->Add(edge, {1, 0, 0, 0});
    for (QWidget* below : std::initializer_list<QWidget*>{XYPos, RefreschButton, LabelHatchName, NaamEditVrij,
                                                          VrijeFiguurType, VrijeFiguurUnits})
        anchors->Add(below, {0, 1, 0, 0});
    for (QWidget* below : std::initializer_list<QWidget*>{LengthReadout})
        anchors->Add(below, {0, 1, 0, 0});
    for (QWidget* belowGrid : std::initializer_list<QWidget*>{CheckBoxSnap, DikkePen, LabelNauwkeurigheid,
                                                              ComboBoxNaukeurigheid, WriteForLabel, WriteForBox})
        anchors->Add(belowGrid, {kCanvasShare, 1, 0, 0});
    anchors->Add(ButtonCreateHatch, {1, 1, 0, 0});
    anchors->Add(SaveIntoLibraryButton, {1, 1, 0, 0});
    // The tab filters its own events so that eventFilter sees each resize and lays the drawing
    // panel out again.
    installEventFilter(this);

    // Buttons and actions are paired with their handlers in tables, so each one is connected the
    // same way through the context.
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
    drawings_ = new FigureDrawingCommands(*this, context_, commands_.SafeVrijFiguurlist);

    connect(FiguurGrid, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row >= 0)
            context_.RunGuarded([this, row, column] { FiguurGridSelectCell(column, row + 1); });
    });
    context_.Connect(FiguurGrid, &QTableWidget::cellClicked, this, &FreeFigureTab::FiguurGridClick);
    context_.Connect(FiguurGrid, &StringGrid::enterPressed, this, &FreeFigureTab::FiguurGridKeyDown);
    connect(HatchImage, &FigureCanvasWidget::mouseMoved, this, [this](int x, int y) {
        context_.RunGuarded([this, x, y] { HatchImageMouseMove(x, y); });
    });
    connect(HatchImage, &FigureCanvasWidget::clicked, this, [this](int x, int y) {
        context_.RunGuarded([this, x, y] {
            // The tool's mouse position is updated first, so the click acts at the clicked pixel
            // even when no move event came before it.
            HatchImageMouseMove(x, y);
            HatchImageClick();
        });
    });
    connect(PreviewButton, &QPushButton::clicked, this, [this] { context_.ShowPreview(); });
    connect(HatchImage, &FigureCanvasWidget::wheelTurned, this, &FreeFigureTab::ZoomCanvas);
    connect(HatchImage, &FigureCanvasWidget::dragged, this, &FreeFigureTab::PanCanvas);
    connect(FitCanvasButton, &QToolButton::clicked, this, &FreeFigureTab::FitCanvas);
    // The repeat box talks to the canvas directly. Showing neighbouring tiles changes neither the
    // document nor the pattern.
    connect(ShowRepeatBox, &QCheckBox::toggled, HatchImage, &FigureCanvasWidget::SetShowRepeat);

    // The header fields follow their controls as they are typed.
    const auto header = [this] {
        // Skipped while ShowHeader fills these controls, which would otherwise set the same header
        // back into the document. The header goes to the document directly, not through Push, so
        // typing does not add undo steps.
        if (!showing_)
            document_.SetHeader({NaamEditVrij->text().toStdString(), VrijeFiguurUnits->currentText().toStdString(),
                                 VrijeFiguurType->currentText().toStdString()});
    };
    connect(NaamEditVrij, &QLineEdit::textChanged, this, header);
    for (QComboBox* box : {VrijeFiguurType, VrijeFiguurUnits})
        connect(box, &QComboBox::currentTextChanged, this, header);
    // The accuracy changes the converted pattern but not the document, so it raises patternChanged
    // itself for the preview.
    connect(ComboBoxNaukeurigheid, &QComboBox::currentTextChanged, this, &FreeFigureTab::patternChanged);
}

void FreeFigureTab::SetTexts() {
    FiguurGrid->SetNumberColWidth(30);
    // The coordinate columns show "-10000.000" whole in the grid's font.
    const int coordinate =
        std::max(50, FiguurGrid->fontMetrics().horizontalAdvance(QStringLiteral("-10000.000")) + 8);
    for (int c = 1; c <= 4; ++c)
        FiguurGrid->SetColWidth(c, coordinate);
    // QT_TR_NOOP only marks these texts; tr translates them when they are put into the header row.
    const char* headers[] = {QT_TR_NOOP("Nr."), QT_TR_NOOP("X start"), QT_TR_NOOP("Y start"), QT_TR_NOOP("X end"),
                             QT_TR_NOOP("Y end")};
    for (int c = 0; c < 5; ++c)
        FiguurGrid->SetCell(c, 0, tr(headers[c]));
    FiguurGrid->SetCell(0, 1, QStringLiteral("1"));
    // If the start units are not among the items, findText gives -1 and the box shows no
    // selection.
    VrijeFiguurUnits->setCurrentIndex(VrijeFiguurUnits->findText(QString::fromLatin1(kStartFigureUnits)));
    NaamEditVrij->setText(QString::fromLatin1(kStartFigureName));
    ComboBoxNaukeurigheid->clear();
    // The levels in the order of their numbers, the exact one last.
    for (const AccuracyLevel& level : kAccuracyLevels)
        ComboBoxNaukeurigheid->addItem(CoreText(level.item));
    // Index 0 is the first level in kAccuracyLevels.
    ComboBoxNaukeurigheid->setCurrentIndex(0);
    NieuwFiguur->setText(tr("New"));
    NieuwFiguur->setToolTip(tr("Create new figurepattern"));
    CheckBoxSnap->setText(tr("Snap on"));
    CheckBoxSnap->adjustSize();
    DikkePen->setText(tr("Thick lines"));
    DikkePen->setToolTip(tr("Thick lines on screen"));
    DikkePen->adjustSize();
    SpeedButtonSelectieMode->setToolTip(tr("Selectionmode"));
    SpeedButtonTekenmode->setToolTip(tr("Drawmode"));
    RefreschButton->setText(tr("Refresch"));
    VrijeFiguurType->setToolTip(tr("Type arcering"));
    VrijeFiguurUnits->setToolTip(tr("Type Units"));
    LabelHatchName->setText(tr("Hatch name:"));
    LabelHatchName->adjustSize();
    LabelNauwkeurigheid->setText(tr("accuracy:"));
    LabelNauwkeurigheid->adjustSize();
    ButtonCreateHatch->setText(tr("Create Hatch"));
    ButtonCreateHatch->setToolTip(QStringLiteral("Ctrl+E"));
    PreviewButton->setText(tr("Preview"));
    PreviewButton->setToolTip(tr("Preview (F5)"));
    FitCanvasButton->setText(tr("Fit"));
    FitCanvasButton->setToolTip(tr("Show the whole tile (Home); the wheel zooms, a middle drag or "
                                   "Space and drag moves the view"));
    ShowRepeatBox->setText(tr("Repeat"));
    ShowRepeatBox->setToolTip(tr("Show the figure faintly in the neighbouring tiles"));
    ShowRepeatBox->adjustSize();
}

// Puts the tool back in draw mode with snap on. The checkboxes and mode buttons are left as they
// are.
void FreeFigureTab::ResetEditorFlags() {
    tool_.SetSelectionMode(false);
    tool_.SetSnap(true);
}

// True for the grid and for any widget inside it, such as a cell editor. A null receiver gives
// false.
bool FreeFigureTab::TakesCommaRule(const QWidget* receiver) const {
    return receiver && (receiver == FiguurGrid || FiguurGrid->isAncestorOf(receiver));
}

// Inside a QStackedWidget the tab is active only while it is the current page. With any other
// parent, or with none, visibility decides.
bool FreeFigureTab::IsActivePage() const {
    const auto* pages = qobject_cast<const QStackedWidget*>(parentWidget());
    return pages ? pages->currentWidget() == this : isVisible();
}

// Arrow in selection mode. In draw mode the drawing cursor is used with snap on and the cross
// without it.
void FreeFigureTab::ShowCanvasCursor() {
    if (tool_.SelectionMode())
        HatchImage->setCursor(Qt::ArrowCursor);
    else
        HatchImage->setCursor(ScreenCursor(tool_.SnapOn() ? crTekenCursor : crKruisCursor));
}

// Callers get their own FigureModel, which they may change without touching the document.
// PatternJob and OpenVrijfiguurListExecute rely on this.
FigureModel FreeFigureTab::Figure() const {
    return document_.Model();
}

int FreeFigureTab::Accuracy() const {
    return ShownItemIndex(*ComboBoxNaukeurigheid);
}

// --- The views of the document ---------------------------------------------

void FreeFigureTab::Push(FigureCommand command) {
    // A command that changes nothing never reaches the stack, so undo never meets an empty step.
    // Only the selection it carries is applied.
    if (command.ChangesNothing()) {
        document_.Select(command.selectAfter);
        return;
    }
    // Running the step makes the document report to DocumentChanged, which updates every view.
    undoStack_->push(new DocumentStep(document_, std::move(command)));
}

void FreeFigureTab::DocumentChanged(const DocumentChange& change) {
    switch (change.kind) {
    case DocumentChange::Kind::Rows: ShowRows(change); break;
    case DocumentChange::Kind::Tile: ShowTile(); break;
    case DocumentChange::Kind::Header: ShowHeader(); break;
    case DocumentChange::Kind::Selection: ShowSelection(); break;
    }
    HatchImage->update();
    // A change of selection alters neither the rows nor the tile nor the header, so the preview is
    // not asked to rebuild.
    if (change.kind != DocumentChange::Kind::Selection)
        emit patternChanged();
}

// row counts from 1. The document's four cells go to grid columns 1 to 4, so column c shows cell c
// - 1.
void FreeFigureTab::ShowRow(int row) {
    const FigureRow& cells = document_.Row(row);
    const RowReading& reading = document_.Reading(row);
    for (int c = 1; c <= 4; ++c) {
        const QString text = TextFromFile(cells[static_cast<std::size_t>(c - 1)]);
        FiguurGrid->SetCell(c, row, text);
        QTableWidgetItem* item = FiguurGrid->item(row - 1, c);
        // A cell whose item is missing can carry neither the colour nor the tip.
        if (!item)
            continue;
        if (reading.kinds[static_cast<std::size_t>(c - 1)] == CellKind::NotANumber) {
            item->setBackground(kUnreadableCell);
            item->setToolTip(tr("\"%1\" is not a number: this row is not drawn and not converted.")
                                 .arg(text));
        } else if (item->background().style() != Qt::NoBrush || !item->toolTip().isEmpty()) {
            // Only a cell that still carries the mark is reset, so readable cells are not
            // rewritten each time.
            item->setBackground(QBrush());
            item->setToolTip(QString());
        }
    }
}

void FreeFigureTab::ShowRows(const DocumentChange& change) {
    // Both guards stay up while rows are written: the blocker stops the grid's Qt signals, and
    // showing_ stops the change listener from taking the writes as edits.
    showing_ = true;
    {
        const QSignalBlocker quiet(FiguurGrid);
        const int count = document_.RowCount();
        // The grid is patched in place only when at most 64 rows came in or went out, and when its
        // data rows (RowCount without the header row) plus the change equal the document's count.
        // With 10 data rows, 1 inserted and a document of 11 rows, it is patched. With a document
        // of 12 rows, it is rebuilt.
        if (change.inserted > 64 || change.removed > 64 || FiguurGrid->RowCount() - 1 + change.inserted -
                                                                   change.removed != count) {
            // Many rows at once (an opened list, a new figure): all rows anew.
            QList<QStringList> rows;
            rows.reserve(count);
            for (int r = 1; r <= count; ++r) {
                QStringList cells;
                for (const std::string& cell : document_.Row(r))
                    cells << TextFromFile(cell);
                rows << cells;
            }
            FiguurGrid->SetDataRows(rows);
            // SetDataRows only puts the texts. The red mark and its tip come from ShowRow, which
            // is needed just for rows with an unreadable cell.
            for (int r = 1; r <= count; ++r)
                if (document_.Reading(r).HasUnreadable())
                    ShowRow(r);
        } else {
            // Only the net difference is added or removed. With 3 removed and 1 inserted, two rows
            // go and the one left is rewritten below. With 1 removed and 3 inserted, two rows are
            // added.
            for (int i = change.inserted; i < change.removed; ++i)
                FiguurGrid->RemoveDataRow(change.at);
            for (int i = change.removed; i < change.inserted; ++i)
                FiguurGrid->InsertDataRow(change.at);
            // The bound by count keeps a change that reaches past the document's end from writing
            // rows the document lacks.
            for (int r = change.at; r < change.at + change.inserted && r <= count; ++r)
                ShowRow(r);
        }
    }
    showing_ = false;
    // After the rows change, the current cell is brought back to the document's selected row, with
    // the grid's guards already down.
    ShowSelection();
}

void FreeFigureTab::ShowSelection() {
    const int row = document_.SelectedRow();
    // The cell is moved only when it differs. A selection that came from the grid itself is
    // therefore not set again.
    if (FiguurGrid->Row() != row) {
        showing_ = true;
        const QSignalBlocker quiet(FiguurGrid);
        // The current column is kept, except that column 0 (the line numbers) or no column at all
        // moves the cell to X start.
        FiguurGrid->SetSelectedCell(FiguurGrid->Col() < 1 ? 1 : FiguurGrid->Col(), row);
        showing_ = false;
    }
    HatchImage->update();
}

void FreeFigureTab::ShowHeader() {
    showing_ = true;
    const FigureHeader header = document_.Header();
    // Compared as UTF-8 bytes. The text is rewritten only when it differs, which keeps the cursor
    // in place while the user types, since every keystroke also reaches the document.
    if (NaamEditVrij->text().toStdString() != header.name) {
        NaamEditVrij->setText(TextFromFile(header.name));
        // Back at the start, so the beginning of a long name stays in sight.
        NaamEditVrij->setCursorPosition(0);
    }
    SelectItemByText(*VrijeFiguurUnits, QString::fromStdString(header.units));
    SelectItemByText(*VrijeFiguurType, QString::fromStdString(header.type));
    showing_ = false;
}

void FreeFigureTab::LayoutPanel() {
    // The written panel fits the tile's canvas; a larger window adds its share.
    const QSize extra = context_.WindowGrowth().expandedTo(QSize(0, 0));
    const CanvasView& view = tool_.Viewport();
    // Without a tile the panel keeps the 300 by 300 start canvas.
    const QSize canvas = document_.HasTile() ? QSize(view.canvasWidth(), view.canvasHeight()) : QSize(300, 300);
    // Shrinking is clamped to nothing by expandedTo. For example, with no tile and a window grown
    // by 100 by 50, the panel becomes 362 by 352 (300 + 2 + 60, 300 + 2 + 50), and the canvas 360
    // by 350 inside its 1-pixel frame.
    DP->resize(canvas.width() + 2 + static_cast<int>(std::lround(0.6 * extra.width())),
               canvas.height() + 2 + extra.height());
    HatchImage->resize(DP->width() - 2, DP->height() - 2);
}

bool FreeFigureTab::eventFilter(QObject* watched, QEvent* event) {
    // Only resizes of the tab itself are handled. The event is still passed on, so the tab
    // receives it as usual.
    if (watched == this && event->type() == QEvent::Resize)
        LayoutPanel();
    return QWidget::eventFilter(watched, event);
}

void FreeFigureTab::ZoomCanvas(QPoint at, int wheelDelta) {
    if (!document_.HasTile() || wheelDelta == 0)
        return;
    // One wheel notch is 120, so each notch zooms by 1.25 about the pixel under the mouse. A delta
    // of -240 gives 1.25 to the power -2, which is 0.64.
    tool_.View().ZoomAbout(IntPixel{at.x(), at.y()}, std::pow(1.25, wheelDelta / 120.0));
    tool_.ViewChanged();
    ShowReadout();
    HatchImage->update();
}

// Without a tile there is no view to move. After a move the tool is told, and the read-out and the
// canvas follow.
void FreeFigureTab::PanCanvas(int dx, int dy) {
    if (!document_.HasTile())
        return;
    tool_.View().Pan(dx, dy);
    tool_.ViewChanged();
    ShowReadout();
    HatchImage->update();
}

void FreeFigureTab::FitCanvas() {
    if (!document_.HasTile())
        return;
    // Fits to the canvas's current pixel size, so the result follows whatever LayoutPanel last
    // set.
    tool_.View().Fit(HatchImage->width(), HatchImage->height(), 0.1);
    tool_.ViewChanged();
    ShowReadout();
    HatchImage->update();
}

void FreeFigureTab::FitNewTile() {
    // At the start size the start view shows the whole tile as it is; a
    // larger window has a larger canvas, which the tile is fitted to.
    const QSize growth = context_.WindowGrowth();
    // When the window is at or below the start size in both directions, the start view is kept as
    // it is.
    if (growth.width() > 0 || growth.height() > 0)
        FitCanvas();
}

void FreeFigureTab::ShowTile() {
    // The tool learns the tile first, so that Viewport already has the new canvas size when
    // LayoutPanel and the picture label read it.
    tool_.TileChanged();
    HatchImage->FollowTile();
    LayoutPanel();
    BackGroundImage->resize(tool_.Viewport().canvasWidth(), tool_.Viewport().canvasHeight());
    const bool figure = document_.HasTile();
    // These actions need a tile. The clear-picture action follows a picture rather than a tile, so
    // it is only switched off below.
    for (QAction* action : {commands_.AddfiguurLijn, commands_.DeleteFiguurLijnAction,
                            commands_.SafeVrijFiguurlist, commands_.OpenPictureAction})
        action->setEnabled(figure);
    // With no tile left there is nothing to put a picture under, so any picture goes as well.
    if (!figure) {
        RemoveBackgroundPicture();
        commands_.DeleteBackGroundImageAction->setEnabled(false);
    }
    HatchImage->setEnabled(figure);
    RefreschButton->setEnabled(figure);
    ShowReadout();
}

// Two labels: the coordinates and a two-line text with the length and the angle, the latter
// translated through CoreMessage.
void FreeFigureTab::ShowReadout() {
    XYPos->setText(QString::fromStdString(tool_.Readout()));
    LengthReadout->setText(CoreMessage(tool_.LengthReadout()));
}

void FreeFigureTab::CellCommitted(int row, int column, const QString& text) {
    // A row the document does not have cannot take an edit. The grid is redrawn from the document
    // through ShowRows, as if every row had changed.
    if (row > document_.RowCount()) {
        // Rows the document does not have: the grid shows the document again.
        ShowRows({DocumentChange::Kind::Rows, 1, document_.RowCount(), document_.RowCount()});
        return;
    }
    // The command is built from the cell's text as UTF-8 and the row and column as the grid gives
    // them.
    FigureCommand command = EditCellCommand(document_, row, column, text.toStdString());
    if (command.ChangesNothing()) {
        // The grid shows the document's text again (a number in its form).
        showing_ = true;
        {
            // The blocker stops the grid's signals, and showing_ also keeps the change listener
            // from taking the rewrite as a new edit.
            const QSignalBlocker quiet(FiguurGrid);
            ShowRow(row);
        }
        showing_ = false;
        return;
    }
    Push(std::move(command));
}

void FreeFigureTab::PasteBlock(const QString& text) {
    const int row = std::max(FiguurGrid->Row(), 1);
    const int column = std::max(FiguurGrid->Col(), 1);
    Push(PasteBlockCommand(document_, row, column, text.toStdString()));
}

// --- The preview --------------------------------------------------------------

namespace {

// The figure's offer to the preview from a copy of the figure, so that it
// can be made on another thread. Rows with a cell that is no number were
// emptied in the copy and are named here.
OfferedPattern FigureOffer(const FigureModel& figure, int accuracy, const std::vector<bool>& unreadable,
                           FigureConversionCache& cache) {
    OfferedPattern offered;
    const FigureHatch hatch = cache.Write(figure, accuracy);
    // A refused conversion offers only its message, with no lines, overlay or notes.
    if (hatch.refusal) {
        offered.message = CoreMessage(*hatch.refusal);
        return offered;
    }
    offered.lines = hatch.lines;
    // The findings name the rows each line draws (several at the exact level).
    offered.rows = GridLines{0, 0, hatch.lineRows};
    // Segments are sorted below by whether their row converted to a line family, so the preview
    // can draw the two kinds apart.
    offered.overlay = FigureOverlay{figure.tileWidth, figure.tileHeight, {}, {}};
    offered.home = DefaultTileView(figure.tileWidth, figure.tileHeight);
    // The list of notes is created even when it stays empty, so an empty list still counts as a
    // finding.
    std::vector<SeamNote>& seams = offered.seams.emplace();
    const std::vector<FigureRowConversion>& converted = cache.Rows();
    // Only the rows that need attention are named; the rest are counted.
    std::size_t onTheEnd = 0;
    // Bounded by both sizes, so a cache holding fewer or more rows than the figure is never read
    // past its end.
    for (std::size_t r = 0; r < converted.size() && r < figure.rows.size(); ++r) {
        const FigureRow& row = figure.rows[r];
        const FigureRowConversion& conversion = converted[r];
        const bool family = conversion.outcome == FigureRowConversion::Outcome::Family;
        // The row is read from the copy, where rows with an unreadable cell were already emptied.
        const RowReading reading = ReadFigureRow(row);
        if (reading.IsSegment()) {
            const Segment segment{reading.values[0], reading.values[1], reading.values[2], reading.values[3]};
            (family ? offered.overlay->withFamily : offered.overlay->withoutFamily).push_back(segment);
        }
        const int number = static_cast<int>(r + 1);
        // The first matching case names the row. An unreadable cell comes first, because its row
        // was emptied. Next a complete family row is measured: a distance up to kListedSeam is
        // only counted, a larger one is listed, and no distance is reported as not measurable.
        // Then a family row with an empty cell, a conversion error, and last an empty row without
        // a family.
        if (r < unreadable.size() && unreadable[r]) {
            seams.push_back({FreeFigureTab::tr("Line %1: a cell is no number, the row is left out").arg(number), true});
        } else if (family && IsCompleteRow(row)) {
            const std::optional<double> distance = DashEndDistance(row, conversion.line);
            if (distance && *distance <= kListedSeam)
                ++onTheEnd;
            else if (distance)
                seams.push_back({CoreMessage(DeviationLine(r + 1, *distance)), false});
            else
                seams.push_back({FreeFigureTab::tr("Line %1: the dash end cannot be measured").arg(number), true});
        } else if (family) {
            seams.push_back({FreeFigureTab::tr("Line %1: a cell is empty and counts as 0").arg(number), true});
        } else if (const std::optional<std::string> error = RowErrorLine(conversion, r + 1)) {
            seams.push_back({CoreMessage(*error), true});
        } else {
            seams.push_back({FreeFigureTab::tr("Line %1: a cell is empty, no line family").arg(number), true});
        }
    }
    // All rows counted above share one closing line. For example, 3 such rows give "3 more lines
    // end on the drawn end", and 1 row gives the singular form.
    if (onTheEnd > 0)
        seams.push_back({(onTheEnd == 1 ? FreeFigureTab::tr("1 more line ends on the drawn end (within %1)")
                                              .arg(kListedSeam)
                                        : FreeFigureTab::tr("%1 more lines end on the drawn end (within %2)")
                                              .arg(onTheEnd)
                                              .arg(kListedSeam)),
                         false});
    return offered;
}

}  // namespace

std::function<OfferedPattern()> FreeFigureTab::PatternJob() {
    // Everything the job needs is taken here, on the calling thread, and captured by value, so the
    // document can change while the job runs elsewhere.
    FigureModel figure = Figure();
    // One flag per row. The document's readings count rows from 1, hence r + 1.
    std::vector<bool> unreadable(figure.rows.size());
    for (std::size_t r = 0; r < figure.rows.size(); ++r)
        if (document_.Reading(static_cast<int>(r + 1)).HasUnreadable()) {
            unreadable[r] = true;
            figure.rows[r] = FigureRow{};  // never read as 0: left out of the picture
        }
    // The preview runs one job at a time, so the cache is never shared.
    return [figure = std::move(figure), accuracy = Accuracy(), unreadable = std::move(unreadable),
            cache = previewCache_] { return FigureOffer(figure, accuracy, unreadable, *cache); };
}

// Runs the same job at once, on the calling thread.
OfferedPattern FreeFigureTab::OfferPattern() {
    return PatternJob()();
}

// --- Commands ----------------------------------------------------------------

bool FreeFigureTab::NewFigure(double width, double height) {
    // No command means the size was refused. Then nothing changes and false is returned.
    std::optional<FigureCommand> command = NewFigureCommand(document_, width, height);
    if (!command)
        return false;
    tool_.Cancel();
    RemoveBackgroundPicture();
    commands_.DeleteBackGroundImageAction->setEnabled(false);
    HatchImage->SetHighlight(false);
    Push(std::move(*command));
    // The fit comes after Push, so it acts on the tile the new figure just set.
    FitNewTile();
    emit newDocument();
    return true;
}

void FreeFigureTab::Undo() {
    // A segment being drawn is the step in progress: undo drops it first.
    if (tool_.Cancel()) {
        HatchImage->update();
        return;
    }
    // The highlight is dropped before the step is taken back, as it is for every figure that
    // replaces or restores lines.
    HatchImage->SetHighlight(false);
    undoStack_->undo();
}

// Like Undo: a segment being drawn is dropped first, and nothing is redone in that call.
void FreeFigureTab::Redo() {
    if (tool_.Cancel()) {
        HatchImage->update();
        return;
    }
    HatchImage->SetHighlight(false);
    undoStack_->redo();
}

void FreeFigureTab::NieuwFiguurClick() {
    // A new figure is refused while a segment is being drawn.
    if (tool_.Drawing())
        return;
    // A cancelled or refused size leaves the figure and its commands as they were.
    FigureSizeDialog* dialog = dialogs_.NewVrijHatch;
    if (context_.platform().ExecModal(*dialog) != QDialog::Accepted)
        return;
    const auto height = ReadTileSide(dialog->HoogteEdit->text().toStdString());
    const auto width = ReadTileSide(dialog->BreedteEdit->text().toStdString());
    // One error box covers both an unreadable side and a size that NewFigure refuses.
    if (!height || !width || !NewFigure(*width, *height))
        context_.platform().ShowErrorBox(CoreText(kWrongValueInput),
                                         tr("Error"), context_.window());
}

void FreeFigureTab::AddfiguurLijnExecute() {
    Push(AddRowCommand(document_));
}

void FreeFigureTab::DeleteFiguurLijnActionExecute() {
    Push(RemoveRowCommand(document_));
}

void FreeFigureTab::FiguurGridKeyDown() {
    // Enter has committed the cell: the row was cut back to the tile then.
    HatchImage->update();
}

void FreeFigureTab::FiguurGridSelectCell(int /*column*/, int row) {
    // Skipped while the tab moves the cell itself, since the document already has that selection.
    if (showing_)
        return;
    document_.Select(row);
    HatchImage->SetHighlight(true);
}

// A click on the cell that is already current changes no cell, so the line is highlighted here as
// well.
void FreeFigureTab::FiguurGridClick() {
    HatchImage->SetHighlight(true);
}

// Each move goes to the tool, then the read-out and the canvas follow.
void FreeFigureTab::HatchImageMouseMove(int x, int y) {
    tool_.MouseMove(IntPixel{x, y});
    ShowReadout();
    HatchImage->update();
}

void FreeFigureTab::HatchImageClick() {
    // Where the mouse is: the axis lock and snapping act on it in the tool.
    const IntPixel at = tool_.MousePixel();
    const bool drawing = tool_.Drawing();
    // A result of 1 or more is a line the click picked in selection mode. Otherwise, a click that
    // ends the drawing has finished a segment.
    const int row = tool_.Click(at);
    if (row >= 1) {
        document_.Select(row);
        HatchImage->SetHighlight(true);
    } else if (drawing && !tool_.Drawing()) {
        HatchImage->SetHighlight(false);  // a segment was drawn
    }
    ShowReadout();
    HatchImage->update();
}

void FreeFigureTab::RefreschButtonClick() {
    HatchImage->update();
}

// 3 pixels when thick lines are checked, otherwise 1.
void FreeFigureTab::DikkePenClick() {
    HatchImage->SetPenWidth(DikkePen->isChecked() ? 3 : 1);
}

// The cursor shows whether snap is on, so it changes with the box.
void FreeFigureTab::CheckBoxSnapClick() {
    tool_.SetSnap(CheckBoxSnap->isChecked());
    ShowCanvasCursor();
}

// The canvas is repainted so it can show the selection state at once.
void FreeFigureTab::SpeedButtonSelectieModeClick() {
    tool_.SetSelectionMode(true);
    ShowCanvasCursor();
    HatchImage->update();
}

void FreeFigureTab::SpeedButtonTekenmodeClick() {
    tool_.SetSelectionMode(false);
    ShowCanvasCursor();
}

bool FreeFigureTab::FormKeyDown(QKeyEvent* event) {
    bool used = false;
    // The tool gets the shift state, whether the key is Escape, and whether this tab is the page
    // in view. Its answer tells the caller whether the key was used.
    context_.RunGuarded([&] {
        used = tool_.KeyDown(ShiftHeld(event, true), event->key() == Qt::Key_Escape, IsActivePage());
    });
    if (used)
        HatchImage->update();
    return used;
}

void FreeFigureTab::FormKeyUp(QKeyEvent* event) {
    tool_.KeyUp(ShiftHeld(event, false));
}

bool FreeFigureTab::FormKeyPress(QKeyEvent* event) {
    const QString text = event->text();
    // Only single characters in the range 0 to 127 can start a typed length. Anything else is left
    // to others.
    if (text.size() != 1 || text.at(0).unicode() > 127)
        return false;
    // The tool decides which character starts a typed length. If it declines, the key is not used.
    if (!tool_.BeginTypedLength(static_cast<char>(text.at(0).unicode())))
        return false;
    // The key counts as used as soon as the tool has begun, whatever the dialog's result.
    context_.RunGuarded([this, text] { RunTypedLength(text); });
    return true;
}

void FreeFigureTab::RunTypedLength(const QString& digit) {
    LengthEntryDialog* box = dialogs_.InputRubberForm;
    // Cleared and seeded with the typed character, so the character that opened the box is not
    // lost.
    box->InPutRubberEdit->clear();
    box->InPutRubberEdit->setText(digit);
    const IntPixel cursor = tool_.CursorPixel();
    // Placed beside the cursor. With the window at (100, 50) and the cursor pixel at (40, 30), the
    // 122 by 22 box appears at (150, 200).
    const QPoint corner = window()->pos() + QPoint(cursor.x + 10, cursor.y + 120);
    box->setGeometry(QRect(corner, QSize(122, 22)));
    bool accepted = false;
    // If the dialog throws, the tool's typed length is ended as cancelled before the exception
    // goes on, so the tool is not left waiting for a length.
    try {
        accepted = context_.platform().ExecModal(*box) == QDialog::Accepted;
    } catch (...) {
        tool_.EndTypedLength(false, std::string());
        throw;
    }
    // The text is read before the field is cleared for the next use.
    const auto outcome = tool_.EndTypedLength(accepted, box->InPutRubberEdit->text().toStdString());
    box->InPutRubberEdit->clear();
    if (outcome == DrawTool::TypedLength::Finished)
        HatchImage->SetHighlight(false);
    HatchImage->update();
    // A text that does not read as a number leaves the figure unchanged and only warns.
    if (outcome == DrawTool::TypedLength::NotANumber)
        context_.platform().ShowWarningBox(CoreText(DrawTool::kNoValidNumber),
                                           QString(), context_.window());
}

void FreeFigureTab::ButtonCreateHatchClick() {
    // A blank name is refused before any conversion work.
    if (IsBlankPatternName(NaamEditVrij->text().toStdString())) {
        context_.platform().ShowErrorBox(CoreText(kBlankPatternNameMessage),
                                         tr("Error"), context_.window());
        return;
    }
    // The error form's list starts empty for this run.
    dialogs_.ErrorForm->ErrorMemo->clear();
    const FigureModel figure = Figure();
    FigureHatch hatch;
    {
        // The busy cursor covers the conversion only. It is gone before any box appears.
        const BusyCursor busy;
        hatch = WriteFigureHatch(figure, Accuracy(), WriteTargetOf(*WriteForBox));
    }
    if (hatch.refusal) {
        context_.platform().ShowErrorBox(CoreMessage(*hatch.refusal),
                                         CoreText(kFigureRefusedCaption),
                                         context_.window());
    } else {
        // The form is handed to ShowReaderWarnings. The memo is then emptied again so that the
        // list below starts fresh.
        ShowReaderWarnings(context_, *dialogs_.ErrorForm, hatch.lines, WriteTargetOf(*WriteForBox));
        dialogs_.ErrorForm->ErrorMemo->clear();
        // The error list follows whatever the save flow did, cancelled or not.
        SavePattern(context_.platform(), context_.saveDialog(), context_.window(), hatch.lines,
                    PatternSaveMessages(),
                    ProposedPatternName(NaamEditVrij->text(), WriteTargetOf(*WriteForBox)));
    }
    // Errors and deviations are listed whether the hatch was refused or written.
    for (const std::string& error : hatch.errors)
        dialogs_.ErrorForm->ErrorMemo->appendPlainText(CoreMessage(error));
    for (const std::string& deviation : hatch.deviations)
        dialogs_.ErrorForm->ErrorMemo->appendPlainText(CoreMessage(deviation));
    // The form opens only when there is something in it.
    if (!dialogs_.ErrorForm->Lines().isEmpty())
        context_.platform().ExecModal(*dialogs_.ErrorForm);
}

void FreeFigureTab::SaveIntoLibraryClick() {
    // Converted just as for Create Hatch. A refusal is shown, and otherwise the reader warnings
    // are given and the lines go to the library.
    const FigureHatch hatch = WriteFigureHatch(Figure(), Accuracy(), WriteTargetOf(*WriteForBox));
    if (hatch.refusal)
        context_.platform().ShowErrorBox(CoreMessage(*hatch.refusal),
                                         CoreText(kFigureRefusedCaption), context_.window());
    else {
        ShowReaderWarnings(context_, *dialogs_.ErrorForm, hatch.lines, WriteTargetOf(*WriteForBox));
        SaveIntoLibrary(context_, hatch.lines);
    }
}

void FreeFigureTab::SafeVrijFiguurlistExecute() {
    Platform& platform = context_.platform();
    QWidget* owner = context_.window();
    const FigureModel figure = Figure();
    // A list cannot be saved while a cell does not read as a number. All such cells are named in
    // one error.
    const std::vector<UnreadableCell> unreadable = UnreadableFigureCells(figure.rows);
    if (!unreadable.empty()) {
        platform.ShowErrorBox(CoreMessage(UnreadableCellsMessage(unreadable)), tr("Error"),
                              owner);
        return;
    }
    const std::string bytes = CoordinateListBytes(figure);
    // The three answers SaveFile may need: whether to overwrite, that an old list was not erased,
    // and why saving failed. They capture locals by reference, which stay alive for the SaveFile
    // call.
    const SaveQuestions questions{
        [&](const QString& path) {
            return Ask(platform, OverwriteListQuestion(QDir::toNativeSeparators(path).toStdString()),
                       owner);
        },
        [&] { ShowMessage(platform, ListNotErasedWarning(), owner); },
        [&](const QString& reason) {
            ShowMessage(platform, ListSaveFailedWarning(reason.toStdString()), owner);
        },
    };
    SaveFile(platform, *dialogs_.SaveDialogVrijFiguur, owner, bytes, questions);
}

void FreeFigureTab::OpenVrijfiguurListExecute() {
    Platform& platform = context_.platform();
    QWidget* owner = context_.window();
    FileDialog& dialog = *dialogs_.OpenDialogVrijFiguur;
    if (!dialog.Execute(platform, owner))
        return;
    const QString path = dialog.FileName();
    std::string bytes, error;
    // encodeName turns the path into the file system's 8-bit form. The error text comes back in
    // the local 8-bit encoding.
    if (!ReadFileBytes(QFile::encodeName(path).toStdString(), bytes, error)) {
        platform.ShowWarningBox(QString::fromLocal8Bit(error), QString(), owner);
        return;
    }
    // The file is read into a copy first: the figure changes only once the
    // file has proved to be a list and the user agreed to drop the figure.
    FigureModel figure = Figure();
    const CoordinateListRead read = ReadCoordinateList(bytes, figure);
    // A failed read may or may not carry a message. Either way nothing changes.
    if (read.outcome == CoordinateListRead::Outcome::Failed) {
        if (read.message)
            ShowMessage(platform, *read.message, owner);
        return;
    }
    // A file that read without failing but gave no new figure is reported as not being a
    // coordinate list.
    if (!read.newFigure) {
        ShowMessage(platform, NotACoordinateList(QDir::toNativeSeparators(path).toStdString()), owner);
        return;
    }
    if (!Ask(platform, OpenListQuestion(), owner))
        return;
    // Same reset as for a new figure: drawing cancelled, picture and highlight removed, then one
    // undoable step.
    tool_.Cancel();
    RemoveBackgroundPicture();
    commands_.DeleteBackGroundImageAction->setEnabled(false);
    HatchImage->SetHighlight(false);
    Push(ReplaceFigureCommand(document_, figure, "Open list"));
    // A message from a successful read is shown only after the figure has been replaced.
    if (read.message)
        ShowMessage(platform, *read.message, owner);
    dialog.DocumentDone();
}

void FreeFigureTab::RestoreFigure(const FigureModel& figure, int accuracy) {
    tool_.Cancel();
    RemoveBackgroundPicture();
    commands_.DeleteBackGroundImageAction->setEnabled(false);
    HatchImage->SetHighlight(false);
    // The restore is pushed so that every view updates through DocumentChanged. The stack is then
    // cleared, so no undo reaches back past the restored figure.
    Push(ReplaceFigureCommand(document_, figure, "Restore"));
    undoStack_->clear();
    // Set after the figure, so the accuracy change raises its own patternChanged for the restored
    // pattern.
    ComboBoxNaukeurigheid->setCurrentIndex(accuracy);
}

void FreeFigureTab::LoadImportedFigure(const FigureModel& imported) {
    // An imported drawing is one step to undo, as an opened list, and a new
    // document named as the import names it; the figure's type stays.
    FigureModel figure = imported;
    // Everything else comes from the import. Only the type is kept from the current figure.
    figure.type = document_.Model().type;
    tool_.Cancel();
    RemoveBackgroundPicture();
    commands_.DeleteBackGroundImageAction->setEnabled(false);
    HatchImage->SetHighlight(false);
    Push(ReplaceFigureCommand(document_, figure, "Import drawing"));
    FitNewTile();
    emit newDocument();
}

// The hidden label's pixmap is the record of a loaded picture. RemoveBackgroundPicture clears it.
bool FreeFigureTab::HasBackgroundPicture() const {
    return !BackGroundImage->pixmap().isNull();
}

void FreeFigureTab::RemoveBackgroundPicture() {
    // An empty background shows white over the canvas's size.
    BackGroundImage->clear();
    // Both copies go: the label's and the one the canvas paints.
    HatchImage->SetPicture(QPixmap());
    picturePath_.clear();
}

void FreeFigureTab::OpenPictureActionExecute() {
    FileDialog& dialog = *dialogs_.OpenPictureDialog;
    if (!dialog.Execute(context_.platform(), context_.window()))
        return;
    OpenPictureFile(dialog.FileName());
}

bool FreeFigureTab::OpenPictureFile(const QString& path) {
    PictureResult picture;
    {
        // The busy cursor covers the decoding only, not the error box.
        const BusyCursor busy;
        picture = ReadBackgroundPicture(path, pictureLimits_);
    }
    if (picture.image.isNull()) {
        // The picture shown, if any, and the clear command stay as they were.
        context_.platform().ShowStandardError(picture.error, context_.window());
        return false;
    }
    // The path is kept only once a picture has been decoded.
    picturePath_ = path;
    // Scaled to fit the panel with its proportions kept, in the middle.
    const QSize canvas = document_.HasTile()
                             ? QSize(tool_.Viewport().canvasWidth(), tool_.Viewport().canvasHeight())
                             : HatchImage->size();
    BackGroundImage->resize(canvas);
    // For example, a 600 by 300 picture on a 300 by 300 canvas becomes 300 by 150, and the label's
    // centre alignment places it in the middle.
    const QImage fitted = picture.image.scaled(canvas, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    BackGroundImage->setPixmap(QPixmap::fromImage(fitted));
    commands_.DeleteBackGroundImageAction->setEnabled(true);
    // The canvas is given the label's scaled pixmap and paints it under the figure.
    HatchImage->SetPicture(BackGroundImage->pixmap());
    return true;
}

// Clearing leaves nothing to clear, so the action switches itself off.
void FreeFigureTab::DeleteBackGroundImageActionExecute() {
    RemoveBackgroundPicture();
    commands_.DeleteBackGroundImageAction->setEnabled(false);
}

// Opens the help page that ships with the program, through the platform.
void FreeFigureTab::HelpVrijeFiguurActionExecute() {
    OpenShippedPage(context_.platform(), QString::fromLatin1(kFigureHelpPage), context_.window());
}

}  // namespace quiltmark
