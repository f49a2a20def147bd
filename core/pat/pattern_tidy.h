#pragma once

// The fewest line families that draw the same points as a pattern's.
//
// Patterns found elsewhere hatch the same lines several times over: exact
// duplicates, the same family written in another form (its lines numbered
// from another one, its direction reversed with its dash list, its shift
// moved by whole dash periods), one family per dash of a line, dashed lines
// drawn again under a continuous one. Here every family is brought to one
// form: its lines as a set (direction modulo 180 degrees, spacing, position
// of one line across) and on one line of that set the dashes drawn within
// one repeat, together with how far they move along from line to line.
// Families on the same set of lines then fold into one when a dash list
// exists that draws both: their dash periods are commensurate (one repeat
// of the folded list holds a whole number of each) and their moves from
// line to line agree modulo their periods. A continuous family takes in any
// family whose lines are among its own. The result keeps the order of first
// appearance: each family stands where the first of those it draws for stood.

#include <cstddef>
#include <vector>

#include "core/pat_library.h"

namespace quiltmark {

struct TidyOptions {
    // Folds that would give a dash list longer than this are not made (the
    // lines tab holds one dash and one gap); 0: no limit.
    std::size_t maxDashes = 0;
};

struct TidiedFamily {
    LineFamily family;                 // in the reader-friendly form
    std::vector<std::size_t> members;  // the families it draws for, ascending
    // False when it is its first member as that was written (only brought
    // into the reader-friendly form); true when it was made anew by a fold.
    bool folded = false;
    std::size_t source = 0;  // when not folded: the member it is, as written
};

struct TidySummary {
    std::size_t before = 0;
    std::size_t after = 0;
    std::size_t duplicatesDropped = 0;  // drew the same points as a family before them, or nothing
    std::size_t familiesFolded = 0;     // taken into another family
    std::size_t shiftsReduced = 0;      // of the families kept: delta-x brought into (-P/2, P/2]
    std::size_t offsetsTurned = 0;      // of the families kept: delta-y made positive
};

struct TidyResult {
    std::vector<TidiedFamily> families;
    TidySummary summary;
};

// Families with a value that is not finite are kept as they are.
TidyResult TidyFamilies(const std::vector<LineFamily>& families, const TidyOptions& options = {});

}  // namespace quiltmark
