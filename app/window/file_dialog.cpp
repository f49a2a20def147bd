/*
 * Holds one file dialog's settings and the name chosen last. Exec gives a copy of the settings to
 * the platform's open or save dialog, lets it report the chosen filter through a pointer, and on
 * OK stores the chosen name with the default extension added.
 */
#include "app/window/file_dialog.h"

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

bool FileDialog::Exec(Platform& platform, QWidget* owner, const QString& firstProposal) {
    // A copy, so a cancelled dialog leaves the stored settings and name unchanged; the filter is
    // cleared so a platform that does not report one leaves it empty.
    FileDialogRequest request = request_;
    chosenFilter_.clear();
    request.chosenFilter = &chosenFilter_;
    if (request.fileName.isEmpty())
        request.fileName = firstProposal;
    const QString chosen = request.kind == FileDialogKind::Save
                               ? platform.getSaveFileName(owner, request)
                               : platform.getOpenFileName(owner, request);
    if (chosen.isEmpty())
        return false;
    // For example "/home/q/quilt" with extension "pat" becomes "/home/q/quilt.pat".
    request_.fileName = WithDefaultExtension(chosen, request_.defaultExtension);
    return true;
}

void FileDialog::StartNewDocument() {
    savedPattern_.clear();
    if (!request_.fileName.isEmpty())
        request_.fileName = QFileInfo(request_.fileName).path() + QLatin1Char('/');
}

QString PatternFileName(const QString& patternName) {
    // A name of only whitespace counts as empty.
    if (patternName.trimmed().isEmpty())
        return {};
    QString name = patternName;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.remove(QChar(0));
    return name + QStringLiteral(".pat");
}

QString WithDefaultExtension(const QString& fileName, const QString& extension) {
    if (extension.isEmpty() || fileName.isEmpty())
        return fileName;
    const QString last = QFileInfo(fileName).fileName();
    // Only the last part is checked, so "/a.b/c" still gets ".pat"; a name ending in "/" has an
    // empty last part and is left unchanged.
    if (last.isEmpty() || last.contains(QLatin1Char('.')))
        return fileName;
    return fileName + QLatin1Char('.') + extension;
}

}  // namespace quiltmark
