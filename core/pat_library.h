#pragma once

// A general reader for pattern files as other programs write them: every
// pattern with its name, description and line families, all dash fields.
// (The free-line tab's loader follows its own, narrower rules.)

#include <cstddef>
#include <optional>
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

// One line family's text read as ReadPatLibrary reads it (blanks and tabs
// around it trimmed); nothing when it is no family that reads, or a comment.
std::optional<LineFamily> ReadFamilyLine(std::string_view line);

// The header lines in force at one place of a file: the value of the last
// ";%UNITS=", ";%TYPE=" and ";%VERSION=" (or "%VERSION=") line before it,
// trimmed, as written; empty where no such line came before.
struct PatHeaders {
    std::string units;
    std::string type;
    std::string version;
};

struct PatPattern {
    std::string name;         // text after "*" up to the first comma, trimmed
    std::string description;  // text after that comma to the end of the line, trimmed
    std::size_t line = 0;     // 1-based line number of the "*" line
    std::vector<LineFamily> families;

    // The header lines that apply to the pattern: those before its first
    // line family, the ones between its "*" line and its first family
    // included (those before its "*" line when it has no family).
    PatHeaders headers;
    // Those in force at its "*" line, and at the end of its bytes (below):
    // what a pattern put in its place starts from and must leave behind.
    PatHeaders headersBefore;
    PatHeaders headersAfter;

    // The pattern's bytes: from the start of its "*" line to the end of its
    // last line family, line end included (of the "*" line when it has no
    // family). Comments and headers between its name and its last family lie
    // inside; those after its last family belong to what follows. A line
    // that does not read counts as a family here.
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t lastLine = 0;  // 1-based line number of its last line

    // The first line of the pattern that does not read, with its message;
    // empty and 0 when it read whole. The families before it are kept, the
    // lines after it up to the next pattern are not read.
    std::string error;
    std::size_t errorLine = 0;
};

struct PatLibrary {
    std::vector<PatPattern> patterns;
    std::string error;        // the first error of the file, empty when it read whole
    std::size_t errorLine = 0;  // 1-based line of that error, 0 when none
    bool byteOrderMark = false;  // the bytes begin with the UTF-8 byte-order mark
    PatHeaders headersAtEnd;     // the header lines in force after the last line
};

// Reads every pattern of a file's bytes. A UTF-8 byte-order mark at the start
// is passed over. Lines end at CR, LF or CR LF and are trimmed of blanks and
// tabs; comments (";"), "%VERSION=" lines (any case) and blank lines are
// skipped, the header lines among them noted. "*NAME, description" starts a
// pattern; every other line is a line family of comma-separated numbers read
// with ParseNumber: angle, x, y, shift, offset and any number of dashes. One
// empty field after a final comma is allowed.
//
// A bad line (fewer than 5 fields, a field that is not a number or longer
// than 255 characters) damages its pattern: the pattern keeps the families
// before it and notes the error, and reading goes on with the next pattern,
// so that one damaged pattern never hides the others. A family before any
// "*" line is an error of the file only. The first error of all is also the
// library's error, with its line.
PatLibrary ReadPatLibrary(std::string_view bytes);

// The index of the pattern named `name`, compared as drawing programs
// compare pattern names: trimmed, letters a to z in either case alike. The
// first of several; `count` (the library's size) when there is none.
std::size_t FindPattern(const PatLibrary& library, std::string_view name);

// True when two pattern names are the same name for a drawing program.
bool SamePatternName(std::string_view a, std::string_view b);

// A pattern of a library as a file of its own, which a reader of single
// pattern files takes as the library's reader does: the units and type
// header lines that apply to it, then its bytes as they are.
std::string PatternFileText(std::string_view bytes, const PatPattern& pattern);

}  // namespace quiltmark
