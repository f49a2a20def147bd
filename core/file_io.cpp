#include "core/file_io.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quiltmark {
namespace {

std::string ReadError(const std::string& path, int error) {
    return "Cannot read file \"" + path + "\". " + std::strerror(error);
}

std::string CreateError(const std::string& path, int error) {
    return "Cannot create file \"" + path + "\". " + std::strerror(error);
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

}  // namespace

bool ReadFileBytes(const std::string& path, std::string& bytes, std::string& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = ReadError(path, errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        error = ReadError(path, EISDIR);
        return false;
    }
    std::string result;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int saved = errno;
            ::close(fd);
            error = ReadError(path, saved);
            return false;
        }
        if (n == 0)
            break;
        result.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    bytes.swap(result);
    return true;
}

PendingFile::~PendingFile() { Discard(); }

bool PendingFile::Write(const std::string& target, std::string_view bytes, std::string& error) {
    Discard();
    const std::string folder = FolderOf(target);
    std::string pattern = (folder == "/" ? "" : folder) + "/." + NameOf(target) + ".XXXXXX";
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        error = CreateError(target, errno);
        return false;
    }
    temporary_ = pattern;
    target_ = target;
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

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
        if (S_ISDIR(target.st_mode)) {
            error = CreateError(path, EISDIR);
            return false;
        }
        int out = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (out < 0) {
            error = CreateError(path, errno);
            return false;
        }
        bool written = WriteAll(out, bytes);
        int saved = errno;
        ::close(out);
        if (!written) {
            error = CreateError(path, saved);
            return false;
        }
        return true;
    }
    PendingFile file;
    return file.Write(path, bytes, error) && file.Commit(error);
}

}  // namespace quiltmark
