/*
 * Carries the two library commands from a file dialog to a result. Choosing reads the picked
 * library whole, shows it in a modal LibraryBrowser and returns the chosen pattern's text. Saving
 * first checks the pattern against an empty library, then reads the picked file if it exists,
 * merges the pattern in with PutPatternIntoLibrary, asks before a same-named pattern is replaced,
 * and hands the new bytes to WriteChosenFile. Both commands store the picked path in both library
 * dialogs, and read failures are shown in an error box here, so callers see only an empty result
 * or an outcome.
 */
#include "app/library/library_flow.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "gui/core_texts.h"
#include "app/window/file_dialog.h"
#include "app/window/file_text.h"
#include "app/library/library_browser.h"
#include "app/window/platform.h"
#include "app/window/tab_context.h"
#include "core/file_io.h"
#include "core/pat_layout.h"
#include "core/pat_library_put.h"

namespace quiltmark {
namespace {

QString Text(const char* source) { return QCoreApplication::translate("LibraryFlow", source); }

QString Caption() { return Text(kLibraryCaption); }

// The two library dialogs propose the library chosen last in either.
void RememberLibrary(const TabContext& context, const QString& path) {
    // Both dialogs are set, not only the one that ran, so opening after saving, or saving after
    // opening, starts at the same file.
    context.libraryOpenDialog().SetFileName(path);
    context.librarySaveDialog().SetFileName(path);
}

bool ReadLibrary(const TabContext& context, const QString& path, std::string& bytes) {
    std::string error;
    // QFile::encodeName turns the path into the file system's 8-bit encoding, so names with
    // non-ASCII letters reach the byte-level reader intact.
    if (ReadFileBytes(QFile::encodeName(path).toStdString(), bytes, error))
        return true;
    context.platform().ShowErrorBox(QString::fromLocal8Bit(error), Text(QT_TRANSLATE_NOOP("LibraryFlow", "Error")),
                                    context.window());
    return false;
}

}  // namespace

std::optional<std::string> ChooseFromLibrary(const TabContext& context) {
    FileDialog& dialog = context.libraryOpenDialog();
    if (!dialog.Exec(context.platform(), context.window()))
        return std::nullopt;
    const QString path = dialog.FileName();
    RememberLibrary(context, path);
    std::string bytes;
    if (!ReadLibrary(context, path, bytes))
        return std::nullopt;
    // The browser is owned here and destroyed when the function returns, after its chosen text has
    // been taken out.
    const auto browser = std::make_unique<LibraryBrowser>(context.window());
    browser->ShowLibrary(path, std::move(bytes));
    if (context.platform().ExecModal(*browser) != QDialog::Accepted)
        return std::nullopt;
    // An accepted dialog can still have no selection; ChosenPatternText is then empty and the
    // command ends as a cancel.
    std::string chosen = browser->ChosenPatternText();
    if (chosen.empty())
        return std::nullopt;
    return chosen;
}

SaveOutcome SaveIntoLibrary(const TabContext& context, const std::vector<std::string>& lines) {
    Platform& platform = context.platform();
    QWidget* owner = context.window();
    const std::string pattern = PatFileBytes(lines);
    // What no library can hold is said before any dialog.
    const LibraryPut alone = PutPatternIntoLibrary({}, pattern);
    // Such an error ends the command as Cancelled, before any file is chosen or touched.
    if (!alone.error.empty()) {
        platform.ShowErrorBox(CoreMessage(alone.error), Caption(), owner);
        return SaveOutcome::Cancelled;
    }

    FileDialog& dialog = context.librarySaveDialog();
    if (!dialog.Exec(platform, owner))
        return SaveOutcome::Cancelled;
    const QString path = dialog.FileName();
    RememberLibrary(context, path);
    std::string library;
    // A path that does not exist yet leaves `library` empty, so the pattern becomes the only one
    // of a new library; an existing file that cannot be read ends as WriteFailed after its error
    // box.
    if (QFileInfo::exists(path) && !ReadLibrary(context, path, library))
        return SaveOutcome::WriteFailed;

    const LibraryPut put = PutPatternIntoLibrary(library, pattern);
    // `put.replaced` reports that a pattern of the same name was found; declining returns Declined
    // before anything is written.
    if (put.replaced) {
        const QString question =
            Text(QT_TRANSLATE_NOOP("LibraryFlow", "The library holds a pattern named \"%1\" already. Replace it?"))
                .arg(TextFromFile(put.name));
        const QString title =
            QCoreApplication::translate("LibraryFlow", "Library", "title of the question whether to replace a pattern");
        if (!platform.AskOkCancel(question, title, 2, owner))
            return SaveOutcome::Declined;
    }

    // The callbacks answer WriteChosenFile's question about the path with yes, report that the old
    // library stayed in place when it could not go to the trash, and show a write failure with its
    // reason.
    const SaveQuestions questions{
        // The question that matters, about the pattern, was asked above.
        [](const QString&) { return true; },
        [&] {
            platform.ShowErrorBox(Text(QT_TRANSLATE_NOOP("LibraryFlow", "The old library could not be moved to "
                                                                        "the trash, so it was left as it was.")),
                                  Text(QT_TRANSLATE_NOOP("LibraryFlow", "Error")), owner);
        },
        [&](const QString& reason) { platform.ShowStandardError(reason, owner); },
    };
    return WriteChosenFile(platform, path, put.bytes, questions);
}

}  // namespace quiltmark
