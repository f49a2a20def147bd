/*
 * Runs a save or open file request through the Platform and keeps the chosen name, adding the
 * default extension when the name has none.
 */
#include "app/file_dialog.h"

#include <QFileInfo>
#include <utility>

namespace quiltmark {

FileDialog::FileDialog(QString name, FileDialogKind kind, QString title, QString filter,
                       QString defaultExtension)
    : name_(std::move(name)) {
    request_.kind = kind;
    request_.title = std::move(title);
    request_.filter = std::move(filter);
    request_.defaultExtension = std::move(defaultExtension);
}

bool FileDialog::Execute(Platform& platform, QWidget* owner) {
    const QString chosen = request_.kind == FileDialogKind::Save
                               ? platform.getSaveFileName(owner, request_)
                               : platform.getOpenFileName(owner, request_);
    // A cancelled dialog leaves the earlier fileName in place and returns false.
    if (chosen.isEmpty())
        return false;
    request_.fileName = WithDefaultExtension(chosen, request_.defaultExtension);
    return true;
}

QString WithDefaultExtension(const QString& fileName, const QString& extension) {
    if (extension.isEmpty() || fileName.isEmpty())
        return fileName;
    const QString last = QFileInfo(fileName).fileName();
    // Only the last path part is checked, so a dot in a folder name does not count. For example,
    // "a.b/notes" with extension "txt" becomes "a.b/notes.txt".
    if (last.isEmpty() || last.contains(QLatin1Char('.')))
        return fileName;
    return fileName + QLatin1Char('.') + extension;
}

}  // namespace quiltmark
