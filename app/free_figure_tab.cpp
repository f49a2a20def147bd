#include "app/free_figure_tab.h"

#include <QAbstractButton>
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
#include <QToolButton>

#include "app/control_factory.h"
#include "app/cursors.h"
#include "app/library_flow.h"
#include "app/icons.h"
#include "app/string_grid.h"
#include "app/tab_context.h"
#include "app/window_appearance.h"
#include "app/error_form.h"
#include "app/figure_canvas.h"
#include "app/file_dialog.h"
#include "app/file_text.h"
#include "app/grid_history.h"
#include "app/helper_programs.h"
#include "app/input_rubber_form.h"
#include "app/new_vrij_hatch.h"
#include "app/platform.h"
#include "app/save_flow.h"
#include "app/web_pages.h"
#include "core/figure/coordinate_list.h"
#include "core/figure/exact_search.h"
#include "core/figure/figure_model.h"
#include "core/figure/figure_writer.h"
#include "core/file_io.h"
#include "core/numbers.h"

namespace quiltmark {

namespace {

constexpr const char* kWrongValueInput = "Wrong value input";

// Shows a message the core handed over as data.
void ShowMessage(Platform& platform, const FigureMessage& message, QWidget* owner) {
    const QString text = QString::fromStdString(message.text);
    const QString caption = QString::fromStdString(message.caption);
    switch (message.box) {
    case FigureMessage::Box::Warning: platform.ShowWarningBox(text, caption, owner); break;
    case FigureMessage::Box::Error: platform.ShowErrorBox(text, caption, owner); break;
    case FigureMessage::Box::Question: platform.AskOkCancel(text, caption, 1, owner); break;
    }
}

bool Ask(Platform& platform, const FigureMessage& question, QWidget* owner) {
    return platform.AskOkCancel(QString::fromStdString(question.text),
                                QString::fromStdString(question.caption), 1, owner);
}

// The busy cursor for as long as it lives.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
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

// The picture decoder: next to the program in the build tree, in
// libexec/quiltmark once installed.
QString PictureDecoderPath() {
    return HelperProgramPath(QStringLiteral("quiltmark-picture-decoder"));
}

}  // namespace

FreeFigureTab::FreeFigureTab(const TabContext& context, const FigureCommands& commands)
    : QWidget(nullptr), State(editor_.State), context_(context), commands_(commands) {
    const FigureCommands& form = commands_;
    setObjectName(QStringLiteral("VrijFiguurTabSheet"));

    // Top row: new figure and background picture, grid rows and lists.
    NieuwFiguur = new QPushButton(this);
    NieuwFiguur->setObjectName(QStringLiteral("NieuwFiguur"));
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
    BackGroundImage = new QLabel(DP);
    BackGroundImage->setObjectName(QStringLiteral("BackGroundImage"));
    BackGroundImage->setGeometry(1, 1, 300, 300);
    BackGroundImage->setAutoFillBackground(true);
    QPalette white = BackGroundImage->palette();
    white.setColor(QPalette::Window, Qt::white);
    BackGroundImage->setPalette(white);
    BackGroundImage->setAlignment(Qt::AlignCenter);
    HatchImage = new FigureCanvasWidget(DP);
    HatchImage->setGeometry(1, 1, 300, 300);
    HatchImage->setEnabled(false);

    FiguurGrid = new StringGrid(5, this);
    FiguurGrid->setObjectName(QStringLiteral("FiguurGrid"));
    FiguurGrid->setGeometry(318, 36, 252, 302);
    FiguurGrid->SetDefaultColWidth(50);
    grid_ = std::make_unique<StringFigureGrid>(*FiguurGrid);
    history_ = new GridHistory(*FiguurGrid, this);
    history_->captureDocument = [this] {
        return DocumentState{{NaamEditVrij->text(), VrijeFiguurUnits->currentText(),
                              VrijeFiguurType->currentText()},
                             State.Tile.width,
                             State.Tile.height};
    };
    history_->restoreDocument = [this](const DocumentState& state) {
        NaamEditVrij->setText(state.fields.value(0));
        VrijeFiguurUnits->setCurrentText(state.fields.value(1));
        VrijeFiguurType->setCurrentText(state.fields.value(2));
        if (state.tileWidth != State.Tile.width || state.tileHeight != State.Tile.height)
            RestoreTile(state.tileWidth, state.tileHeight);
    };
    // A segment is one step from its first click to its second.
    history_->holdOpen = [this] { return State.Drawing; };
    history_->afterApply = [this] { editor_.RedrawFigure(*grid_, *HatchImage); };
    pictureLimits_.decoderProgram = PictureDecoderPath();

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
    PreviewButton = new QPushButton(this);
    PreviewButton->setObjectName(QStringLiteral("PreviewFiguurButton"));
    PreviewButton->setGeometry(541, 5, 85, 25);
    SaveIntoLibraryButton = new QPushButton(QStringLiteral("Save into library\u2026"), this);
    SaveIntoLibraryButton->setObjectName(QStringLiteral("SaveIntoLibraryFiguurButton"));
    SaveIntoLibraryButton->setGeometry(511, 375, 115, 25);
    context_.Connect(SaveIntoLibraryButton, &QPushButton::clicked, this,
                     &FreeFigureTab::SaveIntoLibraryClick);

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
            // The click happens where the mouse was last seen moving; a click
            // without a move before it moves there first.
            if (State.MousePixel != IntPixel{x, y})
                HatchImageMouseMove(x, y);
            HatchImageClick();
        });
    });
    connect(HatchImage, &FigureCanvasWidget::readoutChanged, XYPos, &QLabel::setText);
    connect(PreviewButton, &QPushButton::clicked, this, [this] { context_.ShowPreview(); });

    connect(FiguurGrid, &StringGrid::gridChanged, this, &FreeFigureTab::patternChanged);
    connect(NaamEditVrij, &QLineEdit::textChanged, this, &FreeFigureTab::patternChanged);
    for (QComboBox* box : {VrijeFiguurType, VrijeFiguurUnits, ComboBoxNaukeurigheid})
        connect(box, &QComboBox::currentTextChanged, this, &FreeFigureTab::patternChanged);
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
    // The exact conversion comes after the written levels, as item 3.
    ComboBoxNaukeurigheid->addItem(QString::fromLatin1(kExactAccuracyItem));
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
    ButtonCreateHatch->setToolTip(QStringLiteral("Ctrl+E"));
    PreviewButton->setText(QStringLiteral("Preview"));
    PreviewButton->setToolTip(QStringLiteral("Preview (F5)"));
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


bool FreeFigureTab::IsActivePage() const {
    const auto* pages = qobject_cast<const QStackedWidget*>(parentWidget());
    return pages ? pages->currentWidget() == this : isVisible();
}

void FreeFigureTab::SetFigureCommandsEnabled(bool on) {
    for (QAction* action : {commands_.AddfiguurLijn, commands_.DeleteFiguurLijnAction,
                            commands_.SafeVrijFiguurlist})
        action->setEnabled(on);
    HatchImage->setEnabled(on);
    RefreschButton->setEnabled(on);
}

void FreeFigureTab::ShowCanvasCursor() {
    if (State.SelectionMode)
        HatchImage->setCursor(Qt::ArrowCursor);
    else
        HatchImage->setCursor(ScreenCursor(State.SnapOn ? crTekenCursor : crKruisCursor));
}

FigureModel FreeFigureTab::Figure() const {
    FigureModel figure;
    figure.tileWidth = State.Tile.width;
    figure.tileHeight = State.Tile.height;
    figure.units = VrijeFiguurUnits->currentText().toStdString();
    figure.name = NaamEditVrij->text().toStdString();
    figure.type = VrijeFiguurType->currentText().toStdString();
    figure.rows = grid_->Rows();
    return figure;
}

int FreeFigureTab::Accuracy() const {
    return ShownItemIndex(*ComboBoxNaukeurigheid);
}

void FreeFigureTab::ShowPanelForCanvas() {
    DP->resize(HatchImage->width() + 2, HatchImage->height() + 2);
    RemoveBackgroundPicture();
    HatchImage->SetTransparent(false);
    HatchImage->move(1, 1);
    const bool figure = editor_.HasFigure();
    for (QAction* action : {commands_.AddfiguurLijn, commands_.DeleteFiguurLijnAction,
                            commands_.SafeVrijFiguurlist, commands_.OpenPictureAction})
        action->setEnabled(figure);
    if (!figure)
        commands_.DeleteBackGroundImageAction->setEnabled(false);
    HatchImage->setEnabled(figure);
    RefreschButton->setEnabled(figure);
}

bool FreeFigureTab::NewFigure(std::int32_t width, std::int32_t height) {
    editor_.ThickPen = DikkePen->isChecked();
    const bool made = editor_.NewFigure(width, height, *grid_, *HatchImage);
    if (made)
        ShowPanelForCanvas();
    emit patternChanged();  // the tile
    return made;
}

void FreeFigureTab::RestoreTile(std::int32_t width, std::int32_t height) {
    editor_.ThickPen = DikkePen->isChecked();
    editor_.RestoreTile(width, height, *HatchImage);
    ShowPanelForCanvas();
    emit patternChanged();  // the tile
}

void FreeFigureTab::Undo() {
    editor_.CancelDrawing(*grid_, *HatchImage);
    history_->Undo();
}

void FreeFigureTab::Redo() {
    editor_.CancelDrawing(*grid_, *HatchImage);
    history_->Redo();
}

void FreeFigureTab::NieuwFiguurClick() {
    if (State.Drawing)
        return;
    SetFigureCommandsEnabled(false);
    commands_.DeleteBackGroundImageAction->setEnabled(false);
    TNewVrijHatch* dialog = dialogs_.NewVrijHatch;
    if (context_.platform().ExecModal(*dialog) != QDialog::Accepted)
        return;
    const auto height = ParseWholeNumber(dialog->HoogteEdit->text().toStdString());
    const auto width = ParseWholeNumber(dialog->BreedteEdit->text().toStdString());
    // A tile without area is refused before anything is reset. A new figure
    // is one step to undo.
    const GridHistory::DocumentStep step(*history_);
    if (!height || !width || !NewFigure(*width, *height))
        context_.platform().ShowErrorBox(QString::fromLatin1(kWrongValueInput),
                                         QStringLiteral("Error"), context_.window());
}

void FreeFigureTab::AddfiguurLijnExecute() {
    editor_.AddRow(*grid_);
}

void FreeFigureTab::DeleteFiguurLijnActionExecute() {
    editor_.DeleteRowCommand(*grid_, *HatchImage);
}

void FreeFigureTab::FiguurGridKeyDown() {
    editor_.GridEnter(*grid_, *HatchImage);
}

void FreeFigureTab::FiguurGridSelectCell(int column, int row) {
    editor_.SelectCell(column, row, *grid_, *HatchImage);
}

void FreeFigureTab::FiguurGridClick() {
    editor_.GridClick(*grid_, *HatchImage);
}

void FreeFigureTab::HatchImageMouseMove(int x, int y) {
    editor_.MouseMove(x, y, *HatchImage);
}

void FreeFigureTab::HatchImageClick() {
    editor_.Click(*grid_, *HatchImage);
}

void FreeFigureTab::RefreschButtonClick() {
    editor_.RedrawFigure(*grid_, *HatchImage);
}

void FreeFigureTab::DikkePenClick() {
    editor_.ThickPen = DikkePen->isChecked();
    editor_.RedrawFigure(*grid_, *HatchImage);
}

void FreeFigureTab::CheckBoxSnapClick() {
    editor_.SetSnap(CheckBoxSnap->isChecked());
    HatchImage->setCursor(ScreenCursor(State.SnapOn ? crTekenCursor : crKruisCursor));
}

void FreeFigureTab::SpeedButtonSelectieModeClick() {
    editor_.SelectionModeOn(*grid_, *HatchImage);
    ShowCanvasCursor();
}

void FreeFigureTab::SpeedButtonTekenmodeClick() {
    editor_.DrawModeOn();
    ShowCanvasCursor();
}

bool FreeFigureTab::FormKeyDown(QKeyEvent* event) {
    bool used = false;
    context_.RunGuarded([&] {
        used = editor_.KeyDown(ShiftHeld(event, true), event->key() == Qt::Key_Escape,
                               IsActivePage(), *grid_, *HatchImage);
    });
    return used;
}

void FreeFigureTab::FormKeyUp(QKeyEvent* event) {
    editor_.KeyUp(ShiftHeld(event, false));
}

bool FreeFigureTab::FormKeyPress(QKeyEvent* event) {
    const QString text = event->text();
    if (text.size() != 1 || text.at(0).unicode() > 127)
        return false;
    if (!editor_.BeginTypedLength(static_cast<char>(text.at(0).unicode())))
        return false;
    context_.RunGuarded([this, text] { RunTypedLength(text); });
    return true;
}

void FreeFigureTab::RunTypedLength(const QString& digit) {
    TInputRubberForm* box = dialogs_.InputRubberForm;
    box->InPutRubberEdit->clear();
    box->InPutRubberEdit->setText(digit);
    const QPoint corner = window()->pos() + QPoint(State.CursorPixel.x + 10, State.CursorPixel.y + 120);
    box->setGeometry(QRect(corner, QSize(122, 22)));
    bool accepted = false;
    try {
        accepted = context_.platform().ExecModal(*box) == QDialog::Accepted;
    } catch (...) {
        editor_.EndTypedLength(false, std::string(), *grid_, *HatchImage);
        throw;
    }
    const auto outcome = editor_.EndTypedLength(
        accepted, box->InPutRubberEdit->text().toStdString(), *grid_, *HatchImage);
    box->InPutRubberEdit->clear();
    if (outcome == FigureEditor::TypedLength::NotANumber)
        context_.platform().ShowWarningBox(QString::fromLatin1(FigureEditor::kNoValidNumber),
                                           QString(), context_.window());
}

void FreeFigureTab::ButtonCreateHatchClick() {
    dialogs_.ErrorForm->ErrorMemo->clear();
    const FigureModel figure = Figure();
    FigureHatch hatch;
    {
        const BusyCursor busy;
        hatch = WriteFigureHatch(figure, Accuracy());
    }
    if (hatch.refusal) {
        context_.platform().ShowErrorBox(QString::fromStdString(*hatch.refusal),
                                         QString::fromLatin1(kFigureRefusedCaption),
                                         context_.window());
    } else {
        // The error list follows whatever the save flow did, cancelled or not.
        SavePattern(context_.platform(), context_.saveDialog(), context_.window(), hatch.lines,
                    PatternSaveMessages(), NaamEditVrij->text());
    }
    for (const std::string& error : hatch.errors)
        dialogs_.ErrorForm->ErrorMemo->appendPlainText(QString::fromStdString(error));
    for (const std::string& deviation : hatch.deviations)
        dialogs_.ErrorForm->ErrorMemo->appendPlainText(QString::fromStdString(deviation));
    if (!dialogs_.ErrorForm->Lines().isEmpty())
        context_.platform().ExecModal(*dialogs_.ErrorForm);
}

void FreeFigureTab::SaveIntoLibraryClick() {
    const FigureHatch hatch = WriteFigureHatch(Figure(), Accuracy());
    if (hatch.refusal)
        context_.platform().ShowErrorBox(QString::fromStdString(*hatch.refusal),
                                         QString::fromLatin1(kFigureRefusedCaption), context_.window());
    else
        SaveIntoLibrary(context_, hatch.lines);
}

void FreeFigureTab::SafeVrijFiguurlistExecute() {
    Platform& platform = context_.platform();
    QWidget* owner = context_.window();
    const std::string bytes = CoordinateListBytes(Figure());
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
    if (!Ask(platform, OpenListQuestion(), owner))
        return;
    FileDialog& dialog = *dialogs_.OpenDialogVrijFiguur;
    if (!dialog.Execute(platform, owner))
        return;
    std::string bytes, error;
    if (!ReadFileBytes(QFile::encodeName(dialog.FileName()).toStdString(), bytes, error)) {
        platform.ShowWarningBox(QString::fromLocal8Bit(error), QString(), owner);
        return;
    }

    // Opening a list is one step to undo.
    const GridHistory::DocumentStep step(*history_);
    // The list is read into the figure as it stands: without a size line its
    // first segment takes the grid's last row.
    FigureModel figure = Figure();
    const CoordinateListRead read = ReadCoordinateList(bytes, figure);
    if (read.newFigure)
        NewFigure(figure.tileWidth, figure.tileHeight);
    NaamEditVrij->setText(TextFromFile(figure.name));
    NaamEditVrij->setCursorPosition(0);
    SelectItemByText(*VrijeFiguurUnits, QString::fromStdString(figure.units));
    SelectItemByText(*VrijeFiguurType, QString::fromStdString(figure.type));
    grid_->SetRows(figure.rows);
    grid_->SelectRow(grid_->RowCount(), 1);
    State.CurrentRow = grid_->RowCount();
    if (read.message)
        ShowMessage(platform, *read.message, owner);
    if (read.completed)
        editor_.RedrawFigure(*grid_, *HatchImage);
}

bool FreeFigureTab::HasBackgroundPicture() const {
    return !BackGroundImage->pixmap().isNull();
}

void FreeFigureTab::RemoveBackgroundPicture() {
    // An empty background shows white over the canvas's size.
    BackGroundImage->clear();
    BackGroundImage->resize(HatchImage->size());
}

void FreeFigureTab::OpenPictureActionExecute() {
    FileDialog& dialog = *dialogs_.OpenPictureDialog;
    if (!dialog.Execute(context_.platform(), context_.window()))
        return;
    HatchImage->SetTransparent(false);
    RemoveBackgroundPicture();
    PictureResult picture;
    {
        const BusyCursor busy;
        picture = ReadBackgroundPicture(dialog.FileName(), pictureLimits_);
    }
    if (picture.image.isNull()) {
        // The canvas stays opaque, the background white, the clear command as it was.
        context_.platform().ShowStandardError(picture.error, context_.window());
        return;
    }
    // Scaled to fit the panel with its proportions kept, in the middle.
    const QImage fitted = picture.image.scaled(BackGroundImage->size(), Qt::KeepAspectRatio,
                                               Qt::SmoothTransformation);
    BackGroundImage->setPixmap(QPixmap::fromImage(fitted));
    commands_.DeleteBackGroundImageAction->setEnabled(true);
    HatchImage->SetTransparent(true);
    State.PictureJustOpened = true;
}

void FreeFigureTab::DeleteBackGroundImageActionExecute() {
    RemoveBackgroundPicture();
    HatchImage->SetTransparent(false);
    commands_.DeleteBackGroundImageAction->setEnabled(false);
}

void FreeFigureTab::HelpVrijeFiguurActionExecute() {
    OpenShippedPage(context_.platform(), QString::fromLatin1(kFigureHelpPage), context_.window());
}

}  // namespace quiltmark
