/*
 * Classifies each converted row for the preview's seam list. Each row gets one finding, except a
 * row whose dash ends within kListedSeam of the drawn end, which is only counted. The cases are
 * checked in order: unreadable mark, family on a complete row, family with an empty cell, error
 * line, and otherwise empty without a family.
 */
#include "core/figure/seam_findings.h"

#include <optional>

#include "core/figure/figure_conversion_cache.h"

namespace quiltmark {

SeamFindings FindSeams(const std::vector<FigureRow>& rows, const std::vector<FigureRowConversion>& conversions,
                       const std::vector<bool>& unreadable) {
    SeamFindings seams;
    // Rows beyond either vector are left out. `unreadable` may be shorter, and its missing entries
    // count as readable.
    for (std::size_t r = 0; r < conversions.size() && r < rows.size(); ++r) {
        const FigureRow& row = rows[r];
        const FigureRowConversion& conversion = conversions[r];
        const bool family = conversion.outcome == FigureRowConversion::Outcome::Family;
        const std::size_t number = r + 1;
        // Checked ahead of whatever the row's conversion says.
        if (r < unreadable.size() && unreadable[r]) {
            seams.findings.push_back({SeamFinding::Kind::UnreadableCell, number, 0, {}});
        } else if (family && IsCompleteRow(row)) {
            // When no distance can be measured, the row is listed as Unmeasurable rather than
            // counted.
            const std::optional<double> distance = DashEndDistance(row, conversion.line);
            if (distance && *distance <= kListedSeam)
                ++seams.onTheEnd;
            else if (distance)
                seams.findings.push_back({SeamFinding::Kind::Deviation, number, *distance, {}});
            else
                seams.findings.push_back({SeamFinding::Kind::Unmeasurable, number, 0, {}});
        } else if (family) {
            seams.findings.push_back({SeamFinding::Kind::EmptyCellAsZero, number, 0, {}});
        } else if (std::optional<std::string> error = RowErrorLine(conversion, number)) {
            seams.findings.push_back({SeamFinding::Kind::RowError, number, 0, std::move(*error)});
        } else {
            seams.findings.push_back({SeamFinding::Kind::EmptyNoFamily, number, 0, {}});
        }
    }
    return seams;
}

}  // namespace quiltmark
