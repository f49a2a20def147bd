#pragma once

// The text layout of a pattern file as the three writers produce it: a list
// of text lines, each written with CR LF after it.

#include <string>
#include <vector>

namespace quiltmark {

// One pattern as a writer holds it before writing.
struct HatchPattern {
    std::string units;               // "MM", "INCH" or whatever the user typed
    std::string name;                // as typed, possibly empty
    std::string type;                // "MODEL", "DRAFTING" or whatever the user typed
    std::vector<std::string> lines;  // one line family per entry
};

enum class HeaderStyle {
    Plain,   // brick and free-line files
    Figure,  // figure files carry one more ";" line after the type line
};

// The header lines, the families and the closing ";".
std::vector<std::string> LayoutPattern(const HatchPattern& pattern, HeaderStyle style);

// The bytes of a pattern file: every line, the last one included, followed by
// CR LF. No conversion of any character.
std::string PatFileBytes(const std::vector<std::string>& lines);

}  // namespace quiltmark
