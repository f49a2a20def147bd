#pragma once

// The dash period of a line family: the sum of the lengths of its dash list
// (dashes and gaps alike), as every reader takes it; 0 for a continuous line.
// And whether the list draws anything at all.

#include <cmath>
#include <span>

namespace quiltmark {

inline double DashPeriod(std::span<const double> dashes) {
    double period = 0;
    for (double d : dashes)
        period += std::fabs(d);
    return period;
}

// An empty list draws a continuous line; otherwise a list draws when it has
// a dash or a dot (a length of 0 or more), not gaps only.
inline bool DashListDraws(std::span<const double> dashes) {
    if (dashes.empty())
        return true;
    for (double d : dashes)
        if (d >= 0)
            return true;
    return false;
}

}  // namespace quiltmark
