#pragma once

// The one writer of the line families the figure conversion finds, whether
// one row's family or a family merged from several rows.

#include <span>
#include <string>

namespace quiltmark {

// The decimals of every number of a figure family.
inline constexpr int kFigureFamilyDecimals = 10;

// The values in the order a family line holds them (angle, origin x and y,
// shift, offset, then the dash list), each written with kFigureFamilyDecimals
// decimals, joined by ", ". The conversion's long doubles are rounded to
// double first, as every reader reads them.
std::string FigureFamilyLine(std::span<const long double> values);

}  // namespace quiltmark
