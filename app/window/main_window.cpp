/*
 * Builds the main window and its shared parts: the file dialogs, the commands, the three tabs with
 * their TabContexts, and the small dialogs. Controls are placed at fixed positions for the start
 * size, and Anchors moves them as the window grows. The window installs itself as an
 * application-wide event filter, so each key press or release in this window passes through the
 * preview before the focused control gets it. Closing saves the geometry. Destruction removes the
 * filter, deletes the preview and cuts the controls' connections before the children go.
 */
#include "app/window/main_window.h"

#include <QApplication>
#include <QGuiApplication>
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
// The filter is a run of description and pattern pairs joined by '|'. SetSelectedFilter later
// picks "All pictures" by its translated text, so that text must match the description used here.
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

// The tooltip and the status-bar tip show the same hint.
void SetHint(QAction* action, const QString& hint) {
    action->setToolTip(hint);
    action->setStatusTip(hint);
}

}  // namespace

// Members are built in the header's order, so the save dialogs exist before the contexts that are
// given references to them.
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
    // Every tab's Preview command opens the same preview window.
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

    // Positions are in pixels for the start size; the anchors set up below adjust some of them
    // when the window grows.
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
    // The tabs receive the actions made above, so those actions must exist first.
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
    // A strip two pixels high along the bottom edge at the start size.
    BottomPanel->setGeometry(0, height() - 2, width(), 2);

    // SetTexts is called once every control, command and file dialog it touches has been made.
    SetTexts();

    NewFigureDialog = new FigureSizeDialog(this);
    ErrorList = new ErrorListDialog(this);
    LengthEntry = new LengthEntryDialog(this);
    // The figure tab gets pointers to the dialogs. The three small dialogs are owned by the
    // window, and the file dialogs are members.
    FigureTab->UseDialogs(FigureDialogs{NewFigureDialog, ErrorList, LengthEntry,
                                                 &SaveListDialog, &OpenListDialog,
                                                 &OpenPictureDialog});

    connect(AboutButton, &QPushButton::clicked, AboutAction, &QAction::trigger);
    context_.Connect(AboutAction, &QAction::triggered, this, &MainWindow::ShowAbout);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    context_.Connect(OpenPatternAction, &QAction::triggered, this, &MainWindow::OpenPattern);

    // Each file dialog is tied to the tab whose document it names, so that a save or open is
    // credited to that tab.
    documents_ = new TabDocuments(*this);
    for (FileDialog* dialog : {&BrickSaveDialog})
        documents_->Follow(*dialog, BrickPatternTab);
    // OpenPatternDialog follows the lines tab, because OpenPattern loads into that tab.
    for (FileDialog* dialog : {&LinesSaveDialog, &OpenPatternDialog})
        documents_->Follow(*dialog, LinesTab);
    for (FileDialog* dialog : {&FigureSaveDialog, &SaveListDialog, &OpenListDialog})
        documents_->Follow(*dialog, FigureTab);
    // A new figure document is passed on to the document list and to both figure save dialogs.
    // OpenListDialog is not told, although it follows the figure tab too.
    connect(FigureTab, &FreeFigureTab::newDocument, this, [this] {
        documents_->StartNew(SessionTab::Figure);
        for (FileDialog* dialog : {&FigureSaveDialog, &SaveListDialog})
            dialog->StartNewDocument();
    });

    // The key commands are made after the tabs and actions they run.
    MakeKeyCommands();
    auto* anchors = new Anchors(this, [this] { return context_.WindowGrowth(); });
    anchors->Add(AboutButton, {1, 0, 0, 0});
    anchors->Add(Tabs, {0, 0, 1, 1});
    anchors->Add(CloseButton, {1, 1, 0, 0});
    anchors->Add(BottomPanel, {0, 1, 1, 0});
    // The window is centred first; saved geometry, when present, then replaces that, so a first
    // run starts centred.
    CentreOnScreen(*this);
    // Where the window was at the end of the last run, maximised or not.
    const QByteArray kept = ProgramSettings().value(QString::fromLatin1(kGeometryKey)).toByteArray();
    if (!kept.isEmpty())
        restoreGeometry(kept);
    // Key events go straight to the focused child, so an application-wide filter is the only place
    // that sees them all; eventFilter keeps only those meant for this window.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    // The filter goes first, so that no key reaches a window that is being destroyed.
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
    // findChildren searches recursively: every connection from any descendant to the window or to
    // a tab is cut.
    for (QObject* control : findChildren<QObject*>())
        for (const QObject* receiver : handlers)
            QObject::disconnect(control, nullptr, receiver, nullptr);
}

QAction* MainWindow::MakeAction(const char* name) {
    // The window is the Qt parent and owns the action.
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

    // Tabs are found by widget, so the titles do not depend on the order in which they were added.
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
    // showEvent runs on every show. shown_ makes FirstShown run only once, and RunGuarded reports
    // any failure inside it.
    if (!shown_) {
        shown_ = true;
        RunGuarded([this] { FirstShown(); });
    }
}

bool MainWindow::CommaBecomesPoint(const QWidget* receiver) const {
    // A null receiver never takes the rule. Otherwise any one of the three tabs can claim it.
    return receiver && (BrickPatternTab->TakesCommaRule(receiver) ||
                        LinesTab->TakesCommaRule(receiver) ||
                        FigureTab->TakesCommaRule(receiver));
}

bool MainWindow::PreviewTypedText(QWidget* receiver, QKeyEvent* event) {
    constexpr Qt::KeyboardModifiers kCommandKeys =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // Alt with a letter is no text: the fields would take the letter as typed.
    if ((event->modifiers() & Qt::AltModifier) && !(event->modifiers() & Qt::ControlModifier) &&
        event->text().size() == 1 && event->text().at(0).isLetterOrNumber())
        return true;
    if (event->text() == QStringLiteral(",") && !(event->modifiers() & kCommandKeys) &&
        CommaBecomesPoint(receiver)) {
        // The comma is swapped for a point sent to the same receiver. That new event passes
        // through this filter as well. Its text is ".", so it does not come back here, and it
        // reaches the control.
        QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, event->modifiers(), QStringLiteral("."),
                        event->isAutoRepeat(), event->count());
        QCoreApplication::sendEvent(receiver, &point);
        return true;
    }
    // Then a digit typed while a segment is drawn opens the quick entry box.
    return FigureTab->StartTypedLength(event);
}

bool MainWindow::PreviewKeyPress(QWidget* receiver, QKeyEvent* event) {
    bool used = false;
    // If the command throws, RunGuarded reports the failure and `used` stays false.
    RunGuarded([&] { used = RunShortcut(receiver, event); });
    if (used)
        return true;
    // Drawing keys are tried only when no shortcut used the key.
    return FigureTab->ApplyDrawingKey(event);
}

bool MainWindow::RunShortcut(QWidget* receiver, QKeyEvent* event) {
    return keyCommands_.Run(receiver, event);
}

bool MainWindow::PreviewKeyRelease(QWidget*, QKeyEvent* event) {
    FigureTab->FollowShiftRelease(event);
    // A release is never consumed, so the control still sees it.
    return false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && watched->isWidgetType()) {
        auto* receiver = static_cast<QWidget*>(watched);
        // Keys typed in other top-level windows, even ones owned by this window, pass unpreviewed.
        if (receiver->window() == this) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (type == QEvent::KeyRelease)
                return PreviewKeyRelease(receiver, key);
            if (PreviewKeyPress(receiver, key))
                return true;
            // Keys without text, such as arrows or function keys, never reach PreviewTypedText.
            if (!key->text().isEmpty())
                return PreviewTypedText(receiver, key);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Nothing is asked: the journal keeps every tab's work for the next start.
    event->accept();
    // The saved geometry includes the maximised state, which the constructor restores.
    ProgramSettings().setValue(QString::fromLatin1(kGeometryKey), saveGeometry());
    emit closed();
}

void MainWindow::ShowAbout() {
    // The About box is destroyed when ShowAbout returns, after the modal run.
    std::unique_ptr<AboutDialog> about = std::make_unique<AboutDialog>(platform_, this);
    platform_.ExecModal(*about);
}

void MainWindow::ShowPreview() {
    // The preview is made on first use, owned by the window, and kept afterwards; the destructor
    // deletes it before the tabs it follows.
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
    // A cancelled dialog changes nothing.
    if (!OpenPatternDialog.Exec(platform_, this))
        return;
    // DocumentDone is called only after the pattern has loaded successfully.
    if (LinesTab->LoadPatternFile(OpenPatternDialog.FileName()))
        OpenPatternDialog.DocumentDone();
}

}  // namespace quiltmark
