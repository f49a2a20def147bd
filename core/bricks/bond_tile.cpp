// Tile bond: stones stacked in straight columns, one piece of length L.

#include "core/bricks/bond_tables.h"

namespace quiltmark {
namespace {

using namespace bond_marks;

constexpr FamilyRow kTile[] = {
    // direction origin x  origin y  offset dash gap  form
    {Along,     "0",      "0",      "HJ",  "L", "J", O},
    {Along,     "0",      "H",      "HJ",  "L", "J", Rr},
    {Across,    "0",      "0",      "LJ",  "H", "B", O},
    {Across,    "L",      "0",      "LJ",  "H", "B", Rr},
};
static_assert(IsBondTable(kTile));

}  // namespace

std::span<const FamilyRow> TileFamilies() { return kTile; }

}  // namespace quiltmark
