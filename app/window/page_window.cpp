/*
 * Builds a resizable top-level dialog around a QTextBrowser that loads the given page, follows
 * links inside it itself rather than handing them to the desktop, takes its title from the page
 * and closes through a right-aligned button.
 */
#include "app/window/page_window.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quiltmark {

PageWindow::PageWindow(const QUrl& page, QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowMinMaxButtonsHint) {
    setObjectName(QStringLiteral("PageWindow"));
    // With this attribute the window deletes itself on close, so it must live on the heap and
    // Browser() is not usable afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(720, 560);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("PageBrowser"));
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    browser_->setSource(page);
    // Read after setSource so the loaded page's title is used; a page without one gets the
    // program's name.
    setWindowTitle(browser_->documentTitle().isEmpty() ? QStringLiteral("Quiltmark")
                                                        : browser_->documentTitle());

    auto* close = new QPushButton(QCoreApplication::translate("PageWindow", "Close"), this);
    close->setObjectName(QStringLiteral("PageClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(close, 0, Qt::AlignRight);
}

}  // namespace quiltmark
