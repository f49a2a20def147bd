#pragma once

// The line-family tables of the bonds, one per source file, and the wild bond,
// whose 85 stones are laid out course by course.

#include <span>
#include <string>
#include <vector>

#include "core/bricks/brick_lines.h"

namespace quiltmark {

// Short marks that keep the tables as readable as the tables they come from:
// the direction of a family, and its line form (O origin form, R placed form,
// s with the spaced separator, r with the origin rounded to three decimals
// before rotation).
namespace bond_marks {
inline constexpr Direction Along = Direction::Along;
inline constexpr Direction Across = Direction::Across;
inline constexpr LineForm O = LineForm::Origin;
inline constexpr LineForm Os = LineForm::OriginSpaced;
inline constexpr LineForm R = LineForm::Placed;
inline constexpr LineForm Rs = LineForm::PlacedSpaced;
inline constexpr LineForm Rr = LineForm::PlacedRounded;
}  // namespace bond_marks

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
