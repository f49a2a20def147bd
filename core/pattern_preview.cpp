/*
 * Turns a tab's lines into what the preview and the tab's warnings show: CheckPatternLines gives
 * the findings, ReadPatLibrary over PatFileBytes gives the families or a read error, and LinePlace
 * rewrites line numbers as the grid rows they draw.
 */
#include "core/pattern_preview.h"

#include <string_view>

#include "core/pat_layout.h"

namespace quiltmark {

std::string LinePlace(std::size_t line, const GridLines& rows) {
    const std::string number = std::to_string(line);
    if (!rows.lineRows.empty()) {
        if (line == 0 || line > rows.lineRows.size() || rows.lineRows[line - 1].empty())
            return "Line " + number;
        const std::vector<std::size_t>& drawn = rows.lineRows[line - 1];
        std::string place = drawn.size() == 1 ? "Row " : "Rows ";
        for (std::size_t i = 0; i < drawn.size(); ++i)
            place += (i > 0 ? ", " : "") + std::to_string(drawn[i]);
        return place + " (line " + number + ")";
    }
    return "Line " + number;
}

std::string PreviewFindingText(const CheckFinding& finding, const GridLines& rows) {
    std::string text = finding.line > 0 ? LinePlace(finding.line, rows) + ": " : std::string();
    return text + CheckLevelName(finding.level) + ": " + finding.text;
}

CheckTarget CheckTargetFor(PatTarget target) {
    switch (target) {
    case PatTarget::AutoCad: return CheckTarget::AutoCad;
    case PatTarget::FreeCad: return CheckTarget::FreeCad;
    case PatTarget::Any: break;
    }
    return CheckTarget::Any;
}

std::vector<std::string> ReaderWarnings(const std::vector<std::string>& lines, PatTarget target,
                                        const GridLines& rows) {
    std::vector<std::string> texts;
    for (const CheckFinding& finding : CheckPatternLines(lines, CheckTargetFor(target)))
        if (finding.level != CheckLevel::TargetNote)
            texts.push_back(PreviewFindingText(finding, rows));
    return texts;
}

PatternPreview ReadPatternPreview(const std::vector<std::string>& lines, CheckTarget target,
                                  const GridLines& rows) {
    PatternPreview preview;
    // The findings are kept even when the read below fails, so the preview can show both.
    preview.findings = CheckPatternLines(lines, target);
    PatLibrary library = ReadPatLibrary(PatFileBytes(lines));
    if (!library.error.empty()) {
        // The reader's message starts with "Line N: "; the row says more.
        std::string_view message = library.error;
        const std::string prefix = "Line " + std::to_string(library.errorLine) + ": ";
        // Strips the reader's own place only when it matches errorLine exactly, so the row wording
        // from LinePlace does not repeat it.
        if (library.errorLine > 0 && message.substr(0, prefix.size()) == prefix)
            message.remove_prefix(prefix.size());
        preview.error = (library.errorLine > 0 ? LinePlace(library.errorLine, rows) + ": " : "") +
                        std::string(message);
        return preview;
    }
    // Only the first pattern is drawn; a file with no pattern leaves families empty without an
    // error.
    if (!library.patterns.empty())
        preview.families = std::move(library.patterns.front().families);
    return preview;
}

}  // namespace quiltmark
