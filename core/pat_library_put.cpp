#include "core/pat_library_put.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/pat/name_header_lines.h"
#include "core/pat_library.h"
#include "core/text/text_lines.h"

namespace quiltmark {
namespace {

// The line end of the line that ends at or after `from` (CR, LF or CR LF);
// CR LF when there is none.
std::string_view LineEndAt(std::string_view bytes, std::size_t from) {
    const std::size_t at = bytes.find_first_of("\r\n", from);
    if (at == std::string_view::npos)
        return "\r\n";
    if (bytes[at] == '\n')
        return "\n";
    return at + 1 < bytes.size() && bytes[at + 1] == '\n' ? "\r\n" : "\r";
}

// The line end of the last line that has one; CR LF when none has.
std::string_view LastLineEnd(std::string_view bytes) {
    const std::size_t at = bytes.find_last_of("\r\n");
    if (at == std::string_view::npos)
        return "\r\n";
    if (bytes[at] == '\r')
        return "\r";
    return at > 0 && bytes[at - 1] == '\r' ? "\r\n" : "\n";
}

bool SameValue(std::string_view a, std::string_view b) { return UpperAscii(a) == UpperAscii(b); }

// One header kind (units or type): what the pattern wants, what is in force
// where it goes, and what must be in force after it.
struct HeaderPlan {
    std::string before;  // the line written for the pattern; empty: none
    std::string after;   // the line that restores the library's value; empty: none
    std::string state;   // the value in force for the pattern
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
    plan.state = state;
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
    // A version is the library's, never the pattern's: only set back.
    const HeaderPlan version =
        PlanHeader(";%VERSION=", std::string(), inForce.version, needed.version, patternsFollow);

    // The pattern's lines keep the line end of the pattern they replace, or
    // take that of the library's end.
    const std::string_view lineEnd =
        put.replaced ? LineEndAt(library, old.patterns[index].begin) : LastLineEnd(library);
    std::string block;
    const std::size_t bodyStart = old.byteOrderMark ? 3 : 0;
    if (!put.replaced && library.size() > bodyStart && library.back() != '\r' &&
        library.back() != '\n')
        block += lineEnd;
    auto addLine = [&](std::string_view line) {
        block += line;
        block += lineEnd;
    };
    // The pattern's own header lines stay where they change nothing (a
    // pattern put back is the same bytes); the others give way to the
    // planned ones. A kept line before the first family does the planned
    // line's work.
    auto keeps = [&](const PatHeaderLine& header) {
        switch (header.kind) {
        case PatHeaderKind::Units: return SameValue(header.value, units.state);
        case PatHeaderKind::Type: return SameValue(header.value, type.state);
        case PatHeaderKind::Version: return SameValue(header.value, version.state);
        }
        return true;
    };
    std::vector<std::string_view> kept;
    bool unitsKept = false, typeKept = false, family = false;
    LineReader lines(patternFile.substr(pattern.begin, pattern.end - pattern.begin));
    for (std::string_view line; lines.Next(line);) {
        const std::optional<PatHeaderLine> header = ReadPatHeaderLine(line);
        if (header && !keeps(*header))
            continue;
        const std::string_view trimmed = Trim(line, TrimSet::SpacesAndTabs);
        family = family || (!kept.empty() && !header && !trimmed.empty() && trimmed.front() != ';');
        unitsKept = unitsKept || (!family && header && header->kind == PatHeaderKind::Units);
        typeKept = typeKept || (!family && header && header->kind == PatHeaderKind::Type);
        kept.push_back(line);
    }
    if (!units.before.empty() && !unitsKept)
        addLine(units.before);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        addLine(kept[i]);
        if (i == 0 && !type.before.empty() && !typeKept)
            addLine(type.before);
    }
    if (!units.after.empty())
        addLine(units.after);
    if (!type.after.empty())
        addLine(type.after);
    if (!version.after.empty())
        addLine(version.after);

    const std::size_t from = put.replaced ? old.patterns[index].begin : library.size();
    const std::size_t to = put.replaced ? old.patterns[index].end : library.size();
    // A last CR before an LF of the library would make one line end of two.
    if (!block.empty() && block.back() == '\r' && to < library.size() && library[to] == '\n')
        block += '\n';
    put.bytes.reserve(library.size() - (to - from) + block.size());
    put.bytes.append(library.substr(0, from));
    put.bytes.append(block);
    put.bytes.append(library.substr(to));
    put.begin = from;
    put.end = from + block.size();
    return put;
}

}  // namespace quiltmark
