/*
 * Decides in three stages whether a pattern may be written, returning as soon as a stage has
 * refusals. The first stage is the blank name and the writer's refusals, the second is the field
 * errors of the line check, and the last is the notes.
 */
#include "core/write/write_gate.h"

#include "core/pattern_check.h"
#include "core/pattern_name.h"
#include "core/pattern_preview.h"
#include "core/text/message_template.h"

namespace quiltmark {

// Newline between refusals, none after the last. Empty when there are no refusals.
std::string WriteVerdict::RefusalText() const {
    std::string text;
    for (const WriteRefusal& refusal : refusals) {
        if (!text.empty())
            text += '\n';
        text += refusal.text;
    }
    return text;
}

WriteVerdict JudgeWrite(const PatternToWrite& pattern) {
    WriteVerdict verdict;
    // The name and every writer refusal are gathered before returning, so the user sees them all
    // at once.
    if (IsBlankPatternName(pattern.name))
        verdict.refusals.push_back({RefusalKind::BlankName, kBlankPatternNameMessage});
    for (const std::string& refusal : pattern.refusals)
        verdict.refusals.push_back({RefusalKind::Writer, refusal});
    // The lines are not checked when the writer already refused them.
    if (!verdict.refusals.empty())
        return verdict;

    // A field no reader takes makes the whole file unreadable for some
    // readers and misread by others: such lines are never written.
    for (const CheckFinding& finding : CheckPatternLines(pattern.lines, CheckTarget::Any))
        if (finding.level == CheckLevel::Error && finding.field > 0)
            verdict.refusals.push_back(
                {RefusalKind::Field,
                 FillTemplate(kUnreadableFieldText, {std::to_string(finding.line), finding.text})});
    // Only check errors tied to a field (field > 0) refuse. Returning here keeps the notes empty.
    if (!verdict.refusals.empty())
        return verdict;

    // The writer's notes come first, then the warnings for pattern.target. lineRows is passed so
    // that each warning can name its grid row.
    verdict.notes = pattern.notes;
    for (std::string& warning : ReaderWarnings(pattern.lines, pattern.target, GridLines{pattern.lineRows}))
        verdict.notes.push_back(std::move(warning));
    return verdict;
}

}  // namespace quiltmark
