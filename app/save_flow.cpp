/*
 * Asks for a file name and writes a pattern's bytes there, with the existing-file question and
 * error boxes supplied as callbacks in SaveQuestions. WriteChosenFile keeps a fixed order: ask,
 * write to a pending file, move the old file to the trash, then commit; a failure at any step
 * reports and returns its SaveOutcome.
 */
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

SaveOutcome SaveFile(Platform& platform, FileDialog& saveDialog, QWidget* owner,
                     std::string_view bytes, const SaveQuestions& questions,
                     const QString& firstProposal) {
    if (!saveDialog.Execute(platform, owner, firstProposal))
        return SaveOutcome::Cancelled;
    return WriteChosenFile(platform, saveDialog.FileName(), bytes, questions);
}

SaveOutcome WriteChosenFile(Platform& platform, const QString& path, std::string_view bytes,
                            const SaveQuestions& questions) {
    const QFileInfo info(path);
    // A dangling symbolic link counts as existing, a directory does not.
    const bool exists = (info.exists() || info.isSymLink()) && !info.isDir();
    if (exists && !questions.replaceExisting(path))
        return SaveOutcome::Declined;

    PendingFile file;
    std::string error;
    // Written before the old file is touched, so a failed write leaves the old file as it was.
    if (!file.Write(QFile::encodeName(path).toStdString(), bytes, error)) {
        questions.writeFailed(QString::fromLocal8Bit(error));
        return SaveOutcome::WriteFailed;
    }
    if (exists && !platform.RemoveFileToRecycleBin(path, true)) {
        // The pending file is dropped when the old one cannot be moved away, so nothing new
        // remains.
        file.Discard();
        questions.removalFailed();
        return SaveOutcome::RemovalFailed;
    }
    if (!file.Commit(error)) {
        questions.writeFailed(QString::fromLocal8Bit(error));
        return SaveOutcome::WriteFailed;
    }
    return SaveOutcome::Written;
}

SaveOutcome SavePattern(Platform& platform, FileDialog& saveDialog, QWidget* owner,
                        const std::vector<std::string>& lines, const SaveMessages& messages,
                        const QString& patternName) {
    // The callbacks capture platform, owner and messages by reference and are only used during
    // this call; the replace question ignores the path.
    const SaveQuestions questions{
        [&](const QString&) { return platform.AskOkCancel(messages.fileExists, kErrorCaption, 2, owner); },
        [&] { platform.ShowErrorBox(messages.removalFailed, kErrorCaption, owner); },
        [&](const QString& reason) { platform.ShowStandardError(reason, owner); },
    };
    return SaveFile(platform, saveDialog, owner, PatFileBytes(lines), questions,
                    PatternFileName(patternName));
}

}  // namespace quiltmark
