#pragma once

// Whole-file reading and writing. A new file is written completely to a
// temporary file in the target's folder and renamed over the target only
// then, so a failure never leaves half a file and never loses the old one.

#include <string>
#include <string_view>

namespace quiltmark {

// Reads the whole file into `bytes`. On failure returns false and puts a
// readable reason into `error`.
bool ReadFileBytes(const std::string& path, std::string& bytes, std::string& error);

// A new file being written next to its target. Write() puts all bytes into a
// temporary file in the target's folder (with the mode of the file it will
// replace, or the mode a plain create gives); Commit() renames it over the
// target. A PendingFile that is not committed removes its temporary file.
// Errors read "Cannot create file "PATH". REASON".
class PendingFile {
public:
    PendingFile() = default;
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile();

    bool Write(const std::string& target, std::string_view bytes, std::string& error);
    bool Commit(std::string& error);
    void Discard();
    const std::string& TemporaryPath() const { return temporary_; }

private:
    std::string target_;
    std::string temporary_;
};

// Writes `bytes` to `path` atomically through a PendingFile. A device or pipe
// (/dev/stdout) cannot be replaced and is written in place. On failure returns
// false, leaves any existing file at `path` as it was, and puts a readable
// reason into `error`.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace quiltmark
