#pragma once

// What the check says about each pattern of a library: the findings on the
// lines of one pattern, and the error a list of the library shows beside a
// damaged pattern.

#include <cstddef>
#include <string>
#include <vector>

#include "core/pat_library.h"
#include "core/pattern_check.h"

namespace quiltmark {

// The lines of pattern `index`: from its "*" line up to the line before the
// next pattern's (to the end of the file for the last pattern), 1-based.
struct LineSpan {
    std::size_t first = 0;
    std::size_t last = 0;  // SIZE_MAX for the last pattern
};
LineSpan PatternLines(const PatLibrary& library, std::size_t index);

// The findings of `findings` (the check of the whole file) that lie on the
// lines of pattern `index`, in their order.
std::vector<CheckFinding> FindingsOfPattern(const std::vector<CheckFinding>& findings,
                                            const PatLibrary& library, std::size_t index);

// For every pattern, the first error the check finds on its lines, as
// "Line N: TEXT"; empty for a pattern without error. A pattern the reader
// found damaged always has one.
std::vector<std::string> PatternErrors(const std::vector<CheckFinding>& findings,
                                       const PatLibrary& library);

}  // namespace quiltmark
