#pragma once

// The program's own platform: Qt message boxes and file dialogs, the
// freedesktop trash, the desktop's browser.

#include <QStringList>

#include "app/window/platform.h"

namespace quiltmark {

inline constexpr const char* kProgramTitle = "Quiltmark";

class QtPlatform : public Platform {
public:
    bool ShowWarningBox(const QString& text, const QString& caption, QWidget* owner) override;
    bool ShowErrorBox(const QString& text, const QString& caption, QWidget* owner) override;
    bool AskOkCancel(const QString& text, const QString& caption, int mode,
                     QWidget* owner) override;
    void ShowStandardError(const QString& message, QWidget* owner) override;
    QString getSaveFileName(QWidget* owner, const FileDialogRequest& request) override;
    QString getOpenFileName(QWidget* owner, const FileDialogRequest& request) override;
    int ExecModal(QDialog& dialog) override;
    bool RemoveFileToRecycleBin(const QString& path, bool recycle) override;
    bool OpenUrl(const QUrl& url) override;
};

// "hatchfiles|*.pat|Textfile|*.txt;*.text" -> {"hatchfiles (*.pat)",
// "Textfile (*.txt *.text)"}. A pair whose pattern is missing is dropped.
QStringList QtNameFilters(const QString& filter);

// Moves a file into the desktop's trash (the freedesktop trash layout);
// where no trash can be set up at all, the file is removed for good. False
// for a missing file, a folder, or when the move fails; the file then stays.
bool MoveFileToTrash(const QString& path);

}  // namespace quiltmark
