#pragma once

// The end of every writer: ask for a file name, deal with a file of that
// name, write the bytes.
//
// The writing is core's FileReplacement, the one writer of the program and
// of the command-line tool: a symbolic link is followed and stays a link, a
// file without write permission is refused and kept, the new file keeps the
// old one's permissions. The new bytes are first written whole beside the
// file they replace; only then is the old file moved to the trash (for a
// link, the file it leads to) and the new one renamed into its place. A
// failure therefore never leaves half a file behind and never loses the old
// one. A file or folder that cannot be written is said before any question.

#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/window/file_dialog.h"
#include "app/window/platform.h"

class QWidget;

namespace quiltmark {

// The two messages of one pattern writer, in the window's language; both are
// captioned "Error" in the source texts (the translations title the question
// "Replace file?").
struct SaveMessages {
    QString fileExists;     // question, OK / Cancel with Cancel preselected
    QString removalFailed;  // error box when the old file cannot be removed
};

SaveMessages BrickSaveMessages();    // brick tab
SaveMessages PatternSaveMessages();  // free-line and free-figure tabs

enum class SaveOutcome {
    Cancelled,      // the file dialog was cancelled
    Declined,       // the file exists and the user kept it
    RemovalFailed,  // the old file could not be moved to the trash
    WriteFailed,    // the new file could not be written (reported)
    Written,
};

// How one writer talks to the user at the steps of the flow.
struct SaveQuestions {
    // The chosen file exists: true replaces it.
    std::function<bool(const QString& path)> replaceExisting;
    // The old file could not be moved to the trash; nothing was written.
    std::function<void()> removalFailed;
    // The new file could not be written; `reason` is the failure's message.
    std::function<void(const QString& reason)> writeFailed;
};

// Runs the save flow for the finished file `bytes`. While nothing was saved
// yet, the dialog proposes `firstProposal`.
SaveOutcome SaveFile(Platform& platform, FileDialog& saveDialog, QWidget* owner,
                     std::string_view bytes, const SaveQuestions& questions,
                     const QString& firstProposal = QString());

// The flow after the file dialog, for a `path` chosen otherwise (a library
// whose new bytes depend on its old ones): the same questions, trash and
// writing as SaveFile.
SaveOutcome WriteChosenFile(Platform& platform, const QString& path, std::string_view bytes,
                            const SaveQuestions& questions);

// The pattern writers' flow for the finished `lines` (without line ends);
// `owner` owns every box. `saveDialog` is the one pattern save dialog of the
// window. A write failure is shown by the standard error report. While
// nothing was saved yet the dialog proposes the pattern's own name with
// ".pat": some drawing programs find a pattern only in a file named after it.
// So it does, in the folder of the file saved last, whenever the pattern's
// name (as `patternName` gives it for the layout) is not the one saved last.
SaveOutcome SavePattern(Platform& platform, FileDialog& saveDialog, QWidget* owner,
                        const std::vector<std::string>& lines, const SaveMessages& messages,
                        const QString& patternName = QString());

}  // namespace quiltmark
