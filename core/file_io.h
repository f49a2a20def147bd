#pragma once

// Whole-file reading and writing. A new file is written completely to a
// temporary file in the target's folder and renamed over the target only
// then, so a failure never leaves half a file and never loses the old one.

#include <cstddef>
#include <string>
#include <string_view>

namespace quiltmark {

// The largest input read, drawings included: an exact conversion of a drawing
// of 50 000 segments writes 5.5 MB, and what the program writes, it must read.
// The readers keep a row or family for every line, so time and memory grow in
// step with the file (bench/large_input_benchmark, up to 60 MB): under a byte
// of memory per byte read for written patterns, about 27 for a file of nothing
// but the shortest lines (some 1.7 GB at the limit).
inline constexpr std::size_t kMaxInputBytes = 64u << 20;  // 64 MiB

// Reads the whole file into `bytes`. On failure returns false, leaves
// `bytes` as it was and puts a readable reason into `error`: "Cannot read
// file "PATH". REASON". A file (or a device such as /dev/zero) with more than
// kMaxInputBytes is refused without reading it all.
bool ReadFileBytes(const std::string& path, std::string& bytes, std::string& error,
                   std::size_t maxBytes = kMaxInputBytes);

// The same for standard input, with "Cannot read standard input. REASON"
// (standard input closed, a folder, or too large).
bool ReadStandardInput(std::string& bytes, std::string& error,
                       std::size_t maxBytes = kMaxInputBytes);

// A new file being written next to its target. Write() puts all bytes into a
// temporary file in the target's folder (with the mode of the file it will
// replace, or the mode a plain create gives); Commit() renames it over the
// target. A PendingFile that is not committed removes its temporary file.
// Errors read "Cannot create file "PATH". REASON"; when the folder does not
// let a file be created in it, the reason names the folder.
//
// The rename gives the target a new file: a hard link to the old file keeps
// the old contents. That is the price of never leaving half a file.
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

// The name of the temporary file for `targetName` (a name without folder):
// "." + name + ".XXXXXX" for mkstemp, with the name cut short where the whole
// would pass the 255 bytes a file name may have.
std::string TemporaryNamePattern(std::string_view targetName);

// The replacement of one file, made ready before anything changes: the path's
// symbolic links are followed to the file they lead to (the Target), a file
// that may not be written is refused, and the new bytes are written whole
// into a PendingFile beside the target. Commit() renames them into place;
// a replacement that is not committed changes nothing. Between the two the
// caller may deal with the old file (ask, move it to the trash): every
// writer of the program and of the command-line tool goes through here.
class FileReplacement {
public:
    FileReplacement() = default;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // False, with the reason in `error` (naming `path` as given), when the
    // file cannot be written; nothing is left behind then.
    bool Prepare(const std::string& path, std::string_view bytes, std::string& error);
    // The file that is written: `path` with every link followed.
    const std::string& Target() const { return target_; }
    // True when Target() is an existing file that the new one replaces.
    bool ReplacesAFile() const { return replaces_; }
    bool Commit(std::string& error);
    void Discard() { pending_.Discard(); }

private:
    std::string NamedAsGiven(std::string error) const;

    std::string path_;
    std::string target_;
    PendingFile pending_;
    bool replaces_ = false;
    bool inPlace_ = false;  // a device or pipe: written at Commit, in place
    std::string bytes_;     // the bytes for a device
};

// Writes `bytes` to `path` atomically through a FileReplacement, as a careful
// editor saves:
// - a symbolic link is followed and the file it points to is replaced (or
//   created, for a dangling link); the link stays a link;
// - an existing file that may not be written (no right to write it, or no
//   write permission bit at all, which counts for the superuser too) is
//   refused with "Permission denied" and kept;
// - the new file keeps the old one's permission bits (and, where allowed,
//   its owner and group);
// - a device or pipe (/dev/stdout) cannot be replaced and is written in place.
// On failure returns false, leaves any existing file as it was, and puts a
// readable reason into `error`.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace quiltmark
