/*
 * Implements the platform interface with Qt message boxes and a QFileDialog driven by
 * FileDialogRequest, and moves files into the freedesktop trash in the home data folder.
 * MoveFileToTrash first makes sure that trash exists, then sends names too long for Qt's trash to
 * a hand-written move that writes the .trashinfo file itself, and everything else to
 * QFile::moveToTrash. RemoveFileToRecycleBin wraps either removal in the busy cursor. OpenUrl
 * first asks xdg-mime whether the desktop has a handler, so a missing one gives false instead of a
 * silent nothing.
 */
#include "app/window/qt_platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QDateTime>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace quiltmark {
namespace {

bool ShowBox(QMessageBox::Icon icon, const QString& text, const QString& caption,
             QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
             QWidget* owner) {
    QMessageBox box(icon, caption, text, buttons, owner);
    box.setDefaultButton(defaultButton);
    // Escape maps to Cancel only when the box has one, so dismissing a question counts as not OK.
    if (buttons & QMessageBox::Cancel)
        box.setEscapeButton(QMessageBox::Cancel);
    // True only when OK itself closed the box.
    return box.exec() == QMessageBox::Ok;
}

QString RunFileDialog(QWidget* owner, const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(owner);
    dialog.setAcceptMode(mode);
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    const QStringList filters = QtNameFilters(request.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    // Entries are matched by the description followed by " (", so "SVG" picks "SVG (*.svg)" and
    // not "SVG tile (*.svg)". Every match is selected in turn, so with duplicates the last one
    // wins.
    if (!request.selectedFilter.isEmpty())
        for (const QString& entry : filters)
            if (entry.startsWith(request.selectedFilter + QStringLiteral(" (")))
                dialog.selectNameFilter(entry);
    dialog.setDefaultSuffix(request.defaultExtension);
    if (mode == QFileDialog::AcceptSave) {
        dialog.setFileMode(QFileDialog::AnyFile);
        // The save flow asks its own question before replacing a file, so the dialog's overwrite
        // prompt is turned off.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    } else {
        dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    if (!request.fileName.isEmpty()) {
        QFileInfo proposed(request.fileName);
        // Only an absolute proposal moves the dialog to its folder; a relative one keeps the
        // current folder and only preselects the name.
        if (proposed.isAbsolute())
            dialog.setDirectory(proposed.absolutePath());
        dialog.selectFile(proposed.fileName());
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (request.chosenFilter) {
        const QString entry = dialog.selectedNameFilter();
        *request.chosenFilter = entry.left(entry.indexOf(QStringLiteral(" (")));
    }
    // value(0) gives an empty text when nothing was selected.
    return dialog.selectedFiles().value(0);
}

// Qt 6.4 moves a file into "./files" of the current folder when it cannot set
// up the trash of the home folder (for instance when ~/.local/share does not
// exist yet). Setting that trash up first avoids it. Empty when impossible.
QString EnsureHomeTrash() {
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty() || !QDir().mkpath(dataHome))
        return {};
    const QString trash = QDir(dataHome).filePath(QStringLiteral("Trash"));
    if (!QFileInfo(trash).isDir()) {
        if (!QDir().mkdir(trash))
            return {};
        // A newly made trash is readable, writable and searchable by its owner only.
        QFile::setPermissions(trash, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ExeOwner);
    }
    for (const char* sub : {"files", "info"}) {
        const QString folder = QDir(trash).filePath(QString::fromLatin1(sub));
        if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder))
            return {};
    }
    return trash;
}

// The longest file name the usual file systems allow, in bytes.
constexpr int kMaxNameBytes = 255;

// What the trash appends to a name for its description file.
constexpr char kInfoSuffix[] = ".trashinfo";

// Qt 6.4 cannot trash a file whose name leaves no room for ".trashinfo"
// within 255 bytes: it tries one name after another for ever. Such a file is
// trashed here, under a shortened name (the trash keeps the original path in
// its description, as the freedesktop trash allows), in the home trash only.
bool MoveLongNameToTrash(const QString& path, const QString& trash) {
    QByteArray base = QFile::encodeName(QFileInfo(path).fileName());
    // 255 − 10 − 8 = 237 bytes of the name remain; "~999" plus ".trashinfo" then still fit. The
    // caller only comes here when the name is over 237 bytes, so base[keep] is in range.
    int keep = kMaxNameBytes - int(sizeof kInfoSuffix - 1) - 8;
    // Steps back over UTF-8 continuation bytes (10xxxxxx), so the cut falls at the start of a
    // character.
    while (keep > 0 && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80)
        --keep;  // not inside a character
    base.truncate(keep);
    // The description lists the absolute original path, percent-encoded except for '/', and the
    // deletion time.
    const QByteArray description =
        "[Trash Info]\nPath=" + QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath(), "/") +
        "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).toLatin1() + "\n";
    const QByteArray folder = QFile::encodeName(trash);
    for (int n = 1; n < 1000; ++n) {
        const QByteArray name = base + "~" + QByteArray::number(n);
        const QByteArray info = folder + "/info/" + name + kInfoSuffix;
        // O_EXCL claims the name atomically: a taken name fails with EEXIST and the next counter
        // is tried; any other error ends the attempt.
        const int fd = ::open(info.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        const bool written = ::write(fd, description.constData(), size_t(description.size())) ==
                             ssize_t(description.size());
        ::close(fd);
        // rename does not cross file systems; when it or the write fails, the info file is removed
        // again so the trash holds no entry without its file.
        if (written && ::rename(QFile::encodeName(path).constData(), (folder + "/files/" + name).constData()) == 0)
            return true;
        ::unlink(info.constData());
        return false;
    }
    // All counters 1 to 999 were taken.
    return false;
}

}  // namespace

QStringList QtNameFilters(const QString& filter) {
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Walks description/pattern pairs; a final description without a pattern is dropped because i
    // + 1 must stay in range.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Empty patterns are skipped, so "hatch|" yields "hatch ()".
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            pattern = pattern.trimmed();
        result << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                      QLatin1Char(')');
    }
    return result;
}

bool MoveFileToTrash(const QString& path) {
    const QFileInfo info(path);
    // A dangling symbolic link does not exist by itself but is still trashed as the link.
    if (!info.exists() && !info.isSymLink())
        return false;
    // Folders are refused, but a link to a folder counts as a file.
    if (info.isDir() && !info.isSymLink())
        return false;
    const QString trash = EnsureHomeTrash();
    if (trash.isEmpty())
        return QFile::remove(path);  // no trash on this system
    // The same 18-byte reserve as MoveLongNameToTrash: a name of more than 237 encoded bytes takes
    // the hand-written path.
    if (QFile::encodeName(info.fileName()).size() + int(sizeof kInfoSuffix - 1) + 8 > kMaxNameBytes)
        return MoveLongNameToTrash(path, trash);
    return QFile::moveToTrash(path);
}

bool QtPlatform::ShowWarningBox(const QString& text, const QString& caption, QWidget* owner) {
    return ShowBox(QMessageBox::Warning, text, caption, QMessageBox::Ok, QMessageBox::Ok, owner);
}

bool QtPlatform::ShowErrorBox(const QString& text, const QString& caption, QWidget* owner) {
    return ShowBox(QMessageBox::Critical, text, caption, QMessageBox::Ok, QMessageBox::Ok, owner);
}

bool QtPlatform::AskOkCancel(const QString& text, const QString& caption, int mode,
                             QWidget* owner) {
    // Any mode other than 2 makes OK the default button.
    return ShowBox(QMessageBox::Question, text, caption, QMessageBox::Ok | QMessageBox::Cancel,
                   mode == 2 ? QMessageBox::Cancel : QMessageBox::Ok, owner);
}

void QtPlatform::ShowStandardError(const QString& message, QWidget* owner) {
    // The caption is always the program title.
    ShowBox(QMessageBox::Critical, message, QString::fromLatin1(kProgramTitle), QMessageBox::Ok,
            QMessageBox::Ok, owner);
}

QString QtPlatform::getSaveFileName(QWidget* owner, const FileDialogRequest& request) {
    return RunFileDialog(owner, request, QFileDialog::AcceptSave);
}

QString QtPlatform::getOpenFileName(QWidget* owner, const FileDialogRequest& request) {
    return RunFileDialog(owner, request, QFileDialog::AcceptOpen);
}

int QtPlatform::ExecModal(QDialog& dialog) {
    return dialog.exec();
}

bool QtPlatform::RemoveFileToRecycleBin(const QString& path, bool recycle) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the wait cursor appear before the removal blocks the event loop.
    QApplication::processEvents();
    bool removed = false;
    try {
        if (recycle) {
            removed = MoveFileToTrash(path);
        } else {
            const QFileInfo info(path);
            // Permanent removal keeps the same rules as the trash: no missing file, no folder,
            // links removed themselves.
            removed = (info.exists() || info.isSymLink()) && !(info.isDir() && !info.isSymLink()) &&
                      QFile::remove(path);
        }
    } catch (...) {
        removed = false;
    }
    QApplication::restoreOverrideCursor();
    QApplication::processEvents();
    return removed;
}

namespace {

// Whether the desktop has a program for the page: xdg-open must exist and
// know a handler for web pages (or, for a page of ours, for HTML files).
// Without one, opening would fail silently.
bool DesktopCanOpen(const QUrl& url) {
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return false;
    const QString mime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (mime.isEmpty())
        return true;  // xdg-open alone: trust it
    // A local page is looked up as text/html; an https address as "x-scheme-handler/https".
    const QString type = url.isLocalFile() ? QStringLiteral("text/html")
                                           : QStringLiteral("x-scheme-handler/") + url.scheme();
    QProcess query;
    query.start(mime, {QStringLiteral("query"), QStringLiteral("default"), type});
    // After 3 seconds the query is killed and the desktop is assumed able to open the page.
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return true;
    }
    // xdg-mime prints nothing when no default handler is set.
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

bool QtPlatform::OpenUrl(const QUrl& url) {
    // QDesktopServices is only tried once the handler check passed.
    return DesktopCanOpen(url) && QDesktopServices::openUrl(url);
}

}  // namespace quiltmark
