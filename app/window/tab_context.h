#pragma once

// What a tab needs of the window that holds it: the platform layer, the one
// pattern save dialog of the three writers, the window that owns the message
// boxes, and the guard that reports a failure escaping a command. Tabs know
// the window only through this.

#include <QObject>
#include <QSize>
#include <functional>

class QWidget;

namespace quiltmark {

class FileDialog;
class Platform;

// The window's written size: its start size and the smallest it is made.
inline constexpr int kWindowStartWidth = 652;
inline constexpr int kWindowStartHeight = 552;

class TabContext {
public:
    TabContext(Platform& platform, FileDialog& saveDialog, QWidget& window)
        : platform_(platform), saveDialog_(saveDialog), window_(window) {}

    Platform& platform() const { return platform_; }
    FileDialog& saveDialog() const { return saveDialog_; }
    // The main window: owner of the boxes and dialogs the tabs show.
    QWidget* window() const { return &window_; }

    // The file dialogs of pattern libraries: one opens a library in the
    // browser, the other chooses the library a pattern is saved into. Set by
    // the window before any command runs.
    FileDialog& libraryOpenDialog() const { return *libraryOpen_; }
    FileDialog& librarySaveDialog() const { return *librarySave_; }
    void SetLibraryDialogs(FileDialog* open, FileDialog* save) {
        libraryOpen_ = open;
        librarySave_ = save;
    }

    // Runs a command; a failure that escapes it is shown by the standard
    // error report, and the program goes on.
    void RunGuarded(const std::function<void()>& command) const;

    // How much larger than its start size the window is now.
    QSize WindowGrowth() const;

    // Shows the window's preview of the pattern the shown tab would write.
    void ShowPreview() const;
    void SetPreviewCommand(std::function<void()> command) { showPreview_ = std::move(command); }

    // Runs `handler` of `tab`, guarded, whenever `sender` emits `signal`.
    template <typename Sender, typename Signal, typename Tab>
    void Connect(Sender* sender, Signal signal, Tab* tab, void (Tab::*handler)()) const {
        QObject::connect(sender, signal, tab,
                         [this, tab, handler] { RunGuarded([tab, handler] { (tab->*handler)(); }); });
    }

private:
    Platform& platform_;
    FileDialog& saveDialog_;
    QWidget& window_;
    std::function<void()> showPreview_;
    FileDialog* libraryOpen_ = nullptr;
    FileDialog* librarySave_ = nullptr;
};

}  // namespace quiltmark
