#pragma once

// File names for the pictures of a library's patterns, one per pattern,
// made from the pattern names.

#include <string>
#include <string_view>
#include <vector>

namespace quiltmark {

// One file name per pattern name, each ending in "." + `extension`:
// - the name's display text (UTF-8; Latin-1 names are converted), with every
//   character that some file system refuses ("/", "\", ":", "*", "?", """,
//   "<", ">", "|", control characters) turned into "_";
// - blanks and dots at either end dropped (Windows drops them itself), an
//   empty result read as "pattern", a name Windows keeps for a device (CON,
//   NUL, COM1, ...) followed by "_";
// - cut to 200 bytes at a character boundary;
// - names that are alike when letter case is ignored (file systems that
//   ignore it would make them one file) numbered from the second on:
//   "BRICK.png", "brick-2.png", "Brick-3.png".
std::vector<std::string> PictureFileNames(const std::vector<std::string>& patternNames,
                                          std::string_view extension);

}  // namespace quiltmark
