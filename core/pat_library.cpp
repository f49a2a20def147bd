#include "core/pat_library.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers.h"
#include "core/text/text_lines.h"

namespace quiltmark {
namespace {

// Lines and fields lose blanks and tabs at both ends.
std::string_view TrimBlanks(std::string_view text) { return Trim(text, TrimSet::SpacesAndTabs); }

std::string LinePrefix(std::size_t lineNumber) {
    return "Line " + std::to_string(lineNumber) + ": ";
}

// Splits a line family into its trimmed fields. A single empty field after a
// final comma is dropped.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            fields.push_back(TrimBlanks(line.substr(start)));
            break;
        }
        fields.push_back(TrimBlanks(line.substr(start, comma - start)));
        start = comma + 1;
    }
    if (fields.size() > 1 && fields.back().empty())
        fields.pop_back();
    return fields;
}

// Reads one field. ParseNumber only looks at the first 255 characters, so a
// longer field would silently lose its tail: such a field does not read.
bool ReadField(std::string_view field, double& value) {
    if (field.empty() || field.size() > 255)
        return false;
    ParsedNumber parsed = ParseNumber(field);
    if (!parsed.ok)
        return false;
    value = parsed.value;
    return true;
}

const char* const kFieldNames[] = {"angle", "origin x", "origin y", "shift", "offset"};

// Fills `family` from a line family's text; on failure returns the message
// (without the line number).
std::string ReadFamily(std::string_view line, LineFamily& family) {
    std::vector<std::string_view> fields = SplitFields(line);
    if (fields.size() < 5) {
        return "a line family needs at least 5 fields (angle, origin x, origin y, shift, offset), "
               "this one has " +
               std::to_string(fields.size()) + ".";
    }
    double values[5];
    for (std::size_t i = 0; i < 5; ++i) {
        if (!ReadField(fields[i], values[i]))
            return std::string("the ") + kFieldNames[i] + " (field " + std::to_string(i + 1) +
                   ") is not a number.";
    }
    family.angle = values[0];
    family.x = values[1];
    family.y = values[2];
    family.shift = values[3];
    family.offset = values[4];
    family.dashes.clear();
    family.dashes.reserve(fields.size() - 5);
    for (std::size_t i = 5; i < fields.size(); ++i) {
        double dash = 0;
        if (!ReadField(fields[i], dash))
            return "dash length " + std::to_string(i - 4) + " (field " + std::to_string(i + 1) +
                   ") is not a number.";
        family.dashes.push_back(dash);
    }
    return {};
}

}  // namespace

bool IsFinite(const LineFamily& f) {
    if (!std::isfinite(f.angle) || !std::isfinite(f.x) || !std::isfinite(f.y) ||
        !std::isfinite(f.shift) || !std::isfinite(f.offset))
        return false;
    for (double d : f.dashes)
        if (!std::isfinite(d))
            return false;
    return true;
}

PatLibrary ReadPatLibrary(std::string_view bytes) {
    PatLibrary library;
    std::size_t lineNumber = 0;
    LineReader lines(bytes);
    std::string_view raw;
    while (lines.Next(raw)) {
        ++lineNumber;

        std::string_view line = TrimBlanks(raw);
        if (line.empty() || line.front() == ';' || StartsWithUpper(line, "%VERSION="))
            continue;

        if (line.front() == '*') {
            std::string_view rest = line.substr(1);
            std::size_t comma = rest.find(',');
            PatPattern pattern;
            pattern.line = lineNumber;
            if (comma == std::string_view::npos) {
                pattern.name = std::string(TrimBlanks(rest));
            } else {
                pattern.name = std::string(TrimBlanks(rest.substr(0, comma)));
                pattern.description = std::string(TrimBlanks(rest.substr(comma + 1)));
            }
            library.patterns.push_back(std::move(pattern));
            continue;
        }

        if (library.patterns.empty()) {
            library.error = LinePrefix(lineNumber) +
                            "a line family before the first pattern name (a line starting with \"*\").";
            library.errorLine = lineNumber;
            break;
        }
        LineFamily family;
        std::string problem = ReadFamily(line, family);
        if (!problem.empty()) {
            library.error = LinePrefix(lineNumber) + problem;
            library.errorLine = lineNumber;
            break;
        }
        library.patterns.back().families.push_back(std::move(family));
    }
    return library;
}

}  // namespace quiltmark
