#include "app/save_flow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/pat_layout.h"

namespace quiltmark {
namespace {

const QString kErrorCaption = QStringLiteral("Error");

QString CreateError(const QString& path, int error) {
    return QStringLiteral("Cannot create file \"%1\". %2")
        .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(error)));
}

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

mode_t NewFileMode(const QByteArray& target) {
    struct stat existing {};
    if (::stat(target.constData(), &existing) == 0 && S_ISREG(existing.st_mode))
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

SaveMessages BrickSaveMessages() {
    return {QStringLiteral("Hach bestaat al. Deze wissen?"),
            QStringLiteral("Error deleting hatchfile")};
}

SaveMessages PatternSaveMessages() {
    return {QStringLiteral("Hachfile exist. Delete thid one?"),
            QStringLiteral("An error occurred while deleting the hatchfile")};
}

PendingFile::~PendingFile() {
    Discard();
}

bool PendingFile::Write(const QString& target, std::string_view bytes, QString& error) {
    Discard();
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    QByteArray pattern =
        QFile::encodeName(folder + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        error = CreateError(target, errno);
        return false;
    }
    temporary_ = QFile::decodeName(pattern);
    target_ = info.absoluteFilePath();
    bool ok = ::fchmod(fd, NewFileMode(QFile::encodeName(target_))) == 0 && WriteAll(fd, bytes) &&
              ::fsync(fd) == 0;
    int saved = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    if (!ok) {
        error = CreateError(target, saved);
        Discard();
        return false;
    }
    return true;
}

bool PendingFile::Commit(QString& error) {
    if (temporary_.isEmpty()) {
        error = CreateError(target_, ENOENT);
        return false;
    }
    if (::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(target_).constData()) !=
        0) {
        error = CreateError(target_, errno);
        Discard();
        return false;
    }
    temporary_.clear();
    return true;
}

void PendingFile::Discard() {
    if (!temporary_.isEmpty()) {
        ::unlink(QFile::encodeName(temporary_).constData());
        temporary_.clear();
    }
}

SaveOutcome SavePattern(Platform& platform, FileDialog& saveDialog, QWidget* owner,
                        const std::vector<std::string>& lines, const SaveMessages& messages) {
    if (!saveDialog.Execute(platform, owner))
        return SaveOutcome::Cancelled;
    const QString path = saveDialog.FileName();
    const QFileInfo info(path);
    const bool exists = (info.exists() || info.isSymLink()) && !info.isDir();
    if (exists && !platform.AskOkCancel(messages.fileExists, kErrorCaption, 2, owner))
        return SaveOutcome::Declined;

    PendingFile file;
    QString error;
    if (!file.Write(path, PatFileBytes(lines), error)) {
        platform.ShowStandardError(error, owner);
        return SaveOutcome::WriteFailed;
    }
    if (exists && !platform.RemoveFileToRecycleBin(path, true)) {
        file.Discard();
        platform.ShowErrorBox(messages.removalFailed, kErrorCaption, owner);
        return SaveOutcome::RemovalFailed;
    }
    if (!file.Commit(error)) {
        platform.ShowStandardError(error, owner);
        return SaveOutcome::WriteFailed;
    }
    return SaveOutcome::Written;
}

}  // namespace quiltmark
