#pragma once

// Reading the text files the program opens (pattern files, free-line files,
// coordinate lists): lines, upper-casing, trimming and the header lines that
// set units and type. Every reader uses these; where the readers differ
// (which characters a trim removes) the difference is a parameter.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quiltmark {

// Steps through the lines of a file's bytes. A line ends at CR, LF or CR LF
// (the end is not part of the line); a last line without an end still counts.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : bytes_(bytes) {}

    // The next line, or false at the end of the bytes.
    bool Next(std::string_view& line);

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// Letters a to z upper-cased; every other byte as it is.
std::string UpperAscii(std::string_view text);

// True when `line` starts with `prefix` (given in upper case) once its first
// characters are upper-cased.
bool StartsWithUpper(std::string_view line, std::string_view prefix);

// What a trim removes at both ends of a text.
enum class TrimSet {
    Spaces,           // the space only: the items of a coordinate list
    SpacesAndTabs,    // blanks: the fields of the general pattern reader
    SpacesAndControl, // codes 32 and below: the fields of the free-line loader
};

std::string_view Trim(std::string_view text, TrimSet set);

// ";%UNITS=" (any case) with at least one character after it.
bool IsUnitsLine(std::string_view line);
// ";%TYPE=" (any case) with at least one character after it.
bool IsTypeLine(std::string_view line);

// The value of a units line, upper-cased, when it is "MM" or "INCH"; nothing
// for any other value (the line is still a units line, it just changes
// nothing). The values are short, so a reader that looks at the first 255
// characters of a line only gets the same answer.
std::optional<std::string> UnitsValue(std::string_view unitsLine);
// The value of a type line, upper-cased, when it is "MODEL" or "DRAFTING".
std::optional<std::string> TypeValue(std::string_view typeLine);

// The value of a units or type line as the readers keep it: a value the
// drawing programs know ("MM", "INCH"; "MODEL", "DRAFTING") upper-cased, any
// other value exactly as the file has it, so that it is shown and written
// again unchanged rather than lost.
std::string UnitsText(std::string_view unitsLine);
std::string TypeText(std::string_view typeLine);

// The units and types that AutoCAD and Revit know, as the program writes them.
bool IsKnownUnits(std::string_view units);
bool IsKnownType(std::string_view type);

}  // namespace quiltmark
