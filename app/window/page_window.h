#pragma once

// A window of the program that shows one of its own pages, for a desktop
// where no browser can open it. Links inside the page work; the window is
// not modal and goes away when it is closed.

#include <QDialog>
#include <QUrl>

class QTextBrowser;

namespace quiltmark {

class PageWindow : public QDialog {
    Q_OBJECT
public:
    PageWindow(const QUrl& page, QWidget* owner);

    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

}  // namespace quiltmark
