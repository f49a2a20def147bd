#pragma once

// The main window: the title, the About and Close buttons, the three tabs
// (free figure, free lines, brick pattern) and the commands, file dialogs and
// small dialogs they share. Each tab is a class of its own that holds its
// controls and handlers; the window holds what the tabs share.
//
// Key preview: the window sees every key typed into any of its controls
// before the control does (PreviewKeyPress, PreviewTypedText,
// PreviewKeyRelease). A key that a control does not use travels on to its
// parents and may be previewed once more on the way; only keys the preview
// consumes change anything.

#include <QAction>
#include <QWidget>
#include <memory>

#include "app/window/file_dialog.h"
#include "app/window/key_commands.h"
#include "app/window/tab_context.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTabWidget;

namespace quiltmark {

class BrickTab;
class FreeFigureTab;
class FreeLinesTab;
class Platform;
class PreviewWindow;
class TabDocuments;
class ErrorListDialog;
class LengthEntryDialog;
class FigureSizeDialog;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(Platform& platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    Platform& platform() { return platform_; }

    // Window level.
    QLabel* TitleLabel;
    QPushButton* AboutButton;
    QTabWidget* Tabs;
    QPushButton* CloseButton;
    QFrame* BottomPanel;

    // The tabs, in their order.
    FreeFigureTab* FigureTab;
    FreeLinesTab* LinesTab;
    BrickTab* BrickPatternTab;

    // Commands (ActionList).
    QAction* OpenPatternAction;
    QAction* AboutAction;
    QAction* AddRowAction;
    QAction* DeleteRowAction;
    QAction* SaveListAction;
    QAction* OpenListAction;
    QAction* OpenPictureAction;
    QAction* ClearPictureAction;
    QAction* FigureHelpAction;

    // File dialogs; each proposes the file name chosen last. Each tab writes
    // its patterns through a save dialog of its own (BrickSaveDialog is the brick
    // tab's), so that no tab proposes another tab's file.
    FileDialog OpenPatternDialog;
    FileDialog BrickSaveDialog;
    FileDialog LinesSaveDialog;
    FileDialog FigureSaveDialog;
    FileDialog SaveListDialog;
    FileDialog OpenListDialog;
    FileDialog OpenPictureDialog;
    // Pattern libraries: opened in the browser, and saved into.
    FileDialog OpenLibraryDialog{QStringLiteral("OpenDialogLibrary"), FileDialogKind::Open,
                                 tr("Open library"), tr("hatchfiles|*.pat"),
                                 QStringLiteral("pat")};
    FileDialog SaveLibraryDialog{QStringLiteral("SaveDialogLibrary"), FileDialogKind::Save,
                                 tr("Save into library"),
                                 tr("hatchfiles|*.pat"), QStringLiteral("pat")};

    // The small dialogs that live as long as the window.
    FigureSizeDialog* NewFigureDialog;
    ErrorListDialog* ErrorList;
    LengthEntryDialog* LengthEntry;

    // Handlers.
    void SetTexts();
    void FirstShown();
    // Key preview; true when the key was consumed.
    bool PreviewTypedText(QWidget* receiver, QKeyEvent* event);
    bool PreviewKeyPress(QWidget* receiver, QKeyEvent* event);
    bool PreviewKeyRelease(QWidget* receiver, QKeyEvent* event);
    void ShowAbout();
    void OpenPattern();
    // Opens the preview window (made the first time), or brings it to the
    // front: the Preview buttons of the tabs and F5.
    void ShowPreview();
    // The preview window; null until it is first opened.
    PreviewWindow* Preview() const { return preview_; }

    // The document each tab saved or opened last, shown in the title.
    TabDocuments& Documents() { return *documents_; }

    // The keyboard shortcuts, run from the key preview; true when `event`
    // was one. The list also makes the help pages' keyboard tables.
    bool RunShortcut(QWidget* receiver, QKeyEvent* event);
    const KeyCommands& Keys() const { return keyCommands_; }

    // The comma rule: true when a "," typed into `receiver` enters a ".".
    bool CommaBecomesPoint(const QWidget* receiver) const;

    // Runs a command and reports a failure that escapes it with the
    // standard error report.
    void RunGuarded(const std::function<void()>& handler) { context_.RunGuarded(handler); }

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* MakeAction(const char* name);
    void MakeKeyCommands();
    // The keys of Create Hatch, Preview and Close in their buttons' tooltips,
    // from the commands themselves.
    void ShowKeysInToolTips();

    KeyCommands keyCommands_;
    Platform& platform_;
    TabContext context_;         // the window's and the brick tab's
    TabContext linesContext_;    // the free-line tab's
    TabContext figureContext_;   // the figure tab's
    PreviewWindow* preview_ = nullptr;
    TabDocuments* documents_ = nullptr;
    bool shown_ = false;
};

}  // namespace quiltmark
