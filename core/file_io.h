#pragma once

// Whole-file reading and writing. Writing goes to a temporary file in the
// target's folder that is renamed over the target only when complete, so a
// failure never leaves half a file and never loses the old one.

#include <string>
#include <string_view>

namespace quiltmark {

// Reads the whole file into `bytes`. On failure returns false and puts a
// readable reason into `error`.
bool ReadFileBytes(const std::string& path, std::string& bytes, std::string& error);

// Writes `bytes` to `path` atomically. On failure returns false, leaves any
// existing file at `path` as it was, and puts a readable reason into `error`.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace quiltmark
