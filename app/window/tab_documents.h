#pragma once

// The document each tab saved or opened last, and whether the tab holds
// edits made after that. The window's title names the shown tab's document
// with the modified mark ("figure.txt* - Quiltmark"); without a document it
// is the program's name alone.

#include <QObject>
#include <QString>
#include <array>
#include <optional>

#include "core/session/session_journal.h"

class QWidget;

namespace quiltmark {

class FileDialog;
class MainWindow;

class TabDocuments : public QObject {
    Q_OBJECT
public:
    explicit TabDocuments(MainWindow& form);

    // A file written or read whole through `dialog` becomes the document of
    // `tab` (one of the window's three tabs), as it stands now.
    void Follow(FileDialog& dialog, QWidget* tab);

    TabDocument Document(SessionTab tab) const;
    // Puts a document back (the journal). One that was not modified is the
    // tab as it stands now.
    void Restore(SessionTab tab, const TabDocument& document);
    // The tab holds a new document without a file (a new figure, an imported
    // drawing): the title names no file until it is saved.
    void StartNew(SessionTab tab);

    // The title for the shown tab, set on the window.
    void ShowTitle();

signals:
    // A document or its modified state changed.
    void changed();

private:
    struct Entry {
        QString path;
        bool modified = false;
        // What the tab held when its document was saved or opened.
        std::optional<BrickSession> brick;
        std::optional<LinesSession> lines;
        std::optional<FigureModel> figure;
    };

    SessionTab TabOf(const QWidget* tab) const;
    void Done(SessionTab tab, const QString& path);
    void TakeSnapshot(SessionTab tab);
    void Recheck(SessionTab tab);
    bool Differs(SessionTab tab) const;

    MainWindow& form_;
    std::array<Entry, kSessionTabs> entries_;
};

// "NAME[*] - Quiltmark" for a document path, the program's name alone
// without one.
QString WindowTitleFor(const QString& documentPath);

}  // namespace quiltmark
