// Flemish bond: headers and stretchers alternate within every course, the
// courses alternating between two positions.

#include "core/bricks/bond_tables.h"

namespace quiltmark {
namespace {

using namespace bond_marks;

constexpr FamilyRow kFlemish[] = {
    // direction origin x          origin y   offset         dash gap        form
    // course 0: header at 0, stretcher at K + J
    {Along,     "0",              "0",       "2*HJ",        "K", "L + 2*J", Os},
    {Along,     "0",              "H",       "2*HJ",        "K", "L + 2*J", Rs},
    {Across,    "0",              "0",       "K + L + 2*J", "H", "HJ + B", O},
    {Across,    "K",              "0",       "K + L + 2*J", "H", "HJ + B", R},
    {Along,     "K + J",          "0",       "2*HJ",        "L", "K + 2*J", Rs},
    {Along,     "K + J",          "H",       "2*HJ",        "L", "K + 2*J", Rs},
    {Across,    "K + J",          "0",       "K + L + 2*J", "H", "HJ + B", R},
    {Across,    "K + L + J",      "0",       "K + L + 2*J", "H", "HJ + B", R},
    // course 1: header at T3, stretcher at T3 + K + J
    {Along,     "T3",             "HJ",      "2*HJ",        "K", "L + 2*J", Rs},
    {Along,     "T3",             "HJ + H",  "2*HJ",        "K", "L + 2*J", Rs},
    {Across,    "T3",             "HJ",      "K + L + 2*J", "H", "HJ + B", R},
    {Across,    "T3 + K",         "HJ",      "K + L + 2*J", "H", "HJ + B", R},
    {Along,     "T3 + K + J",     "HJ",      "2*HJ",        "L", "K + 2*J", R},
    {Along,     "T3 + K + J",     "HJ + H",  "2*HJ",        "L", "K + 2*J", Rs},
    {Across,    "T3 + K + J",     "HJ",      "K + L + 2*J", "H", "HJ + B", R},
    {Across,    "T3 + K + L + J", "HJ",      "K + L + 2*J", "H", "HJ + B", R},
};
static_assert(IsBondTable(kFlemish));

}  // namespace

std::span<const FamilyRow> FlemishFamilies() { return kFlemish; }

}  // namespace quiltmark
