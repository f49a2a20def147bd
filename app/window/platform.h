#pragma once

// Everything the program asks of the desktop goes through one thin interface:
// message boxes, file dialogs, modal windows, the trash, web pages and the
// standard error report. The program runs on QtPlatform; the window tests
// replace it with scripted answers so that no test ever waits on a real
// modal dialog.

#include <QString>
#include <QUrl>

class QDialog;
class QWidget;

namespace quiltmark {

enum class FileDialogKind {
    Save,
    Open,
    OpenPicture,
};

// What a file dialog is asked to show. The filter is written as
// description|pattern pairs ("hatchfiles|*.pat"); several patterns of one
// entry are separated by ";".
struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Save;
    QString title;          // empty: the platform's own title
    QString filter;
    QString defaultExtension;  // without the point; empty: none
    QString fileName;       // proposed name (the one chosen last)
    QString selectedFilter;  // description of the entry shown first; empty: the first entry
    // When set, receives the description of the entry chosen (two entries
    // may share an extension, as an SVG picture and an SVG tile do).
    QString* chosenFilter = nullptr;
    bool fileMustExist = false;
    bool pathMustExist = false;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Modal message boxes. `owner` may be null: the box then has no owner.
    // Warning and error boxes have one OK button; the result is true when
    // they were closed with it.
    virtual bool ShowWarningBox(const QString& text, const QString& caption, QWidget* owner) = 0;
    virtual bool ShowErrorBox(const QString& text, const QString& caption, QWidget* owner) = 0;
    // Question box with OK and Cancel. Mode 1: OK is the default button;
    // mode 2: Cancel is. True when OK was chosen.
    virtual bool AskOkCancel(const QString& text, const QString& caption, int mode,
                             QWidget* owner) = 0;

    // The application's standard error report for a failure that escaped a
    // command: an error box with the failure's own message.
    virtual void ShowStandardError(const QString& message, QWidget* owner) = 0;

    // File dialogs: the chosen file name, or an empty text when cancelled.
    virtual QString getSaveFileName(QWidget* owner, const FileDialogRequest& request) = 0;
    virtual QString getOpenFileName(QWidget* owner, const FileDialogRequest& request) = 0;

    // Shows a window modally and gives its result (QDialog::Accepted or
    // QDialog::Rejected).
    virtual int ExecModal(QDialog& dialog) = 0;

    // Removes a file: with `recycle` into the desktop's trash (so the removal
    // can be undone), otherwise for good. Shows the busy cursor meanwhile.
    // True when the file is gone; false for a folder or a missing file.
    virtual bool RemoveFileToRecycleBin(const QString& path, bool recycle) = 0;

    // Opens a web page (or a local page) in the default browser.
    virtual bool OpenUrl(const QUrl& url) = 0;
};

}  // namespace quiltmark
