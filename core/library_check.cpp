/*
 * Maps a whole-file check's findings onto the library's patterns by line number. Each pattern owns
 * the lines from its start line to the line before the next pattern's start. PatternErrors walks
 * findings and patterns together, so both must be in line order.
 */
#include "core/library_check.h"

#include <cstdint>

namespace quiltmark {

LineSpan PatternLines(const PatLibrary& library, std::size_t index) {
    LineSpan span;
    if (index >= library.patterns.size())
        return span;
    span.first = library.patterns[index].line;
    // The last pattern has no next start line, so its span runs to SIZE_MAX.
    span.last = index + 1 < library.patterns.size() ? library.patterns[index + 1].line - 1 : SIZE_MAX;
    return span;
}

std::vector<CheckFinding> FindingsOfPattern(const std::vector<CheckFinding>& findings,
                                            const PatLibrary& library, std::size_t index) {
    const LineSpan span = PatternLines(library, index);
    std::vector<CheckFinding> mine;
    for (const CheckFinding& finding : findings)
        if (finding.line >= span.first && finding.line <= span.last)
            mine.push_back(finding);
    return mine;
}

std::vector<std::string> PatternErrors(const std::vector<CheckFinding>& findings,
                                       const PatLibrary& library) {
    std::vector<std::string> errors(library.patterns.size());
    // Findings come in line order, and so do the patterns: one walk.
    std::size_t p = 0;
    for (const CheckFinding& finding : findings) {
        if (finding.level != CheckLevel::Error)
            continue;
        // Moves p to the last pattern starting at or before the finding's line. Since findings
        // come in line order, p never has to go back.
        while (p + 1 < library.patterns.size() && library.patterns[p + 1].line <= finding.line)
            ++p;
        // An error before the first pattern's start line belongs to no pattern. Only a pattern's
        // first error is kept.
        if (p < library.patterns.size() && finding.line >= library.patterns[p].line &&
            errors[p].empty())
            errors[p] = "Line " + std::to_string(finding.line) + ": " + finding.text;
    }
    // The reader's own message where the check, for once, says nothing.
    for (std::size_t i = 0; i < errors.size(); ++i)
        if (errors[i].empty() && !library.patterns[i].error.empty())
            errors[i] = library.patterns[i].error;
    return errors;
}

}  // namespace quiltmark
