/*
 * Fills the error list with the reader warnings found for the pattern lines and shows it modally
 * through the tab's platform. The second overload builds a list owned by the tab's window.
 */
#include "app/window/reader_warnings.h"

#include <QPlainTextEdit>

#include "app/window/error_list_dialog.h"
#include "app/window/platform.h"
#include "app/window/tab_context.h"
#include "core/pattern_preview.h"

namespace quiltmark {

void ShowReaderWarnings(const TabContext& context, ErrorListDialog& list,
                        const std::vector<std::string>& lines, PatTarget target) {
    // Cleared first so a reused list never shows an earlier check's warnings, even when this check
    // finds none.
    list.ErrorMemo->clear();
    const std::vector<std::string> warnings = ReaderWarnings(lines, target);
    if (warnings.empty())
        return;
    for (const std::string& warning : warnings)
        list.ErrorMemo->appendPlainText(QString::fromStdString(warning));
    // The dialog's result is ignored.
    context.platform().ExecModal(list);
}

void ShowReaderWarnings(const TabContext& context, const std::vector<std::string>& lines,
                        PatTarget target) {
    ErrorListDialog list(context.window());
    ShowReaderWarnings(context, list, lines, target);
}

}  // namespace quiltmark
