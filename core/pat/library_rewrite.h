#pragma once

// Rewriting the line families of a library's patterns in place: every other
// line (names, comments, header lines, blank lines) and every line end stays
// as it was, so that a library changed pattern by pattern keeps its order,
// its header lines and its notes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/pat_library.h"

namespace quiltmark {

// The family lines of a pattern of `bytes` (as ReadPatLibrary read them into
// `pattern`), trimmed of blanks and tabs, in order.
std::vector<std::string_view> PatternFamilyLines(std::string_view bytes, const PatPattern& pattern);

// New texts for the family lines of one pattern: one entry per family line,
// the line written in its place or nothing to leave the line out.
struct FamilyLinesRewrite {
    std::size_t pattern = 0;  // index into the library's patterns
    std::vector<std::optional<std::string>> lines;
};

// `bytes` with the family lines of the named patterns replaced. When `units`
// is not empty, every ";%UNITS=" line says it instead.
std::string RewriteFamilyLines(std::string_view bytes, const std::vector<FamilyLinesRewrite>& rewrites,
                               std::string_view units = {});

}  // namespace quiltmark
