#pragma once

// A line family computed by the program (transformed, folded) written as one
// pattern line, and whether the written numbers still draw what was computed.

#include <string>
#include <vector>

#include "core/pat_library.h"

namespace quiltmark {

// The decimals of a computed family's numbers: as many as the figure's
// families carry, trailing zeros left out.
inline constexpr int kComputedFamilyDecimals = 10;

// Angle, origin, shift, offset and the dash list, joined by ", ", each with
// at most kComputedFamilyDecimals decimals and no trailing zeros.
std::string ComputedFamilyLine(const LineFamily& family);

// The pattern's repeat as a measure of its size: the largest |offset| or
// dash list length of any family, 1 when all of them are 0.
double PatternMeasure(const std::vector<LineFamily>& families);

// Empty when every number of the family is finite and its written text both
// reads (at most 255 characters) and lies within a millionth of `measure` of
// the computed value; otherwise what does not, naming the field.
std::string ComputedFamilyProblem(const LineFamily& family, double measure);

}  // namespace quiltmark
