// Cross bond: header courses alternate with stretcher courses; every second
// stretcher course is interrupted by one header per repeat of five and a half
// stone pitches.

#include "core/bricks/bond_tables.h"

namespace quiltmark {
namespace {

using namespace bond_marks;

// Header rows at origin y 0 and H with offset 2*HJ repeat from y 0 on the even courses; their
// Along period, dash K plus gap J, equals their Across offset K + J. The stretcher rows at HJ and
// 3*HJ use offset 4*HJ, so together they take the odd courses HJ, 3*HJ, 5*HJ and so on, each
// starting at origin x T3 + J. In the course at 3*HJ, each group starts J after the previous one
// ends (T3 + K + 2*J, T3 + K + L + 3*J, ...). There, K + (5*L + 6*J) and L + (K + 4*L + 6*J) both
// equal the Across offset K + 5*L + 6*J.
constexpr FamilyRow kCross[] = {
    // direction origin x                origin y      offset             dash gap                  form
    // headers, every course of two
    {Along,     "0",                    "0",          "2*HJ",            "K", "J",                 O},
    {Along,     "0",                    "H",          "2*HJ",            "K", "J",                 Rr},
    {Across,    "0",                    "0",          "K + J",           "H", "HJ + B",            O},
    {Across,    "K",                    "0",          "K + J",           "H", "HJ + B",            Rr},
    // stretchers of courses 1, 5, 9, ...
    {Along,     "T3 + J",               "HJ",         "4*HJ",            "L", "J",                 Rr},
    {Along,     "T3 + J",               "HJ + H",     "4*HJ",            "L", "J",                 Rr},
    {Across,    "T3 + J",               "HJ",         "LJ",              "H", "3*HJ + B",          Rr},
    {Across,    "T3 + L + J",           "HJ",         "LJ",              "H", "3*HJ + B",          Rr},
    // courses 3, 7, 11, ...: one header and five stretchers
    {Along,     "T3 + J",               "3*HJ",       "4*HJ",            "K", "5*L + 6*J",         R},
    {Along,     "T3 + J",               "3*HJ + H",   "4*HJ",            "K", "5*L + 6*J",         R},
    {Across,    "T3 + J",               "3*HJ",       "K + 5*L + 6*J",   "H", "3*HJ + B",          R},
    {Across,    "T3 + K + J",           "3*HJ",       "K + 5*L + 6*J",   "H", "3*HJ + B",          R},
    {Along,     "T3 + K + 2*J",         "3*HJ",       "4*HJ",            "L", "K + 4*L + 6*J",     R},
    {Along,     "T3 + K + 2*J",         "3*HJ + H",   "4*HJ",            "L", "K + 4*L + 6*J",     R},
    {Across,    "T3 + K + 2*J",         "3*HJ",       "K + 5*L + 6*J",   "H", "3*HJ + B",          R},
    {Across,    "T3 + K + L + 2*J",     "3*HJ",       "K + 5*L + 6*J",   "H", "3*HJ + B",          R},
    {Along,     "T3 + K + L + 3*J",     "3*HJ",       "4*HJ",            "L", "K + 4*L + 6*J",     R},
    {Along,     "T3 + K + L + 3*J",     "3*HJ + H",   "4*HJ",            "L", "K + 4*L + 6*J",     R},
    {Across,    "T3 + K + L + 3*J",     "3*HJ",       "K + 5*L + 6*J",   "H", "3*HJ + B",          R},
    {Across,    "T3 + K + 2*L + 3*J",   "3*HJ",       "K + 5*L + 6*J",   "H", "3*HJ + B",          R},
    {Along,     "T3 + K + 2*L + 4*J",   "3*HJ",       "4*HJ",            "L", "K + 4*L + 6*J",     R},
    {Along,     "T3 + K + 2*L + 4*J",   "3*HJ + H",   "4*HJ",            "L", "K + 4*L + 6*J",     R},
    {Across,    "T3 + K + 2*L + 4*J",   "3*HJ",       "K + 5*L + 6*J",   "H", "3*HJ + B",          R},
    {Across,    "T3 + K + 3*L + 4*J",   "3*HJ",       "K + 5*L + 6*J",   "H", "3*HJ + B",          R},
    {Along,     "T3 + K + 3*L + 5*J",   "3*HJ",       "4*HJ",            "L", "K + 4*L + 6*J",     R},
    {Along,     "T3 + K + 3*L + 5*J",   "3*HJ + H",   "4*HJ",            "L", "K + 4*L + 6*J",     R},
    {Across,    "T3 + K + 3*L + 5*J",   "3*HJ",       "K + 5*L + 6*J",   "H", "3*HJ + B",          R},
    {Across,    "T3 + K + 4*L + 5*J",   "3*HJ",       "K + 5*L + 6*J",   "H", "3*HJ + B",          R},
    {Along,     "T3 + K + 4*L + 6*J",   "3*HJ",       "4*HJ",            "L", "K + 4*L + 6*J",     R},
    {Along,     "T3 + K + 4*L + 6*J",   "3*HJ + H",   "4*HJ",            "L", "K + 4*L + 6*J",     R},
    {Across,    "T3 + K + 4*L + 6*J",   "3*HJ",       "K + 5*L + 6*J",   "H", "3*HJ + B",          R},
    {Across,    "T3 + K + 5*L + 6*J",   "3*HJ",       "K + 5*L + 6*J",   "H", "3*HJ + B",          R},
};
// Evaluated at compile time on the whole table, so an edit for which IsBondTable returns false
// stops the build rather than reaching a drawing.
static_assert(IsBondTable(kCross));

}  // namespace

// Returns a view of kCross in table order; the array has static storage, so the span stays valid
// for the whole program and the rows are not copied.
std::span<const FamilyRow> CrossFamilies() { return kCross; }

}  // namespace quiltmark
