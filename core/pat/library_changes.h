#pragma once

// Transform and tidy applied to patterns of a library file: the families of
// each chosen pattern are rewritten in place (library_rewrite.h), so that a
// whole library comes back in the same order with its header lines.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/pat/pattern_tidy.h"
#include "core/pat/pattern_transform.h"

namespace quiltmark {

struct LibraryChange {
    std::string bytes;  // the library changed; empty when refused
    std::string error;  // why nothing was changed; empty on success
    // Tidy: per chosen pattern, in the order given, what was done.
    std::vector<TidySummary> summaries;
};

// Transforms the chosen patterns (indexes into ReadPatLibrary(bytes)). With
// `units` ("MM" or "INCH") each is also converted from its own units, and
// every units line of the file says `units`. Refused, naming the pattern
// and its family: a library that does not read whole, a bad transform, a
// pattern without known units to convert, a family whose numbers would not
// read or not fit the written decimals (ComputedFamilyProblem).
LibraryChange TransformLibrary(std::string_view bytes, const std::vector<std::size_t>& patterns,
                               const PatternTransform& transform, std::string_view units = {});

// Tidies the chosen patterns. A family kept as it was written keeps its text
// (in the reader-friendly form, ReaderFriendlyFamily on the text); a folded
// one is written anew. Each family stands in the line of the first family it
// draws for; the lines of the others are left out. Refused: a library that
// does not read whole.
LibraryChange TidyLibrary(std::string_view bytes, const std::vector<std::size_t>& patterns,
                          const TidyOptions& options = {});

// "12 families -> 7: 3 duplicates dropped, 2 families folded, 1 delta-x
// reduced, 0 delta-y turned"
std::string TidySummaryText(const TidySummary& summary);

}  // namespace quiltmark
