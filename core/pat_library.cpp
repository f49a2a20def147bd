#include "core/pat_library.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers.h"
#include "core/pat/family_fields.h"
#include "core/pat/name_header_lines.h"
#include "core/pat_file_lines.h"
#include "core/text/text_lines.h"

namespace quiltmark {
namespace {

// Lines and fields lose blanks and tabs at both ends.
std::string_view TrimBlanks(std::string_view text) { return Trim(text, TrimSet::SpacesAndTabs); }

std::string LinePrefix(std::size_t lineNumber) {
    return "Line " + std::to_string(lineNumber) + ": ";
}

// A field's value as the library reader takes it: the number the field
// holds, in no more than kMaxReadFieldLength characters. Beyond the one
// grammar, it has always taken what ParseNumber takes in a field: a lone
// point (as 0), and control characters after the number. Files that read so
// keep reading.
bool ReadField(const FamilyField& field, double& value) {
    if (field.value.empty() || field.value.size() > kMaxReadFieldLength)
        return false;
    if (field.IsNumber()) {
        value = field.number.value;
        return true;
    }
    if (field.number.kind != FieldNumber::NotANumber)
        return false;
    const ParsedNumber parsed = ParseNumber(field.value);
    if (!parsed.ok)
        return false;
    value = parsed.value;
    return true;
}

// Fills `family` from a line family's text; on failure returns the message
// (without the line number).
std::string ReadFamily(std::string_view line, LineFamily& family) {
    const FamilyFields fields = ReadFamilyFields(line);
    if (fields.count < 5) {
        return "a line family needs at least 5 fields (angle, origin x, origin y, shift, offset), "
               "this one has " +
               std::to_string(fields.count) + ".";
    }
    double values[5];
    for (std::size_t i = 0; i < 5; ++i) {
        if (!ReadField(fields[i], values[i]))
            return FamilyFieldName(i) + " is not a number.";
    }
    family.angle = values[0];
    family.x = values[1];
    family.y = values[2];
    family.shift = values[3];
    family.offset = values[4];
    family.dashes.clear();
    family.dashes.reserve(fields.count - 5);
    for (std::size_t i = 5; i < fields.count; ++i) {
        double dash = 0;
        if (!ReadField(fields[i], dash))
            return FamilyFieldName(i) + " is not a number.";
        family.dashes.push_back(dash);
    }
    return {};
}

}  // namespace

std::optional<LineFamily> ReadFamilyLine(std::string_view line) {
    line = TrimBlanks(line);
    LineFamily family;
    if (line.empty() || line.front() == ';' || line.front() == '*' || !ReadFamily(line, family).empty())
        return std::nullopt;
    return family;
}

bool IsFinite(const LineFamily& f) {
    if (!std::isfinite(f.angle) || !std::isfinite(f.x) || !std::isfinite(f.y) ||
        !std::isfinite(f.shift) || !std::isfinite(f.offset))
        return false;
    for (double d : f.dashes)
        if (!std::isfinite(d))
            return false;
    return true;
}

namespace {

// Notes a header line in `headers`; false when the line is none.
bool ReadHeader(std::string_view line, PatHeaders& headers) {
    const std::optional<PatHeaderLine> header = ReadPatHeaderLine(line);
    if (!header)
        return false;
    std::string& value = header->kind == PatHeaderKind::Units  ? headers.units
                         : header->kind == PatHeaderKind::Type ? headers.type
                                                               : headers.version;
    value = std::string(header->value);
    return true;
}

}  // namespace

PatLibrary ReadPatLibrary(std::string_view bytes) {
    PatLibrary library;
    PatHeaders headers;
    PatPattern* current = nullptr;
    bool currentHasFamily = false;  // a family line, read or not, since the "*" line
    std::size_t lineNumber = 0;
    auto noteError = [&](std::string message) {
        if (library.error.empty()) {
            library.error = message;
            library.errorLine = lineNumber;
        }
        return message;
    };
    library.byteOrderMark = WalkPatFileLines(bytes, [&](const PatFileLine& fileLine) {
        lineNumber = fileLine.number;
        const std::string_view line = fileLine.text;
        switch (fileLine.kind) {
        case PatFileLine::Kind::Empty:
            return;
        case PatFileLine::Kind::Comment:
            ReadHeader(line, headers);
            return;
        case PatFileLine::Kind::Name: {
            const NameLineParts parts = SplitNameText(line.substr(1));
            PatPattern pattern;
            pattern.line = lineNumber;
            pattern.lastLine = lineNumber;
            pattern.begin = fileLine.begin;
            pattern.end = fileLine.end;
            pattern.headers = headers;
            pattern.headersBefore = headers;
            pattern.headersAfter = headers;
            // The name before the first comma, the description after it.
            pattern.name = std::string(parts.name);
            pattern.description = std::string(parts.description);
            library.patterns.push_back(std::move(pattern));
            current = &library.patterns.back();
            currentHasFamily = false;
            return;
        }
        case PatFileLine::Kind::Family:
            break;
        }
        if (current == nullptr) {
            noteError(LinePrefix(lineNumber) +
                      "a line family before the first pattern name (a line starting with \"*\").");
            return;
        }
        // The headers in force at the first family are the pattern's.
        if (!currentHasFamily)
            current->headers = headers;
        currentHasFamily = true;
        current->end = fileLine.end;
        current->lastLine = lineNumber;
        current->headersAfter = headers;
        if (!current->error.empty())
            return;  // the rest of a damaged pattern is not read
        LineFamily family;
        std::string problem = ReadFamily(line, family);
        if (!problem.empty()) {
            current->error = noteError(LinePrefix(lineNumber) + problem);
            current->errorLine = lineNumber;
            return;
        }
        current->families.push_back(std::move(family));
    });
    library.headersAtEnd = headers;
    return library;
}

bool SamePatternName(std::string_view a, std::string_view b) {
    return UpperAscii(TrimBlanks(a)) == UpperAscii(TrimBlanks(b));
}

std::size_t FindPattern(const PatLibrary& library, std::string_view name) {
    const std::string wanted = UpperAscii(TrimBlanks(name));
    for (std::size_t i = 0; i < library.patterns.size(); ++i)
        if (UpperAscii(library.patterns[i].name) == wanted)
            return i;
    return library.patterns.size();
}

std::string PatternFileText(std::string_view bytes, const PatPattern& pattern) {
    std::string text;
    if (!pattern.headers.units.empty())
        text += ";%UNITS=" + pattern.headers.units + "\r\n";
    if (!pattern.headers.type.empty())
        text += ";%TYPE=" + pattern.headers.type + "\r\n";
    if (pattern.begin <= pattern.end && pattern.end <= bytes.size())
        text += bytes.substr(pattern.begin, pattern.end - pattern.begin);
    return text;
}

}  // namespace quiltmark
