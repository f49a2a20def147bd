#pragma once

// The name line of a pattern, "*NAME, DESCRIPTION", in its parts, and the
// header lines (";%UNITS=", ";%TYPE=", ";%VERSION=") that may stand around
// it. The readers of the program take different parts of a name line on
// purpose: the library reader and the check the name before the first comma
// and the description after it; the lines tab and the coordinate list the
// whole text after the "*" as the name, so that it is written again as it
// was.

#include <optional>
#include <string_view>

namespace quiltmark {

struct NameLineParts {
    std::string_view text;         // everything after the "*", as written
    std::string_view beforeComma;  // the text up to its first comma (all of it without one), as written
    std::string_view name;         // beforeComma without blanks and tabs at either end
    bool hasComma = false;
    // After the first comma, without blanks and tabs at either end; empty
    // without a comma.
    std::string_view description;
};

// The parts of a name's text: what follows the "*" of a name line, or a name
// as a writer holds it (which may carry a loaded file's description).
NameLineParts SplitNameText(std::string_view text);

// The parts of a name line; nothing when it does not start with "*".
std::optional<NameLineParts> ReadNameLine(std::string_view line);

enum class PatHeaderKind { Units, Type, Version };

struct PatHeaderLine {
    PatHeaderKind kind = PatHeaderKind::Units;
    std::string_view value;  // after the prefix, without blanks and tabs at either end
};

// A header line as the readers take it, once blanks and tabs at either end
// of the line are left out: ";%UNITS=" or ";%TYPE=" (any case) with at
// least one character after it, ";%VERSION=" or "%VERSION=" (any case).
// Nothing for any other line.
std::optional<PatHeaderLine> ReadPatHeaderLine(std::string_view line);

}  // namespace quiltmark
