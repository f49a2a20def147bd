/*
 * Reports how far the window has grown past its start size, and runs commands so that an escaping
 * exception becomes the platform's standard error box, owned by the window. The preview command
 * goes through the same guard when one is set.
 */
#include "app/window/tab_context.h"

#include <QWidget>

#include <QCoreApplication>
#include <QString>
#include <exception>

#include "app/window/platform.h"

namespace quiltmark {

QSize TabContext::WindowGrowth() const {
    // A window of 700 by 600 pixels gives 48 by 48.
    return QSize(window_.width() - kWindowStartWidth, window_.height() - kWindowStartHeight);
}

void TabContext::RunGuarded(const std::function<void()>& command) const {
    try {
        command();
    } catch (const std::exception& failure) {
        platform_.ShowStandardError(QString::fromUtf8(failure.what()), &window_);
    } catch (...) {
        platform_.ShowStandardError(QCoreApplication::translate("TabContext", "Unknown error"), &window_);
    }
}

void TabContext::ShowPreview() const {
    if (showPreview_)
        RunGuarded(showPreview_);
}

}  // namespace quiltmark
