#pragma once

// A general reader for pattern files as other programs write them: every
// pattern with its name, description and line families, all dash fields.
// (The free-line tab's loader follows its own, narrower rules.)

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quiltmark {

struct LineFamily {
    double angle = 0;    // degrees, counter-clockwise from the x axis
    double x = 0;        // origin
    double y = 0;
    double shift = 0;    // along the lines, from one line to the next
    double offset = 0;   // across the lines, from one line to the next
    std::vector<double> dashes;  // positive drawn, negative gap, 0 a dot; empty: continuous
};

// True when every value of the family is a finite number.
bool IsFinite(const LineFamily& family);

struct PatPattern {
    std::string name;         // text after "*" up to the first comma, trimmed
    std::string description;  // text after that comma, trimmed
    std::size_t line = 0;     // 1-based line number of the "*" line
    std::vector<LineFamily> families;
};

struct PatLibrary {
    std::vector<PatPattern> patterns;
    std::string error;        // empty when the whole file was read
    std::size_t errorLine = 0;  // 1-based line of the error, 0 when none
};

// Reads every pattern of a file's bytes. Lines end at CR, LF or CR LF and are
// trimmed of blanks and tabs; comments (";"), "%VERSION=" lines (any case) and
// blank lines are skipped. "*NAME, description" starts a pattern; every other
// line is a line family of comma-separated numbers read with ParseNumber:
// angle, x, y, shift, offset and any number of dashes. One empty field after a
// final comma is allowed. The first bad line (fewer than 5 fields, a field
// that is not a number or longer than 255 characters, a family before any
// "*" line) stops reading with its message in error and its line number in
// errorLine; the patterns before it are kept, and the pattern it belongs to
// keeps the families before it.
PatLibrary ReadPatLibrary(std::string_view bytes);

}  // namespace quiltmark
