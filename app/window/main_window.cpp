#include "app/window/main_window.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>

#include "app/window/about_dialog.h"
#include "app/window/anchors.h"
#include "app/bricks/brick_tab.h"
#include "app/window/error_list_dialog.h"
#include "app/figure/free_figure_tab.h"
#include "app/lines/free_lines_tab.h"
#include "gui/icons.h"
#include "app/figure/length_entry_dialog.h"
#include "app/figure/figure_size_dialog.h"
#include "app/window/platform.h"
#include "app/preview/preview_window.h"
#include "app/window/program_settings.h"
#include "app/window/qt_platform.h"
#include "app/window/string_grid.h"
#include "app/window/tab_documents.h"
#include "app/window/web_pages.h"
#include "app/window/window_appearance.h"

namespace quiltmark {
namespace {

// The filters are made when a dialog is made, in the window's language.
QString PatternFilter() { return MainWindow::tr("hatchfiles|*.pat"); }
QString TextFilter() { return MainWindow::tr("Textfile|*.txt"); }
QString PictureFilter() {
    return MainWindow::tr("All (*.pcx;*.ani;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)") +
           QStringLiteral("|*.pcx;*.ani;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf") +
           MainWindow::tr("|PCX Image (*.pcx)|*.pcx|ANI Image (*.ani)|*.ani|JPEG Image File "
                          "(*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|Icons "
                          "(*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf") +
           // PNG and SVG are what people have most often today; .pcx and .ani above
           // cannot be shown, so the entry chosen first covers what can.
           QLatin1Char('|') + MainWindow::tr("All pictures") +
           QStringLiteral("|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.png;*.svg") +
           MainWindow::tr("|PNG Image (*.png)|*.png|SVG Drawing (*.svg)|*.svg");
}

// The window's place, size and maximised state, kept between runs.
const char* const kGeometryKey = "window/geometry";

void SetHint(QAction* action, const QString& hint) {
    action->setToolTip(hint);
    action->setStatusTip(hint);
}

}  // namespace

MainWindow::MainWindow(Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      OpenPatternDialog(QStringLiteral("OpenDialogHatchfile"), FileDialogKind::Open,
                          tr("Open"), PatternFilter(), QStringLiteral("pat")),
      BrickSaveDialog(QStringLiteral("SaveDialog"), FileDialogKind::Save, tr("Save"),
                 PatternFilter(), QStringLiteral("pat")),
      LinesSaveDialog(QStringLiteral("SaveDialogVrijeLijn"), FileDialogKind::Save,
                          tr("Save"), PatternFilter(), QStringLiteral("pat")),
      FigureSaveDialog(QStringLiteral("SaveDialogVrijFiguurHatch"), FileDialogKind::Save,
                                tr("Save"), PatternFilter(), QStringLiteral("pat")),
      SaveListDialog(QStringLiteral("SaveDialogVrijFiguur"), FileDialogKind::Save,
                           tr("Save"), QString(), QStringLiteral("txt")),
      OpenListDialog(QStringLiteral("OpenDialogVrijFiguur"), FileDialogKind::Open,
                           tr("Open"), QString(), QStringLiteral("txt")),
      OpenPictureDialog(QStringLiteral("OpenPictureDialog"), FileDialogKind::OpenPicture,
                        QString(), QString(), QString()),
      platform_(platform),
      context_(platform, BrickSaveDialog, *this),
      linesContext_(platform, LinesSaveDialog, *this),
      figureContext_(platform, FigureSaveDialog, *this) {
    for (TabContext* context : {&context_, &linesContext_, &figureContext_})
        context->SetPreviewCommand([this] { ShowPreview(); });
    OpenLibraryDialog.SetFileMustExist(true);
    OpenLibraryDialog.SetPathMustExist(true);
    SaveLibraryDialog.SetPathMustExist(true);
    for (TabContext* context : {&context_, &linesContext_, &figureContext_})
        context->SetLibraryDialogs(&OpenLibraryDialog, &SaveLibraryDialog);
    setObjectName(QStringLiteral("MainForm"));
    // The written size is where the window starts and the smallest it gets;
    // above it the canvas and the grids take the room.
    setMinimumSize(kWindowStartWidth, kWindowStartHeight);
    resize(kWindowStartWidth, kWindowStartHeight);
    setFont(DesignFont());
    setWindowIcon(MakeIcon(IconKind::Program));

    OpenPatternDialog.SetFileMustExist(true);
    OpenPatternDialog.SetPathMustExist(true);
    SaveListDialog.SetPathMustExist(true);
    OpenListDialog.SetFileMustExist(true);
    OpenListDialog.SetPathMustExist(true);
    OpenPictureDialog.SetFileMustExist(true);

    OpenPatternAction = MakeAction("OpenHatchAction");
    OpenPatternAction->setIcon(MakeIcon(IconKind::OpenFile));
    AboutAction = MakeAction("AboutAction");
    AddRowAction = MakeAction("AddfiguurLijn");
    AddRowAction->setIcon(MakeIcon(IconKind::AddLine));
    DeleteRowAction = MakeAction("DeleteFiguurLijnAction");
    DeleteRowAction->setIcon(MakeIcon(IconKind::DeleteLine));
    SaveListAction = MakeAction("SafeVrijFiguurlist");
    SaveListAction->setIcon(MakeIcon(IconKind::SaveFile));
    OpenListAction = MakeAction("OpenVrijfiguurList");
    OpenListAction->setIcon(MakeIcon(IconKind::OpenFile));
    OpenPictureAction = MakeAction("OpenPictureAction");
    OpenPictureAction->setIcon(MakeIcon(IconKind::OpenImage));
    ClearPictureAction = MakeAction("DeleteBackGroundImageAction");
    ClearPictureAction->setIcon(MakeIcon(IconKind::ClearImage));
    FigureHelpAction = MakeAction("HelpVrijeFiguurAction");
    FigureHelpAction->setIcon(MakeIcon(IconKind::Help));
    for (QAction* action : {AddRowAction, DeleteRowAction, SaveListAction,
                            OpenPictureAction, ClearPictureAction})
        action->setEnabled(false);

    TitleLabel = new QLabel(QStringLiteral("Quiltmark Beta"), this);
    TitleLabel->setObjectName(QStringLiteral("Label2"));
    TitleLabel->setGeometry(6, 6, 317, 33);
    QFont title(FamilyOrStandIn(QString::fromLatin1(kDesignFamily)));
    title.setPixelSize(27);
    title.setBold(true);
    title.setItalic(true);
    TitleLabel->setFont(title);

    AboutButton = new QPushButton(this);
    AboutButton->setObjectName(QStringLiteral("AboutButton"));
    AboutButton->setGeometry(568, 10, 75, 25);
    AboutButton->setIcon(MakeIcon(IconKind::About));

    Tabs = new QTabWidget(this);
    Tabs->setObjectName(QStringLiteral("PageControl1"));
    Tabs->setGeometry(4, 46, 641, 469);
    FigureTab = new FreeFigureTab(
        figureContext_, FigureCommands{AddRowAction, DeleteRowAction, SaveListAction,
                                 OpenListAction, OpenPictureAction, ClearPictureAction,
                                 FigureHelpAction});
    LinesTab = new FreeLinesTab(linesContext_, OpenPatternAction);
    BrickPatternTab = new BrickTab(context_);
    // Their titles: SetTexts.
    for (QWidget* tab : std::initializer_list<QWidget*>{FigureTab, LinesTab, BrickPatternTab})
        Tabs->addTab(tab, QString());

    CloseButton = new QPushButton(this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry(572, 522, 75, 25);
    CloseButton->setIcon(MakeIcon(IconKind::Close));

    BottomPanel = new QFrame(this);
    BottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    BottomPanel->setFrameStyle(QFrame::NoFrame);
    BottomPanel->setGeometry(0, height() - 2, width(), 2);

    SetTexts();

    NewFigureDialog = new FigureSizeDialog(this);
    ErrorList = new ErrorListDialog(this);
    LengthEntry = new LengthEntryDialog(this);
    FigureTab->UseDialogs(FigureDialogs{NewFigureDialog, ErrorList, LengthEntry,
                                                 &SaveListDialog, &OpenListDialog,
                                                 &OpenPictureDialog});

    connect(AboutButton, &QPushButton::clicked, AboutAction, &QAction::trigger);
    context_.Connect(AboutAction, &QAction::triggered, this, &MainWindow::ShowAbout);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    context_.Connect(OpenPatternAction, &QAction::triggered, this, &MainWindow::OpenPattern);

    documents_ = new TabDocuments(*this);
    for (FileDialog* dialog : {&BrickSaveDialog})
        documents_->Follow(*dialog, BrickPatternTab);
    for (FileDialog* dialog : {&LinesSaveDialog, &OpenPatternDialog})
        documents_->Follow(*dialog, LinesTab);
    for (FileDialog* dialog : {&FigureSaveDialog, &SaveListDialog, &OpenListDialog})
        documents_->Follow(*dialog, FigureTab);
    connect(FigureTab, &FreeFigureTab::newDocument, this, [this] {
        documents_->StartNew(SessionTab::Figure);
        for (FileDialog* dialog : {&FigureSaveDialog, &SaveListDialog})
            dialog->StartNewDocument();
    });

    MakeKeyCommands();
    auto* anchors = new Anchors(this, [this] { return context_.WindowGrowth(); });
    anchors->Add(AboutButton, {1, 0, 0, 0});
    anchors->Add(Tabs, {0, 0, 1, 1});
    anchors->Add(CloseButton, {1, 1, 0, 0});
    anchors->Add(BottomPanel, {0, 1, 1, 0});
    CentreOnScreen(*this);
    // Where the window was at the end of the last run, maximised or not.
    const QByteArray kept = ProgramSettings().value(QString::fromLatin1(kGeometryKey)).toByteArray();
    if (!kept.isEmpty())
        restoreGeometry(kept);
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    // The preview first: it follows the tabs.
    delete preview_;
    preview_ = nullptr;
    // The controls are destroyed after this body, when the window and its
    // tabs are whole no more, and some of them still speak then (the focused
    // bond selector reports its text as it loses the focus). Every handler
    // is connected with the window or a tab as its context: cut those
    // connections now, so that no signal reaches a half-destroyed form.
    const QObject* const handlers[] = {this, FigureTab, LinesTab,
                                       BrickPatternTab};
    for (QObject* control : findChildren<QObject*>())
        for (const QObject* receiver : handlers)
            QObject::disconnect(control, nullptr, receiver, nullptr);
}

QAction* MainWindow::MakeAction(const char* name) {
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void MainWindow::SetTexts() {
    ApplyFontRule(*this);
    // One taskbar entry for the main window and minimise/restore acting on it
    // come with the window being the program's only top-level window.
    ColourBottomStrip(*BottomPanel);

    FigureTab->SetTexts();
    FigureTab->ResetEditorFlags();
    BrickPatternTab->SetTexts();
    CloseButton->setText(tr("Close"));

    SetHint(OpenPatternAction, tr("Open Hatchfile"));
    AboutAction->setText(tr("About"));
    SetHint(AddRowAction, tr("Add line"));
    SetHint(DeleteRowAction, tr("Delete line"));
    SetHint(SaveListAction, tr("Save list with coordinations"));
    SetHint(OpenListAction, tr("Open list with coordinations"));
    SetHint(OpenPictureAction, tr("Open background image"));
    SetHint(ClearPictureAction, tr("Clear background image"));
    SetHint(FigureHelpAction, tr("explanation how to use free figurepattern"));
    // After the command hints: the free-line button that runs OpenPatternAction
    // keeps a hint of its own.
    LinesTab->SetTexts();
    AboutButton->setText(tr("About"));

    SaveListDialog.SetFilter(TextFilter());
    OpenListDialog.SetFilter(TextFilter());
    OpenPictureDialog.SetFilter(PictureFilter());
    OpenPictureDialog.SetSelectedFilter(tr("All pictures"));

    Tabs->setTabText(Tabs->indexOf(FigureTab), tr("Free figurepattern"));
    Tabs->setTabText(Tabs->indexOf(LinesTab), tr("Free linespattern"));
    Tabs->setTabText(Tabs->indexOf(BrickPatternTab), tr("Brick pattern"));

    setWindowTitle(QString::fromLatin1(kProgramTitle));
    ShowKeysInToolTips();
}

void MainWindow::FirstShown() {
    BrickPatternTab->ShowFirstBond();
    Tabs->setCurrentWidget(FigureTab);
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        RunGuarded([this] { FirstShown(); });
    }
}

bool MainWindow::CommaBecomesPoint(const QWidget* receiver) const {
    return receiver && (BrickPatternTab->TakesCommaRule(receiver) ||
                        LinesTab->TakesCommaRule(receiver) ||
                        FigureTab->TakesCommaRule(receiver));
}

bool MainWindow::FilterText(QWidget* receiver, QKeyEvent* event) {
    constexpr Qt::KeyboardModifiers kCommandKeys =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // Alt with a letter is no text: the fields would take the letter as typed.
    if ((event->modifiers() & Qt::AltModifier) && !(event->modifiers() & Qt::ControlModifier) &&
        event->text().size() == 1 && event->text().at(0).isLetterOrNumber())
        return true;
    if (event->text() == QStringLiteral(",") && !(event->modifiers() & kCommandKeys) &&
        CommaBecomesPoint(receiver)) {
        QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, event->modifiers(), QStringLiteral("."),
                        event->isAutoRepeat(), event->count());
        QCoreApplication::sendEvent(receiver, &point);
        return true;
    }
    // Then a digit typed while a segment is drawn opens the quick entry box.
    return FigureTab->StartTypedLength(event);
}

bool MainWindow::FilterKeyDown(QWidget* receiver, QKeyEvent* event) {
    bool used = false;
    RunGuarded([&] { used = RunShortcut(receiver, event); });
    if (used)
        return true;
    return FigureTab->ApplyDrawingKey(event);
}

namespace {

// Widgets that edit text themselves: undo, redo and the delete keys act on
// their text, as in every editor.
bool EditsText(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

void Trigger(QAction* action) {
    if (action->isEnabled())
        action->trigger();
}

}  // namespace

void MainWindow::MakeKeyCommands() {
    FreeFigureTab* figure = FigureTab;
    FreeLinesTab* lines = LinesTab;
    BrickTab* brick = BrickPatternTab;
    const auto shown = [this](QWidget* tab) { return [this, tab](QWidget*) { return Tabs->currentWidget() == tab; }; };
    // Undo, redo, the row keys and paste leave text fields and cell editors
    // to act on their own text, as in every editor.
    const auto shownOutsideText = [this](QWidget* tab) {
        return [this, tab](QWidget* receiver) { return Tabs->currentWidget() == tab && !EditsText(receiver); };
    };
    const auto in = [](QWidget* target) { return [target](QWidget* receiver) { return receiver == target; }; };
    const auto inFigureGrid = [figure](QWidget* receiver) { return figure->IsCoordinateGrid(receiver); };
    const auto onFigureCanvas = [figure](QWidget* receiver) { return figure->IsCanvas(receiver); };
    const QString createHatch = tr("Create Hatch on the tab that is shown");
    KeyCommands& k = keyCommands_;

    const QKeySequence ctrlE(Qt::CTRL | Qt::Key_E);
    k.Add(figure, QStringLiteral("CreateHatchKey"), {ctrlE}, createHatch, shown(figure),
          [figure] { figure->CreateHatch(); });
    k.Add(lines, QStringLiteral("CreateHatchKey"), {ctrlE}, QString(), shown(lines),
          [lines] { lines->CreateHatch(); });
    k.Add(brick, QStringLiteral("CreateHatchKey"), {ctrlE}, QString(), shown(brick),
          [brick] { brick->CreateHatch(); });

    const QKeySequence ctrlS(Qt::CTRL | Qt::Key_S);
    k.Add(figure, QStringLiteral("SaveKey"), {ctrlS},
          tr("Save the tab's own document: on the figure tab its list with coordinates, on the other "
                         "tabs the pattern (as Create Hatch)"),
          shown(figure), [this] { Trigger(SaveListAction); });
    k.Add(lines, QStringLiteral("SaveKey"), {ctrlS}, QString(), shown(lines),
          [lines] { lines->CreateHatch(); });
    k.Add(brick, QStringLiteral("SaveKey"), {ctrlS}, QString(), shown(brick),
          [brick] { brick->CreateHatch(); });

    const QKeySequence ctrlO(Qt::CTRL | Qt::Key_O);
    k.Add(figure, QStringLiteral("OpenKey"), {ctrlO},
          tr("Open: a list with coordinates on the figure tab, a pattern file on the lines tab"),
          shown(figure), [this] { Trigger(OpenListAction); });
    k.Add(lines, QStringLiteral("OpenKey"), {ctrlO}, QString(), shown(lines),
          [this] { Trigger(OpenPatternAction); });

    k.Add(figure, QStringLiteral("NewFigureKey"), {QKeySequence(Qt::CTRL | Qt::Key_N)},
          tr("A new figure"), nullptr, [this, figure] {
              Tabs->setCurrentWidget(figure);
              figure->NewFigure();
          });

    const QKeySequence ctrlZ(Qt::CTRL | Qt::Key_Z);
    const QList<QKeySequence> redoKeys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)};
    k.SetRepeats(k.Add(figure, QStringLiteral("UndoKey"), {ctrlZ},
                       tr("Undo the last edit of the grid (typing a cell, adding, deleting or pasting rows, "
                                      "a drawn or cut segment, a new figure, an opened file)"),
                       shownOutsideText(figure), [figure] { figure->Undo(); }));
    k.SetRepeats(k.Add(lines, QStringLiteral("UndoKey"), {ctrlZ}, QString(), shownOutsideText(lines),
                       [lines] { lines->Undo(); }));
    // The brick tab's fields are its document: undo acts on the document in
    // them too, one step per field typed in.
    k.SetRepeats(k.Add(brick, QStringLiteral("UndoKey"), {ctrlZ}, QString(), shown(brick),
                       [brick] { brick->Undo(); }));
    k.SetRepeats(k.Add(brick, QStringLiteral("RedoKey"), redoKeys, QString(), shown(brick),
                       [brick] { brick->Redo(); }));
    k.SetRepeats(k.Add(figure, QStringLiteral("RedoKey"), redoKeys,
                       tr("Redo"), shownOutsideText(figure), [figure] { figure->Redo(); }));
    k.SetRepeats(k.Add(lines, QStringLiteral("RedoKey"), redoKeys, QString(), shownOutsideText(lines),
                       [lines] { lines->Redo(); }));

    const QKeySequence insert(Qt::Key_Insert);
    k.Add(figure, QStringLiteral("AddRowKey"), {insert},
          tr("Add a row to the grid that has the focus"), inFigureGrid,
          [this] { Trigger(AddRowAction); });
    k.Add(lines, QStringLiteral("AddRowKey"), {insert}, QString(), in(lines->Grid()),
          [lines] { lines->AddRow(); });
    const QKeySequence ctrlDelete(Qt::CTRL | Qt::Key_Delete);
    k.Add(figure, QStringLiteral("DeleteRowKey"), {ctrlDelete},
          tr("Delete the selected row of the grid that has the focus"), inFigureGrid,
          [this] { Trigger(DeleteRowAction); });
    k.Add(lines, QStringLiteral("DeleteRowKey"), {ctrlDelete}, QString(), in(lines->Grid()),
          [lines] { lines->RemoveRow(); });
    k.Add(figure, QStringLiteral("DeleteSegmentKey"), {QKeySequence(Qt::Key_Delete)},
          tr("On the canvas: delete the segment selected there (a click on the canvas gives it the keys)"),
          onFigureCanvas, [this] { Trigger(DeleteRowAction); });
    const QKeySequence ctrlV(Qt::CTRL | Qt::Key_V);
    k.Add(figure, QStringLiteral("PasteKey"), {ctrlV},
          tr("Paste a block of cells copied from a spreadsheet into the grid, from the selected cell on; "
                         "rows are added as needed"),
          inFigureGrid, [figure] { figure->PasteBlock(QGuiApplication::clipboard()->text()); });
    k.Add(lines, QStringLiteral("PasteKey"), {ctrlV}, QString(), in(lines->Grid()),
          [lines] { lines->Paste(QGuiApplication::clipboard()->text()); });

    k.Add(figure, QStringLiteral("FitCanvasKey"), {QKeySequence(Qt::Key_Home)},
          tr("On the canvas: show the whole tile with a margin (the wheel zooms about the mouse, a "
                         "middle drag or Space and drag moves the view)"),
          onFigureCanvas, [figure] { figure->FitCanvas(); });
    k.Describe({QKeySequence(held_keys::kCancelSegment)}, tr("Cancel a segment you have started"));
    k.Describe({QKeySequence(held_keys::kAxisLock)}, tr("While drawing: lock the line to horizontal or vertical"));
    k.Describe(tr("0 to 9"), tr("While drawing: type the segment's length"));
    QList<QKeySequence> endCell;
    for (Qt::Key key : held_keys::kEndCell)
        endCell.push_back(QKeySequence(key));
    k.Describe(endCell, tr("In a grid: end typing a cell; a row of the figure is then cut back to its tile"));

    const QKeySequence f1(Qt::Key_F1);
    k.Add(figure, QStringLiteral("HelpKey"), {f1}, tr("This help"), shown(figure),
          [this] { Trigger(FigureHelpAction); });
    k.Add(lines, QStringLiteral("HelpKey"), {f1}, QString(), shown(lines),
          [lines] { lines->ShowHelp(); });
    k.Add(this, QStringLiteral("PreviewKey"), {QKeySequence(Qt::Key_F5)},
          tr("Preview: a picture of the pattern the tab would write now, and what a drawing program "
                         "will make of it; it follows your edits"),
          nullptr, [this] { ShowPreview(); });
    k.Add(this, QStringLiteral("CloseKey"), {QKeySequence(Qt::CTRL | Qt::Key_Q)},
          tr("Close Quiltmark"), nullptr, [this] { close(); });

    SetShippedPageKeyboard(keyCommands_.HelpRows());
    ShowKeysInToolTips();
}

void MainWindow::ShowKeysInToolTips() {
    const QAction* createHatch = keyCommands_.Find(QStringLiteral("CreateHatchKey"));
    const QAction* preview = keyCommands_.Find(QStringLiteral("PreviewKey"));
    const QAction* close = keyCommands_.Find(QStringLiteral("CloseKey"));
    if (!createHatch || !preview || !close)
        return;  // the texts are set once before the commands are made
    // By object name: each tab's buttons, whatever the tab calls them.
    for (const char* name : {"ButtonCreateHatch", "VrijeLijnMaakHatch", "CreateHatchButton"})
        for (QPushButton* button : findChildren<QPushButton*>(QString::fromLatin1(name)))
            button->setToolTip(KeysText(createHatch->shortcuts()));
    for (const char* name : {"PreviewFiguurButton", "PreviewVrijeLijnButton", "PreviewMetselverbandButton"})
        for (QPushButton* button : findChildren<QPushButton*>(QString::fromLatin1(name)))
            button->setToolTip(tr("Preview (%1)").arg(KeysText(preview->shortcuts())));
    CloseButton->setToolTip(KeysText(close->shortcuts()));
}

bool MainWindow::RunShortcut(QWidget* receiver, QKeyEvent* event) {
    return keyCommands_.Run(receiver, event);
}

bool MainWindow::FilterKeyUp(QWidget*, QKeyEvent* event) {
    FigureTab->FollowShiftRelease(event);
    return false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && watched->isWidgetType()) {
        auto* receiver = static_cast<QWidget*>(watched);
        if (receiver->window() == this) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (type == QEvent::KeyRelease)
                return FilterKeyUp(receiver, key);
            if (FilterKeyDown(receiver, key))
                return true;
            if (!key->text().isEmpty())
                return FilterText(receiver, key);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Nothing is asked: the journal keeps every tab's work for the next start.
    event->accept();
    ProgramSettings().setValue(QString::fromLatin1(kGeometryKey), saveGeometry());
    emit closed();
}

void MainWindow::ShowAbout() {
    std::unique_ptr<AboutDialog> about = std::make_unique<AboutDialog>(platform_, this);
    platform_.ExecModal(*about);
}

void MainWindow::ShowPreview() {
    if (!preview_)
        preview_ = new PreviewWindow(
            platform_,
            PreviewTabs{Tabs,
                        {{FigureTab, FigureTab},
                         {LinesTab, LinesTab},
                         {BrickPatternTab, BrickPatternTab}}},
            this);
    preview_->Open();
}

void MainWindow::OpenPattern() {
    if (!OpenPatternDialog.Exec(platform_, this))
        return;
    if (LinesTab->LoadPatternFile(OpenPatternDialog.FileName()))
        OpenPatternDialog.DocumentDone();
}

}  // namespace quiltmark
