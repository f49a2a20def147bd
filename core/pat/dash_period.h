#pragma once

// The dash period of a line family: the sum of the lengths of its dash list
// (dashes and gaps alike), as every reader takes it; 0 for a continuous line.

#include <cmath>
#include <span>

namespace quiltmark {

inline double DashPeriod(std::span<const double> dashes) {
    double period = 0;
    for (double d : dashes)
        period += std::fabs(d);
    return period;
}

}  // namespace quiltmark
