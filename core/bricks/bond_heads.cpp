// The three two-course bonds: the header bond (headers only), the
// three-quarter-stone bond (stretchers only) and the standing bond (header
// courses and stretcher courses alternating).

#include "core/bricks/bond_tables.h"

namespace quiltmark {
namespace {

using namespace bond_marks;

constexpr FamilyRow kHeads[] = {
    // direction origin x         origin y   offset   dash gap       form
    {Along,     "0",             "0",       "2*HJ",  "K", "J",      Os},
    {Along,     "0",             "H",       "2*HJ",  "K", "J",      Rs},
    {Across,    "0",             "0",       "K + J", "H", "HJ + B", O},
    {Across,    "K",             "0",       "K + J", "H", "HJ + B", R},
    {Along,     "T3/3 + J",      "HJ",      "2*HJ",  "K", "J",      R},
    {Along,     "T3/3 + J",      "HJ + H",  "2*HJ",  "K", "J",      Rs},
    {Across,    "T3/3 + J",      "HJ",      "K + J", "H", "HJ + B", R},
    {Across,    "T3/3 + K + J",  "HJ",      "K + J", "H", "HJ + B", R},
};
static_assert(IsBondTable(kHeads));

constexpr FamilyRow kThreeQuarter[] = {
    // direction origin x      origin y   offset   dash gap       form
    {Along,     "0",          "0",       "2*HJ",  "L", "J",      Os},
    {Along,     "0",          "H",       "2*HJ",  "L", "J",      Rs},
    {Across,    "0",          "0",       "L + J", "H", "HJ + B", O},
    {Across,    "L",          "0",       "L + J", "H", "HJ + B", R},
    {Along,     "T3/3",       "HJ",      "2*HJ",  "L", "J",      R},
    {Along,     "T3/3",       "HJ + H",  "2*HJ",  "L", "J",      Rs},
    {Across,    "T3/3",       "HJ",      "L + J", "H", "HJ + B", R},
    {Across,    "T3/3 + L",   "HJ",      "L + J", "H", "HJ + B", R},
};
static_assert(IsBondTable(kThreeQuarter));

// The header bond's first course under the three-quarter-stone bond's second.
constexpr FamilyRow kStanding[] = {
    // direction origin x      origin y   offset   dash gap       form
    {Along,     "0",          "0",       "2*HJ",  "K", "J",      Os},
    {Along,     "0",          "H",       "2*HJ",  "K", "J",      Rs},
    {Across,    "0",          "0",       "K + J", "H", "HJ + B", O},
    {Across,    "K",          "0",       "K + J", "H", "HJ + B", R},
    {Along,     "T3/3",       "HJ",      "2*HJ",  "L", "J",      R},
    {Along,     "T3/3",       "HJ + H",  "2*HJ",  "L", "J",      Rs},
    {Across,    "T3/3",       "HJ",      "L + J", "H", "HJ + B", R},
    {Across,    "T3/3 + L",   "HJ",      "L + J", "H", "HJ + B", R},
};
static_assert(IsBondTable(kStanding));

}  // namespace

std::span<const FamilyRow> HeadsFamilies() { return kHeads; }
std::span<const FamilyRow> ThreeQuarterFamilies() { return kThreeQuarter; }
std::span<const FamilyRow> StandingFamilies() { return kStanding; }

}  // namespace quiltmark
