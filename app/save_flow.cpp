#include "app/save_flow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/file_io.h"
#include "core/pat_layout.h"

namespace quiltmark {
namespace {

const QString kErrorCaption = QStringLiteral("Error");

}  // namespace

SaveMessages BrickSaveMessages() {
    return {QStringLiteral("Hach bestaat al. Deze wissen?"),
            QStringLiteral("Error deleting hatchfile")};
}

SaveMessages PatternSaveMessages() {
    return {QStringLiteral("Hachfile exist. Delete thid one?"),
            QStringLiteral("An error occurred while deleting the hatchfile")};
}

SaveOutcome SavePattern(Platform& platform, FileDialog& saveDialog, QWidget* owner,
                        const std::vector<std::string>& lines, const SaveMessages& messages) {
    if (!saveDialog.Execute(platform, owner))
        return SaveOutcome::Cancelled;
    const QString path = saveDialog.FileName();
    const QFileInfo info(path);
    const bool exists = (info.exists() || info.isSymLink()) && !info.isDir();
    if (exists && !platform.AskOkCancel(messages.fileExists, kErrorCaption, 2, owner))
        return SaveOutcome::Declined;

    PendingFile file;
    std::string error;
    if (!file.Write(QFile::encodeName(path).toStdString(),
                    PatFileBytes(lines), error)) {
        platform.ShowStandardError(QString::fromLocal8Bit(error), owner);
        return SaveOutcome::WriteFailed;
    }
    if (exists && !platform.RemoveFileToRecycleBin(path, true)) {
        file.Discard();
        platform.ShowErrorBox(messages.removalFailed, kErrorCaption, owner);
        return SaveOutcome::RemovalFailed;
    }
    if (!file.Commit(error)) {
        platform.ShowStandardError(QString::fromLocal8Bit(error), owner);
        return SaveOutcome::WriteFailed;
    }
    return SaveOutcome::Written;
}

}  // namespace quiltmark
