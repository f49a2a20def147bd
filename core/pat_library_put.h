#pragma once

// Putting one pattern into a library file: in the place of the pattern of
// the same name, or at the end. Every other byte of the library (its
// patterns, comments, header lines and line ends) stays as it was.

#include <cstddef>
#include <string>
#include <string_view>

namespace quiltmark {

struct LibraryPut {
    std::string bytes;       // the library with the pattern in it
    std::string name;        // the name of the pattern put, as written
    bool replaced = false;   // it took the place of a pattern of the same name
    // The bytes written for the pattern: `bytes` outside [begin, end) are the
    // old library's bytes before and after the place it went to.
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string error;       // why nothing was put; empty on success
};

// Puts the first pattern of the file `patternFile` into `library`. It
// replaces the first pattern of the same name (as SamePatternName compares
// them), or goes at the end after a line end (one is added when the last
// line has none). Its name line, comments and line families are written as
// they are in `patternFile`, with the line end of the pattern replaced (of
// the library's last line when appended; CR LF for a library without one).
//
// Units and type header lines apply to the patterns after them, so the
// pattern's own are written only where the library's differ (a units line
// before the name line, a type line after it), and the values in force
// after the replaced pattern are written again after it when patterns follow
// and they would change; where they cannot be restored (no such line came
// before), the pattern takes the library's. The pattern's own header lines
// are kept where they change nothing, so that a pattern put back unchanged
// leaves the library as it was. Refused, with a message in
// `error`: a file without a pattern, and a pattern without a name (a library
// finds its patterns by name).
LibraryPut PutPatternIntoLibrary(std::string_view library, std::string_view patternFile);

}  // namespace quiltmark
