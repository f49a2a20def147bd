#pragma once

// Hot exit: the window keeps a journal of what every tab holds, so that
// closing it, a crash or a kill loses no work. The journal is written
// whole and atomically (a new file renamed over the old) at most a second
// after an edit, and again when the window closes. At the next start the
// window opens with what it holds, without a question; a journal that does
// not read is set aside under another name with one message, and the
// program starts with its start values.

#include <QObject>
#include <QString>

class QTimer;

namespace quiltmark {

class Platform;
class MainWindow;

class Journal : public QObject {
    Q_OBJECT
public:
    Journal(MainWindow& form, Platform& platform, QString path);

    // "journal.txt" in the application's data folder
    // (~/.local/share/quiltmark).
    static QString DefaultPath();

    // How long after the first of a run of edits the journal is written: an
    // edit is on disk within this time (and the write's own), however long
    // the typing goes on.
    static constexpr int kDelayMs = 500;

    // Opens the window with what the journal holds (nothing when there is
    // none), then follows the window's edits. Call once the window is shown.
    void Start();

    // Writes the journal now. False when it cannot be written; the first
    // failure is said once.
    bool WriteNow();

    const QString& Path() const { return path_; }
    // Where an unreadable journal was set aside at Start (empty when none).
    const QString& SetAsidePath() const { return setAside_; }
    // True while an edit waits to be written.
    bool Pending() const;

private:
    void Restore();
    void Schedule();
    void SetAside(const QString& reason);

    MainWindow& form_;
    Platform& platform_;
    QString path_;
    QString setAside_;
    QTimer* timer_;
    bool failureSaid_ = false;
};

}  // namespace quiltmark
