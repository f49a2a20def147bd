/*
 * Runs the one check before writing, JudgeWrite, and shows its verdict. Refusals are joined into
 * one error box and give false, so nothing is written. Notes go into an error list shown modally,
 * and the result is still true. A pattern with neither refusals nor notes passes without showing
 * anything.
 */
#include "app/window/write_gate_view.h"

#include <QPlainTextEdit>

#include "app/window/error_list_dialog.h"
#include "app/window/platform.h"
#include "app/window/tab_context.h"
#include "gui/core_texts.h"

namespace quiltmark {

bool PassWriteGate(const TabContext& context, const PatternToWrite& pattern, ErrorListDialog* list) {
    const WriteVerdict verdict = JudgeWrite(pattern);
    if (!verdict.MayWrite()) {
        QStringList texts;
        for (const WriteRefusal& refusal : verdict.refusals)
            texts << CoreMessage(refusal.text);
        context.platform().ShowErrorBox(texts.join(QLatin1Char('\n')),
                                        CoreText(kWriteRefusedCaption), context.window());
        return false;
    }
    if (verdict.notes.empty())
        return true;
    ErrorListDialog ownList(context.window());
    // The caller's list is reused when one is given; otherwise a list parented to the window lives
    // only for this call. Clearing it first drops notes left from an earlier write.
    ErrorListDialog& shown = list ? *list : ownList;
    shown.ErrorMemo->clear();
    for (const std::string& note : verdict.notes)
        shown.ErrorMemo->appendPlainText(CoreMessage(note));
    context.platform().ExecModal(shown);
    return true;
}

}  // namespace quiltmark
