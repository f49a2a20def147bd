/*
 * Runs commands for a tab so that any exception becomes a standard error box on the window instead
 * of leaving the event loop.
 */
#include "app/tab_context.h"

#include <QString>
#include <exception>

#include "app/platform.h"

namespace quiltmark {

void TabContext::RunGuarded(const std::function<void()>& command) const {
    try {
        command();
    } catch (const std::exception& failure) {
        // The exception's text is taken as UTF-8.
        platform_.ShowStandardError(QString::fromUtf8(failure.what()), &window_);
    } catch (...) {
        platform_.ShowStandardError(QStringLiteral("Unknown error"), &window_);
    }
}

void TabContext::ShowPreview() const {
    // No command set means nothing happens and no error is shown.
    if (showPreview_)
        RunGuarded(showPreview_);
}

}  // namespace quiltmark
