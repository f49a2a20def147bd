/*
 * Applies a transform or a tidy to chosen patterns of a pattern library held as bytes, and gives
 * back either new bytes or an error. Both paths first read the whole library through ReadWhole.
 * They then build one FamilyLinesRewrite per chosen pattern, with a new text per family line. All
 * of these go to RewriteFamilyLines only after every pattern has succeeded, so a failure returns
 * before any bytes are rewritten. TidySummaryText turns a tidy's counts into one line of text.
 */
#include "core/pat/library_changes.h"

#include "core/family_form.h"
#include "core/pat/family_text.h"
#include "core/pat/library_rewrite.h"
#include "core/pat_library.h"

namespace quiltmark {
namespace {

std::string PatternLabel(const PatPattern& pattern) { return "pattern \"" + pattern.name + "\""; }

// The library read, or the reason it cannot be changed.
bool ReadWhole(std::string_view bytes, const std::vector<std::size_t>& patterns, PatLibrary& library,
               std::string& error) {
    library = ReadPatLibrary(bytes);
    if (!library.error.empty()) {
        error = library.error;
        return false;
    }
    // Indices are zero-based but reported one-based: index 4 in a library of three patterns gives
    // "no pattern number 5".
    for (std::size_t index : patterns)
        if (index >= library.patterns.size()) {
            error = "no pattern number " + std::to_string(index + 1);
            return false;
        }
    return true;
}

// The singular is taken only for exactly 1, so 0 gives "0 duplicates".
std::string Counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

LibraryChange TransformLibrary(std::string_view bytes, const std::vector<std::size_t>& patterns,
                               const PatternTransform& transform, std::string_view units) {
    LibraryChange change;
    // The transform is checked before the bytes are read, so a bad transform is reported even when
    // the library itself would not read.
    if (std::string problem = TransformProblem(transform); !problem.empty()) {
        change.error = problem;
        return change;
    }
    PatLibrary library;
    if (!ReadWhole(bytes, patterns, library, change.error))
        return change;
    std::vector<FamilyLinesRewrite> rewrites;
    for (std::size_t index : patterns) {
        const PatPattern& pattern = library.patterns[index];
        // The factor goes into a copy, so every pattern starts again from the caller's transform
        // rather than from the previous pattern's scaled one.
        PatternTransform applied = transform;
        if (!units.empty()) {
            double factor = 1;
            std::string problem;
            if (!UnitsFactor(pattern.headers.units, units, factor, problem)) {
                change.error = PatternLabel(pattern) + ": " + problem;
                return change;
            }
            applied.scale *= factor;
        }
        const std::vector<LineFamily> moved = TransformFamilies(pattern.families, applied);
        // The measure is taken over the transformed families, so each field's allowed error is a
        // millionth of the pattern's new repeat.
        const double measure = PatternMeasure(moved);
        FamilyLinesRewrite rewrite{index, {}};
        for (std::size_t k = 0; k < moved.size(); ++k) {
            if (std::string problem = ComputedFamilyProblem(moved[k], measure); !problem.empty()) {
                change.error = PatternLabel(pattern) + ", family " + std::to_string(k + 1) + ": " + problem;
                return change;
            }
            rewrite.lines.emplace_back(ComputedFamilyLine(moved[k]));
        }
        rewrites.push_back(std::move(rewrite));
    }
    // The target units are passed on here as well as being folded into each pattern's scale.
    change.bytes = RewriteFamilyLines(bytes, rewrites, units);
    return change;
}

LibraryChange TidyLibrary(std::string_view bytes, const std::vector<std::size_t>& patterns,
                          const TidyOptions& options) {
    LibraryChange change;
    PatLibrary library;
    if (!ReadWhole(bytes, patterns, library, change.error))
        return change;
    std::vector<FamilyLinesRewrite> rewrites;
    for (std::size_t index : patterns) {
        const PatPattern& pattern = library.patterns[index];
        const std::vector<std::string_view> texts = PatternFamilyLines(bytes, pattern);
        const TidyResult tidy = TidyFamilies(pattern.families, options);
        // There is one empty slot per family line as it stands in the bytes; only the line at each
        // tidied family's first member is given a text.
        FamilyLinesRewrite rewrite{index, std::vector<std::optional<std::string>>(texts.size())};
        for (const TidiedFamily& family : tidy.families) {
            const std::size_t at = family.members.front();
            if (at >= texts.size())
                continue;  // cannot happen: the reader and the lines agree
            rewrite.lines[at] = family.folded ? ComputedFamilyLine(family.family)
                                              : ReaderFriendlyFamily(texts[family.source]);
        }
        rewrites.push_back(std::move(rewrite));
        // Summaries follow the order of `patterns`, one for each pattern.
        change.summaries.push_back(tidy.summary);
    }
    change.bytes = RewriteFamilyLines(bytes, rewrites);
    return change;
}

std::string TidySummaryText(const TidySummary& s) {
    // Example: before 5, after 3, one duplicate, one fold, two shifts and no offsets give "5
    // families -> 3: 1 duplicate dropped, 1 family folded, 2 delta-x reduced, 0 delta-y turned".
    return Counted(s.before, "family", "families") + " -> " + std::to_string(s.after) + ": " +
           Counted(s.duplicatesDropped, "duplicate", "duplicates") + " dropped, " +
           Counted(s.familiesFolded, "family", "families") + " folded, " + std::to_string(s.shiftsReduced) +
           " delta-x reduced, " + std::to_string(s.offsetsTurned) + " delta-y turned";
}

}  // namespace quiltmark
