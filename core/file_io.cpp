#include "core/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quiltmark {
namespace {

// Longest file name (one path component) the usual file systems allow.
constexpr std::size_t kMaxNameBytes = 255;

// Symbolic links followed one after the other before giving up, as the
// system does.
constexpr int kMaxLinkHops = 40;

std::string ReadError(const std::string& path, const std::string& reason) {
    return "Cannot read file \"" + path + "\". " + reason;
}

std::string CreateError(const std::string& path, int error) {
    return "Cannot create file \"" + path + "\". " + std::strerror(error);
}

std::string TooLarge(std::size_t maxBytes) {
    return std::string(std::strerror(EFBIG)) + " (more than " +
           std::to_string(maxBytes >> 20) + " MiB)";
}

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads `fd` to its end into `bytes`, at most maxBytes. Empty on
// success, the reason otherwise.
std::string ReadAll(int fd, std::string& bytes, std::size_t maxBytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return std::strerror(errno);
    if (S_ISDIR(info.st_mode))
        return std::strerror(EISDIR);
    std::string result;
    if (S_ISREG(info.st_mode)) {
        if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
            return TooLarge(maxBytes);
        result.reserve(static_cast<std::size_t>(info.st_size));
    }
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return std::strerror(errno);
        }
        if (n == 0)
            break;
        if (result.size() + static_cast<std::size_t>(n) > maxBytes)
            return TooLarge(maxBytes);
        result.append(buffer, static_cast<std::size_t>(n));
    }
    bytes.swap(result);
    return {};
}

mode_t NewFileMode(const std::string& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        return existing.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string FolderOf(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The reason a temporary file could not be made in `folder`: when the folder
// refuses new files, say so, so that the file itself is not blamed.
std::string FolderReason(const std::string& folder, int error) {
    std::string reason = std::strerror(error);
    if (error == EACCES || error == EPERM)
        return reason + ": no right to write into the folder \"" + folder + "\"";
    if (error == EROFS)
        return reason + ": the folder \"" + folder + "\" cannot be written into";
    return reason;
}

// The file a path finally names: symbolic links are followed, also a
// dangling last one (its target is where a new file goes). Empty `error` on
// success.
std::string FollowLinks(const std::string& path, int& error) {
    std::string current = path;
    error = 0;
    for (int hops = 0;; ++hops) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) {
            if (errno != ENOENT)
                error = errno;
            return current;  // nothing there yet: a new file
        }
        if (!S_ISLNK(info.st_mode))
            return current;
        if (hops == kMaxLinkHops) {
            error = ELOOP;
            return current;
        }
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        for (;;) {
            ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
            if (n < 0) {
                error = errno;
                return current;
            }
            if (static_cast<std::size_t>(n) < target.size()) {
                target.resize(static_cast<std::size_t>(n));
                break;
            }
            target.resize(target.size() * 2);  // the link changed meanwhile
        }
        if (target.empty()) {
            error = ENOENT;
            return current;
        }
        current = target.front() == '/' ? target : FolderOf(current) + "/" + target;
    }
}

// False, with the reason in `error`, when an existing file may not be
// replaced: the system refuses to let us write it, or none of its permission
// bits allows writing (a read-only file, which the superuser may write but
// which its owner marked as not to be changed).
bool MayReplace(const std::string& file, int& error) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0)
        return true;  // nothing to replace
    if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) {
        error = errno;
        return false;
    }
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        error = EACCES;
        return false;
    }
    return true;
}

}  // namespace

bool ReadFileBytes(const std::string& path, std::string& bytes, std::string& error,
                   std::size_t maxBytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = ReadError(path, std::strerror(errno));
        return false;
    }
    std::string reason = ReadAll(fd, bytes, maxBytes);
    ::close(fd);
    if (!reason.empty()) {
        error = ReadError(path, reason);
        return false;
    }
    return true;
}

bool ReadStandardInput(std::string& bytes, std::string& error, std::size_t maxBytes) {
    std::string reason = ReadAll(STDIN_FILENO, bytes, maxBytes);
    if (!reason.empty()) {
        error = "Cannot read standard input. " + reason;
        return false;
    }
    return true;
}

std::string TemporaryNamePattern(std::string_view targetName) {
    constexpr std::string_view kSuffix = ".XXXXXX";
    const std::size_t room = kMaxNameBytes - 1 - kSuffix.size();
    std::size_t keep = std::min(targetName.size(), room);
    // Cut before a UTF-8 continuation byte, not inside a character.
    if (keep < targetName.size())
        while (keep > 0 && (static_cast<unsigned char>(targetName[keep]) & 0xC0) == 0x80)
            --keep;
    return "." + std::string(targetName.substr(0, keep)) + std::string(kSuffix);
}

PendingFile::~PendingFile() { Discard(); }

bool PendingFile::Write(const std::string& target, std::string_view bytes, std::string& error) {
    Discard();
    const std::string folder = FolderOf(target);
    std::string pattern = (folder == "/" ? "" : folder) + "/" + TemporaryNamePattern(NameOf(target));
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        int saved = errno;
        error = "Cannot create file \"" + target + "\". " + FolderReason(folder, saved);
        return false;
    }
    temporary_ = pattern;
    target_ = target;
    // Where allowed, the new file belongs to whom the old one belonged
    // (failing is fine: it then belongs to us). Before the mode, because a
    // change of owner clears the set-id bits.
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        (void)!::fchown(fd, existing.st_uid, existing.st_gid);
    // mkostemp creates the file private; give it the mode it will keep.
    bool ok = ::fchmod(fd, NewFileMode(target)) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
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

bool PendingFile::Commit(std::string& error) {
    if (temporary_.empty()) {
        error = CreateError(target_, ENOENT);
        return false;
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        error = CreateError(target_, errno);
        Discard();
        return false;
    }
    temporary_.clear();
    return true;
}

void PendingFile::Discard() {
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

std::string FileReplacement::NamedAsGiven(std::string error) const {
    // The messages name the file the user gave, not the one a link led to.
    if (target_ != path_) {
        const std::string named = "\"" + target_ + "\"";
        std::string::size_type at = error.find(named);
        if (at != std::string::npos)
            error.replace(at, named.size(), "\"" + path_ + "\"");
    }
    return error;
}

bool FileReplacement::Prepare(const std::string& path, std::string_view bytes, std::string& error) {
    Discard();
    path_ = path;
    replaces_ = false;
    inPlace_ = false;
    bytes_.clear();
    int problem = 0;
    target_ = FollowLinks(path, problem);
    if (problem != 0) {
        error = CreateError(path, problem);
        return false;
    }
    struct stat target {};
    if (::stat(target_.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
        if (S_ISDIR(target.st_mode)) {
            error = CreateError(path, EISDIR);
            return false;
        }
        if (::access(target_.c_str(), W_OK) != 0) {
            error = CreateError(path, errno);
            return false;
        }
        inPlace_ = true;
        bytes_.assign(bytes);
        return true;
    }
    if (!MayReplace(target_, problem)) {
        error = "Cannot write file \"" + path + "\". " + std::strerror(problem);
        return false;
    }
    replaces_ = ::stat(target_.c_str(), &target) == 0;
    if (!pending_.Write(target_, bytes, error)) {
        error = NamedAsGiven(std::move(error));
        return false;
    }
    return true;
}

bool FileReplacement::Commit(std::string& error) {
    if (inPlace_) {
        inPlace_ = false;
        int out = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
        if (out < 0) {
            error = CreateError(path_, errno);
            return false;
        }
        bool written = WriteAll(out, bytes_);
        int saved = errno;
        ::close(out);
        if (!written) {
            error = CreateError(path_, saved);
            return false;
        }
        return true;
    }
    if (!pending_.Commit(error)) {
        error = NamedAsGiven(std::move(error));
        return false;
    }
    return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    FileReplacement replacement;
    return replacement.Prepare(path, bytes, error) && replacement.Commit(error);
}

}  // namespace quiltmark
