// Half-stone bond: stretcher courses, each shifted half a stone pitch against
// the one below. Two pieces of length L, written grouped by direction.

#include "core/bricks/bond_tables.h"

namespace quiltmark {
namespace {

using namespace bond_marks;

constexpr FamilyRow kHalfstone[] = {
    // direction origin x    origin y    offset  dash gap       form
    {Along,     "0",        "0",        "2*HJ", "L", "J",      O},
    {Along,     "0",        "H",        "2*HJ", "L", "J",      Rr},
    {Along,     "K + J",    "HJ",       "2*HJ", "L", "J",      Rr},
    {Along,     "K + J",    "HJ + H",   "2*HJ", "L", "J",      Rr},
    {Across,    "0",        "0",        "LJ",   "H", "HJ + B", O},
    {Across,    "L",        "0",        "LJ",   "H", "HJ + B", Rr},
    {Across,    "K + J",    "HJ",       "LJ",   "H", "HJ + B", Rr},
    {Across,    "K + LJ",   "HJ",       "LJ",   "H", "HJ + B", Rr},
};
static_assert(IsBondTable(kHalfstone));

}  // namespace

std::span<const FamilyRow> HalfstoneFamilies() { return kHalfstone; }

}  // namespace quiltmark
