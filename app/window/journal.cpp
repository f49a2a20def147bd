/*
 * Keeps a session journal for hot exit. Start restores the journal before following the window,
 * then connects each tab's edits, the tab switch, the picture actions and saved documents to
 * Schedule. Schedule starts a single-shot timer only when none runs; its timeout, the window's
 * close and the application's quit all call WriteNow, which captures the whole session and writes
 * it atomically. A journal that fails to read, parse or restore is renamed aside with a timestamp
 * and reported in one warning.
 */
#include "app/window/journal.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <string>

#include "app/bricks/brick_tab.h"
#include "gui/core_texts.h"
#include "app/figure/free_figure_tab.h"
#include "app/lines/free_lines_tab.h"
#include "app/window/main_window.h"
#include "app/window/platform.h"
#include "app/window/qt_platform.h"
#include "app/window/tab_documents.h"
#include "app/window/tab_sessions.h"
#include "core/file_io.h"
#include "core/session/session_journal.h"

namespace quiltmark {

Journal::Journal(MainWindow& form, Platform& platform, QString path)
    : QObject(&form), form_(form), platform_(platform), path_(std::move(path)), timer_(new QTimer(this)) {
    // Single-shot: one write per run of edits, started again only by the next edit after it.
    timer_->setSingleShot(true);
    timer_->setInterval(kDelayMs);
    connect(timer_, &QTimer::timeout, this, [this] { WriteNow(); });
}

QString Journal::DefaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("journal.txt"));
}

bool Journal::Pending() const {
    return timer_->isActive();
}

void Journal::Start() {
    // Restored before the signals are connected, so the changes restoring makes do not schedule a
    // write at once.
    Restore();
    // Every edit of a tab, the tab shown, a picture and a saved document.
    connect(form_.FigureTab, &FreeFigureTab::patternChanged, this, &Journal::Schedule);
    connect(form_.LinesTab, &FreeLinesTab::patternChanged, this, &Journal::Schedule);
    connect(form_.BrickPatternTab, &BrickTab::patternChanged, this, &Journal::Schedule);
    connect(form_.Tabs, &QTabWidget::currentChanged, this, &Journal::Schedule);
    connect(&form_.Documents(), &TabDocuments::changed, this, &Journal::Schedule);
    for (QAction* action : {form_.OpenPictureAction, form_.ClearPictureAction})
        connect(action, &QAction::triggered, this, &Journal::Schedule);
    connect(&form_, &MainWindow::closed, this, [this] { WriteNow(); });
    // Both close and quit write; since WriteNow stops the timer, a pending write is not repeated
    // afterwards.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { WriteNow(); });
}

void Journal::Schedule() {
    // Not restarted by later edits: a long run of typing is written too.
    if (!timer_->isActive())
        timer_->start();
}

bool Journal::WriteNow() {
    // Stopped first, so a write forced by close or quit does not run again when the timer would
    // have fired.
    timer_->stop();
    const std::string text = WriteSessionText(CaptureSession(form_));
    // Creates the data folder on the first write; if that fails, the write below fails and is
    // reported.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    std::string error;
    if (WriteFileAtomically(QFile::encodeName(path_).toStdString(), text, error))
        return true;
    // Never reset, so after the first warning later failures stay silent, even after a success in
    // between.
    if (!failureSaid_) {
        failureSaid_ = true;
        platform_.ShowWarningBox(
            tr("The journal that keeps unsaved work cannot be written:\n%1\n"
               "Work that is not saved is lost when the program ends.")
                .arg(QString::fromLocal8Bit(error)),
            QString::fromLatin1(kProgramTitle), &form_);
    }
    return false;
}

void Journal::Restore() {
    const QByteArray file = QFile::encodeName(path_);
    // No journal is no error: the window keeps its start values and no message is shown.
    if (!QFileInfo::exists(path_))
        return;  // the start values
    std::string bytes, error;
    if (!ReadFileBytes(file.toStdString(), bytes, error)) {
        SetAside(QString::fromLocal8Bit(error));
        return;
    }
    const std::optional<Session> session = ReadSessionText(bytes, error);
    if (!session) {
        SetAside(CoreMessage(error));
        return;
    }
    // Any standard exception thrown while restoring sets the file aside instead of stopping the
    // start.
    try {
        RestoreSession(form_, *session);
    } catch (const std::exception& failure) {
        // Whatever went wrong, the program starts.
        SetAside(QString::fromUtf8(failure.what()));
    }
}

void Journal::SetAside(const QString& reason) {
    const QFileInfo info(path_);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = info.dir().filePath(info.completeBaseName() + QStringLiteral("-unreadable-") + stamp +
                                        QStringLiteral(".txt"));
    // Names are stamped to the second; a clash adds "-2", "-3" and so on before ".txt".
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = info.dir().filePath(info.completeBaseName() + QStringLiteral("-unreadable-") + stamp +
                                    QStringLiteral("-%1.txt").arg(n));
    QString text;
    // SetAsidePath is set only when the rename succeeds; otherwise the file stays where it is and
    // the message names it there.
    if (QFile::rename(path_, aside)) {
        setAside_ = aside;
        text = tr("The journal of unsaved work could not be read (%1).\n"
                  "It was set aside as \"%2\"; the program starts afresh.")
                   .arg(reason, aside);
    } else {
        text = tr("The journal of unsaved work \"%1\" could not be read (%2); "
                  "the program starts afresh.")
                   .arg(path_, reason);
    }
    platform_.ShowWarningBox(text, QString::fromLatin1(kProgramTitle), &form_);
}

}  // namespace quiltmark
