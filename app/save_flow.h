#pragma once

// The end of every pattern writer: ask for a file name, deal with a file of
// that name, write the lines.
//
// The new file is first written completely to a temporary file in the
// target's folder; only then is the old file moved to the trash and the new
// one renamed into its place. A failure therefore never leaves half a file
// behind and never loses the old one.

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "app/file_dialog.h"
#include "app/platform.h"

class QWidget;

namespace quiltmark {

// The two messages of one writer; both are shown with the caption "Error".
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
    WriteFailed,    // the new file could not be written (standard error report shown)
    Written,
};

// Runs the save flow for the finished `lines` (without line ends); `owner`
// owns every box. `saveDialog` is the one pattern save dialog of the window.
SaveOutcome SavePattern(Platform& platform, FileDialog& saveDialog, QWidget* owner,
                        const std::vector<std::string>& lines, const SaveMessages& messages);


}  // namespace quiltmark
