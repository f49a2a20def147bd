#include "app/window/save_flow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/file_io.h"
#include "core/pat_layout.h"

namespace quiltmark {
namespace {

// The texts are made when they are shown, in the window's language.
QString Text(const char* source, const char* disambiguation = nullptr) {
    return QCoreApplication::translate("SaveFlow", source, disambiguation);
}

}  // namespace

SaveMessages BrickSaveMessages() {
    return {Text(QT_TRANSLATE_NOOP("SaveFlow", "Hach bestaat al. Deze wissen?")),
            Text(QT_TRANSLATE_NOOP("SaveFlow", "Error deleting hatchfile"))};
}

SaveMessages PatternSaveMessages() {
    return {Text(QT_TRANSLATE_NOOP("SaveFlow", "Hachfile exist. Delete thid one?")),
            Text(QT_TRANSLATE_NOOP("SaveFlow", "An error occurred while deleting the hatchfile"))};
}

SaveOutcome SaveFile(Platform& platform, FileDialog& saveDialog, QWidget* owner,
                     std::string_view bytes, const SaveQuestions& questions,
                     const QString& firstProposal) {
    if (!saveDialog.Exec(platform, owner, firstProposal))
        return SaveOutcome::Cancelled;
    const SaveOutcome outcome = WriteChosenFile(platform, saveDialog.FileName(), bytes, questions);
    if (outcome == SaveOutcome::Written)
        saveDialog.DocumentDone();
    return outcome;
}

SaveOutcome WriteChosenFile(Platform& platform, const QString& path, std::string_view bytes,
                            const SaveQuestions& questions) {
    // The new bytes are ready beside the file they replace before anything
    // is asked: a file or folder that cannot be written is said at once.
    FileReplacement replacement;
    std::string error;
    if (!replacement.Prepare(QFile::encodeName(path).toStdString(), bytes, error)) {
        questions.writeFailed(QString::fromLocal8Bit(error));
        return SaveOutcome::WriteFailed;
    }
    if (replacement.ReplacesAFile()) {
        if (!questions.replaceExisting(path))
            return SaveOutcome::Declined;
        // The file a link leads to goes to the trash, never the link: the
        // link stays and leads to the new file.
        if (!platform.RemoveFileToRecycleBin(QFile::decodeName(replacement.Target().c_str()), true)) {
            questions.removalFailed();
            return SaveOutcome::RemovalFailed;
        }
    }
    if (!replacement.Commit(error)) {
        questions.writeFailed(QString::fromLocal8Bit(error));
        return SaveOutcome::WriteFailed;
    }
    return SaveOutcome::Written;
}

SaveOutcome SavePattern(Platform& platform, FileDialog& saveDialog, QWidget* owner,
                        const std::vector<std::string>& lines, const SaveMessages& messages,
                        const QString& patternName) {
    const SaveQuestions questions{
        [&](const QString&) {
            return platform.AskOkCancel(
                messages.fileExists,
                QCoreApplication::translate("SaveFlow", "Error", "title of the question whether to replace a file"),
                2, owner);
        },
        [&] { platform.ShowErrorBox(messages.removalFailed, Text(QT_TRANSLATE_NOOP("SaveFlow", "Error")), owner); },
        [&](const QString& reason) { platform.ShowStandardError(reason, owner); },
    };
    // Another pattern than the one saved last gets a file of its own name in
    // the same folder, so that saving never replaces another pattern's file
    // unasked (and AutoCAD finds a pattern in a file named after it).
    const QString proposal = PatternFileName(patternName);
    if (!proposal.isEmpty() && !saveDialog.FileName().isEmpty() && proposal != saveDialog.SavedPattern())
        saveDialog.SetFileName(QFileInfo(saveDialog.FileName()).dir().filePath(proposal));
    const SaveOutcome outcome =
        SaveFile(platform, saveDialog, owner, PatFileBytes(lines), questions, proposal);
    if (outcome == SaveOutcome::Written)
        saveDialog.SetSavedPattern(proposal);
    return outcome;
}

}  // namespace quiltmark
