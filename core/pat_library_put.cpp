#include "core/pat_library_put.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/pat_library.h"
#include "core/text/text_lines.h"

namespace quiltmark {
namespace {

// The line end a library's own lines use: that of its first line.
std::string_view LineEndOf(std::string_view bytes) {
    const std::size_t at = bytes.find_first_of("\r\n");
    if (at == std::string_view::npos)
        return "\r\n";
    if (bytes[at] == '\n')
        return "\n";
    return at + 1 < bytes.size() && bytes[at + 1] == '\n' ? "\r\n" : "\r";
}

bool IsHeaderLine(std::string_view line) {
    line = Trim(line, TrimSet::SpacesAndTabs);
    return IsUnitsLine(line) || IsTypeLine(line) || StartsWithUpper(line, ";%VERSION=") ||
           StartsWithUpper(line, "%VERSION=");
}

bool SameValue(std::string_view a, std::string_view b) { return UpperAscii(a) == UpperAscii(b); }

// One header kind (units or type): what the pattern wants, what is in force
// where it goes, and what must be in force after it.
struct HeaderPlan {
    std::string before;  // the line written for the pattern; empty: none
    std::string after;   // the line that restores the library's value; empty: none
};

HeaderPlan PlanHeader(std::string_view prefix, const std::string& wanted, const std::string& inForce,
                      const std::string& needed, bool patternsFollow) {
    HeaderPlan plan;
    std::string state = inForce;
    // A value that could not be set back afterwards would change the
    // patterns that follow: those keep theirs, the pattern takes it too.
    if (!wanted.empty() && !SameValue(wanted, inForce) && (!patternsFollow || !needed.empty())) {
        plan.before = std::string(prefix) + wanted;
        state = wanted;
    }
    if (patternsFollow && !needed.empty() && !SameValue(state, needed))
        plan.after = std::string(prefix) + needed;
    return plan;
}

}  // namespace

LibraryPut PutPatternIntoLibrary(std::string_view library, std::string_view patternFile) {
    LibraryPut put;
    const PatLibrary source = ReadPatLibrary(patternFile);
    if (source.patterns.empty()) {
        put.error = "There is no pattern to put into the library: a pattern starts with a line "
                    "\"*NAME\".";
        return put;
    }
    const PatPattern& pattern = source.patterns.front();
    if (pattern.name.empty()) {
        put.error = "The pattern has no name: a library finds its patterns by name.";
        return put;
    }
    put.name = pattern.name;

    const PatLibrary old = ReadPatLibrary(library);
    const std::size_t index = FindPattern(old, pattern.name);
    put.replaced = index < old.patterns.size();
    const bool patternsFollow = put.replaced && index + 1 < old.patterns.size();
    const PatHeaders& inForce = put.replaced ? old.patterns[index].headersBefore : old.headersAtEnd;
    const PatHeaders& needed = put.replaced ? old.patterns[index].headersAfter : old.headersAtEnd;
    const HeaderPlan units =
        PlanHeader(";%UNITS=", pattern.headers.units, inForce.units, needed.units, patternsFollow);
    const HeaderPlan type =
        PlanHeader(";%TYPE=", pattern.headers.type, inForce.type, needed.type, patternsFollow);

    const std::string_view lineEnd = LineEndOf(library);
    std::string block;
    const std::size_t bodyStart = old.byteOrderMark ? 3 : 0;
    if (!put.replaced && library.size() > bodyStart && library.back() != '\r' &&
        library.back() != '\n')
        block += lineEnd;
    auto addLine = [&](std::string_view line) {
        block += line;
        block += lineEnd;
    };
    if (!units.before.empty())
        addLine(units.before);
    LineReader lines(patternFile.substr(pattern.begin, pattern.end - pattern.begin));
    std::string_view line;
    bool first = true;
    while (lines.Next(line)) {
        if (IsHeaderLine(line))
            continue;
        addLine(line);
        if (first && !type.before.empty())
            addLine(type.before);
        first = false;
    }
    if (!units.after.empty())
        addLine(units.after);
    if (!type.after.empty())
        addLine(type.after);

    const std::size_t from = put.replaced ? old.patterns[index].begin : library.size();
    const std::size_t to = put.replaced ? old.patterns[index].end : library.size();
    put.bytes.reserve(library.size() - (to - from) + block.size());
    put.bytes.append(library.substr(0, from));
    put.bytes.append(block);
    put.bytes.append(library.substr(to));
    put.begin = from;
    put.end = from + block.size();
    return put;
}

}  // namespace quiltmark
