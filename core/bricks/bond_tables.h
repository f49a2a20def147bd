#pragma once

// The line-family tables of the bonds, one per source file, and the wild bond,
// whose 85 stones are laid out course by course.

#include <span>
#include <string>
#include <vector>

#include "core/bricks/brick_lines.h"

namespace quiltmark {

std::span<const FamilyRow> HalfstoneFamilies();
std::span<const FamilyRow> TileFamilies();
std::span<const FamilyRow> CrossFamilies();
std::span<const FamilyRow> EnglishFamilies();
std::span<const FamilyRow> ChainFamilies();
std::span<const FamilyRow> HeadsFamilies();
std::span<const FamilyRow> ThreeQuarterFamilies();
std::span<const FamilyRow> StandingFamilies();
std::span<const FamilyRow> FlemishFamilies();

void AppendWildBond(std::vector<std::string>& lines, const BrickMeasures& m);

}  // namespace quiltmark
