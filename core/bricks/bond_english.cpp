// English bond: every course a row of groups of one header and three
// stretchers, the courses alternating between two positions.

#include "core/bricks/bond_tables.h"

namespace quiltmark {
namespace {

using namespace bond_marks;

// Each row is one family, with its columns named in the header comment; rows come as pairs of
// Along rows and pairs of Across rows, group by group along the course. Along rows repeat every
// 2*HJ, so course 1 at origin y HJ falls halfway between the repeats of course 0 and is shifted
// along to T3 + L + 2*J. Every Along dash plus gap, K + (3*L + 4*J) or L + (K + 2*L + 4*J), is K +
// 3*L + 4*J, the Across offset. The stretcher origins step by L + J: K + J, K + L + 2*J, K + 2*L +
// 3*J.
constexpr FamilyRow kEnglish[] = {
    // direction origin x                origin y   offset            dash gap               form
    // course 0: header at 0, stretchers after it
    {Along,     "0",                    "0",       "2*HJ",           "K", "3*L + 4*J",      Os},
    {Along,     "0",                    "H",       "2*HJ",           "K", "3*L + 4*J",      Rs},
    {Across,    "0",                    "0",       "K + 3*L + 4*J",  "H", "HJ + B",         O},
    {Across,    "K",                    "0",       "K + 3*L + 4*J",  "H", "HJ + B",         R},
    {Along,     "K + J",                "0",       "2*HJ",           "L", "K + 2*L + 4*J",  Rs},
    {Along,     "K + J",                "H",       "2*HJ",           "L", "K + 2*L + 4*J",  Rs},
    {Across,    "K + J",                "0",       "K + 3*L + 4*J",  "H", "HJ + B",         R},
    {Across,    "K + L + J",            "0",       "K + 3*L + 4*J",  "H", "HJ + B",         R},
    {Along,     "K + L + 2*J",          "0",       "2*HJ",           "L", "K + 2*L + 4*J",  Rs},
    {Along,     "K + L + 2*J",          "H",       "2*HJ",           "L", "K + 2*L + 4*J",  Rs},
    {Across,    "K + L + 2*J",          "0",       "K + 3*L + 4*J",  "H", "HJ + B",         R},
    {Across,    "K + 2*L + 2*J",        "0",       "K + 3*L + 4*J",  "H", "HJ + B",         R},
    {Along,     "K + 2*L + 3*J",        "0",       "2*HJ",           "L", "K + 2*L + 4*J",  Rs},
    {Along,     "K + 2*L + 3*J",        "H",       "2*HJ",           "L", "K + 2*L + 4*J",  Rs},
    {Across,    "K + 2*L + 3*J",        "0",       "K + 3*L + 4*J",  "H", "HJ + B",         R},
    {Across,    "K + 3*L + 3*J",        "0",       "K + 3*L + 4*J",  "H", "HJ + B",         R},
    // course 1: the same group from T3 + L + 2*J
    {Along,     "T3 + L + 2*J",         "HJ",      "2*HJ",           "K", "3*L + 4*J",      R},
    {Along,     "T3 + L + 2*J",         "HJ + H",  "2*HJ",           "K", "3*L + 4*J",      R},
    {Across,    "T3 + L + 2*J",         "HJ",      "K + 3*L + 4*J",  "H", "HJ + B",         R},
    {Across,    "T3 + K + L + 2*J",     "HJ",      "K + 3*L + 4*J",  "H", "HJ + B",         R},
    {Along,     "T3 + K + L + 3*J",     "HJ",      "2*HJ",           "L", "K + 2*L + 4*J",  R},
    {Along,     "T3 + K + L + 3*J",     "HJ + H",  "2*HJ",           "L", "K + 2*L + 4*J",  Rs},
    {Across,    "T3 + K + L + 3*J",     "HJ",      "K + 3*L + 4*J",  "H", "HJ + B",         R},
    {Across,    "T3 + K + 2*L + 3*J",   "HJ",      "K + 3*L + 4*J",  "H", "HJ + B",         R},
    {Along,     "T3 + K + 2*L + 4*J",   "HJ",      "2*HJ",           "L", "K + 2*L + 4*J",  Rs},
    {Along,     "T3 + K + 2*L + 4*J",   "HJ + H",  "2*HJ",           "L", "K + 2*L + 4*J",  Rs},
    {Across,    "T3 + K + 2*L + 4*J",   "HJ",      "K + 3*L + 4*J",  "H", "HJ + B",         R},
    {Across,    "T3 + K + 3*L + 4*J",   "HJ",      "K + 3*L + 4*J",  "H", "HJ + B",         R},
    {Along,     "T3 + K + 3*L + 5*J",   "HJ",      "2*HJ",           "L", "K + 2*L + 4*J",  Rs},
    {Along,     "T3 + K + 3*L + 5*J",   "HJ + H",  "2*HJ",           "L", "K + 2*L + 4*J",  Rs},
    {Across,    "T3 + K + 3*L + 5*J",   "HJ",      "K + 3*L + 4*J",  "H", "HJ + B",         R},
    {Across,    "T3 + K + 4*L + 5*J",   "HJ",      "K + 3*L + 4*J",  "H", "HJ + B",         R},
};
// Evaluated at compile time on the whole table, so an edit for which IsBondTable returns false
// stops the build instead of reaching a drawing.
static_assert(IsBondTable(kEnglish));

}  // namespace

// The span views the static constexpr array in table order, so it stays valid for the whole
// program and the rows are not copied.
std::span<const FamilyRow> EnglishFamilies() { return kEnglish; }

}  // namespace quiltmark
