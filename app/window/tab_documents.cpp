/*
 * Keeps, for each tab, the path of its last saved or opened document, a modified flag and a
 * snapshot of what the tab held at that moment. A save or open through a followed dialog calls
 * Done, which clears the flag and takes a fresh snapshot. Each patternChanged signal then rechecks
 * that tab by comparing a new capture with the snapshot. Only a change of the flag retitles the
 * window and emits changed, while switching tabs only retitles.
 */
#include "app/window/tab_documents.h"

#include <QFileInfo>
#include <QTabWidget>

#include "app/bricks/brick_tab.h"
#include "app/window/file_dialog.h"
#include "app/figure/free_figure_tab.h"
#include "app/lines/free_lines_tab.h"
#include "app/window/main_window.h"
#include "app/window/qt_platform.h"
#include "app/window/tab_sessions.h"

namespace quiltmark {

// For "C:/p/figure.txt" this gives "figure.txt[*] - " and then the program title; Qt shows "[*]"
// as the modified mark only while setWindowModified(true) holds.
QString WindowTitleFor(const QString& documentPath) {
    const QString program = QString::fromLatin1(kProgramTitle);
    if (documentPath.isEmpty())
        return program;
    return QFileInfo(documentPath).fileName() + QStringLiteral("[*] - ") + program;
}

TabDocuments::TabDocuments(MainWindow& form) : QObject(&form), form_(form) {
    connect(form.FigureTab, &FreeFigureTab::patternChanged, this,
            [this] { Recheck(SessionTab::Figure); });
    connect(form.LinesTab, &FreeLinesTab::patternChanged, this,
            [this] { Recheck(SessionTab::Lines); });
    connect(form.BrickPatternTab, &BrickTab::patternChanged, this,
            [this] { Recheck(SessionTab::Brick); });
    connect(form.Tabs, &QTabWidget::currentChanged, this, [this] { ShowTitle(); });
}

// Any widget that is neither the lines tab nor the brick tab counts as the figure tab, and so does
// a null current widget.
SessionTab TabDocuments::TabOf(const QWidget* tab) const {
    if (tab == form_.LinesTab)
        return SessionTab::Lines;
    if (tab == form_.BrickPatternTab)
        return SessionTab::Brick;
    return SessionTab::Figure;
}

void TabDocuments::Follow(FileDialog& dialog, QWidget* tab) {
    const SessionTab which = TabOf(tab);
    // The tab is resolved once here, so every later call of the listener updates the same entry.
    dialog.SetDocumentListener([this, which](const QString& path) { Done(which, path); });
}

TabDocument TabDocuments::Document(SessionTab tab) const {
    const Entry& entry = entries_[static_cast<std::size_t>(tab)];
    return TabDocument{entry.path.toStdString(), entry.modified};
}

void TabDocuments::TakeSnapshot(SessionTab tab) {
    Entry& entry = entries_[static_cast<std::size_t>(tab)];
    // All three snapshots are cleared first, so an entry never holds more than the one for its own
    // tab.
    entry.brick.reset();
    entry.lines.reset();
    entry.figure.reset();
    switch (tab) {
    case SessionTab::Brick: entry.brick = CaptureBrick(*form_.BrickPatternTab); break;
    case SessionTab::Lines: entry.lines = CaptureLines(*form_.LinesTab); break;
    case SessionTab::Figure: entry.figure = CaptureFigure(*form_.FigureTab).figure; break;
    }
}

void TabDocuments::Done(SessionTab tab, const QString& path) {
    Entry& entry = entries_[static_cast<std::size_t>(tab)];
    entry.path = path;
    entry.modified = false;
    TakeSnapshot(tab);
    ShowTitle();
    emit changed();
}

void TabDocuments::Restore(SessionTab tab, const TabDocument& document) {
    Entry& entry = entries_[static_cast<std::size_t>(tab)];
    entry.path = QString::fromStdString(document.path);
    // A document without a path is never restored as modified, which matches Recheck ignoring tabs
    // that have no path.
    entry.modified = document.modified && !entry.path.isEmpty();
    if (entry.modified) {
        // What the file held is not known: modified until the next save.
        entry.brick.reset();
        entry.lines.reset();
        entry.figure.reset();
    } else {
        TakeSnapshot(tab);
    }
    ShowTitle();
}

void TabDocuments::StartNew(SessionTab tab) {
    Entry& entry = entries_[static_cast<std::size_t>(tab)];
    entry = Entry{};
    ShowTitle();
    emit changed();
}

bool TabDocuments::Differs(SessionTab tab) const {
    const Entry& entry = entries_[static_cast<std::size_t>(tab)];
    switch (tab) {
    // An entry with no snapshot, such as a document restored as modified, always differs, so the
    // mark stays until the next save.
    case SessionTab::Brick: return !entry.brick || !(*entry.brick == CaptureBrick(*form_.BrickPatternTab));
    case SessionTab::Lines: return !entry.lines || !(*entry.lines == CaptureLines(*form_.LinesTab));
    case SessionTab::Figure:
        return !entry.figure ||
               !SameFigureDocument(*entry.figure, CaptureFigure(*form_.FigureTab).figure);
    }
    // Reached only for a value outside the three enumerators, and such a tab counts as differing.
    return true;
}

void TabDocuments::Recheck(SessionTab tab) {
    Entry& entry = entries_[static_cast<std::size_t>(tab)];
    if (entry.path.isEmpty())
        return;
    const bool modified = Differs(tab);
    if (modified == entry.modified)
        return;
    entry.modified = modified;
    ShowTitle();
    emit changed();
}

void TabDocuments::ShowTitle() {
    QWidget* shown = form_.Tabs->currentWidget();
    const Entry& entry = entries_[static_cast<std::size_t>(TabOf(shown))];
    form_.setWindowTitle(WindowTitleFor(entry.path));
    form_.setWindowModified(entry.modified);
}

}  // namespace quiltmark
