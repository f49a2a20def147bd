#include "core/pat/lattice_repeat.h"

#include <algorithm>
#include <array>

namespace quiltmark {
namespace {

using Real = long double;

bool IsCheckable(const RepeatFrame<Real>& frame) {
    return std::fabs(frame.offset) > 0 && frame.period > 0 && std::isfinite(frame.period) &&
           std::isfinite(frame.offset) && std::isfinite(frame.shift) && std::isfinite(frame.ux) &&
           std::isfinite(frame.uy);
}

// The translates of the origin by whole tile widths and heights, each one's
// parts along and across the lines, and the size of the values that give
// its miss.
class Translates {
public:
    Translates(const RepeatFrame<Real>& frame, double tileWidth, double tileHeight) : frame_(frame) {
        // The products of each whole-tile step with the direction, formed once.
        for (int s = 0; s < kSteps; ++s) {
            dxs_[s] = static_cast<Real>(s - kRepeatCheckTiles) * tileWidth;
            dys_[s] = static_cast<Real>(s - kRepeatCheckTiles) * tileHeight;
            dxUx_[s] = dxs_[s] * frame.ux;
            dxUy_[s] = dxs_[s] * frame.uy;
            dyUx_[s] = dys_[s] * frame.ux;
            dyUy_[s] = dys_[s] * frame.uy;
        }
    }

    // The translate by a tile widths and b tile heights, each in
    // [-kRepeatCheckTiles, kRepeatCheckTiles]; `size` gets the size of the
    // values that give its miss.
    TranslationMiss<Real> Miss(int a, int b, Real& size) const {
        const int i = a + kRepeatCheckTiles, j = b + kRepeatCheckTiles;
        // Across the lines (to the left of the direction) and along them.
        const TranslationMiss<Real> miss =
            MissOfTranslation(frame_, dxUx_[i] + dyUy_[j], dyUx_[j] - dxUy_[i]);
        size = std::fabs(dxs_[i]) + std::fabs(dys_[j]) + std::fabs(miss.lineShift) + frame_.period;
        return miss;
    }

    // Hands every translate's miss and size to `visit`, until it says stop.
    // The translate by (-a, -b) gives every value of the one by (a, b)
    // negated, exactly (negation is exact, and rounding to even treats both
    // signs alike), and so the same miss: half of them are enough.
    template <typename Visit>
    void ForEach(Visit visit) const {
        for (int a = 0; a <= kRepeatCheckTiles; ++a)
            for (int b = a == 0 ? 0 : -kRepeatCheckTiles; b <= kRepeatCheckTiles; ++b) {
                Real size = 0;
                const TranslationMiss<Real> miss = Miss(a, b, size);
                if (!visit(miss.Largest(), size))
                    return;
            }
    }

private:
    static constexpr int kSteps = 2 * kRepeatCheckTiles + 1;
    const RepeatFrame<Real>& frame_;
    std::array<Real, kSteps> dxs_{}, dys_{}, dxUx_{}, dxUy_{}, dyUx_{}, dyUy_{};
};

// Whether every translate is within the tolerance, found from the two unit
// translates alone. Where a family nearly repeats, the translate by (a, b)
// crosses a times the lines of (1, 0) plus b times those of (0, 1), and its
// misses across and along are a times those of (1, 0) plus b times those of
// (0, 1), up to the rounding of the values, which the tolerance's share of
// their size covers many times over. So when kRepeatCheckTiles times the sum
// of the unit misses stays within half the absolute tolerance, and far
// enough below half an offset and half a period for every translate to pick
// the lines and dashes that sum, every translate is within the tolerance.
// Otherwise nothing is decided and the translates are walked one by one.
bool UnitTranslatesSuffice(const RepeatFrame<Real>& frame, double tileWidth, double tileHeight,
                           const RepeatTolerance<Real>& tolerance) {
    // The values the walk forms for (1, 0) and (0, 1), without its tables.
    const Real w = tileWidth, h = tileHeight;
    const TranslationMiss<Real> byWidth = MissOfTranslation(frame, w * frame.ux, -(w * frame.uy));
    const TranslationMiss<Real> byHeight = MissOfTranslation(frame, h * frame.uy, h * frame.ux);
    const Real across = kRepeatCheckTiles * (byWidth.across + byHeight.across);
    const Real along = kRepeatCheckTiles * (byWidth.along + byHeight.along);
    const Real bound = tolerance.absolute / 2;
    return across <= bound && along <= bound && across < std::fabs(frame.offset) / 4 &&
           along < frame.period / 4;
}

}  // namespace

RepeatTolerance<long double> TileRepeatTolerance(double tileWidth, double tileHeight) {
    return {1e-9L * std::max(tileWidth, tileHeight), 1e-12L};
}

long double LatticeMiss(const RepeatFrame<long double>& frame, double tileWidth,
                        double tileHeight) {
    if (!IsCheckable(frame))
        return std::numeric_limits<Real>::infinity();
    Real largest = 0;
    Translates(frame, tileWidth, tileHeight).ForEach([&](Real miss, Real) {
        largest = std::max(largest, miss);
        return true;
    });
    return largest;
}

bool RepeatsInEveryTile(const RepeatFrame<long double>& frame, double tileWidth,
                        double tileHeight) {
    if (!IsCheckable(frame))
        return false;
    const RepeatTolerance<Real> tolerance = TileRepeatTolerance(tileWidth, tileHeight);
    if (UnitTranslatesSuffice(frame, tileWidth, tileHeight, tolerance))
        return true;
    bool repeats = true;
    Translates(frame, tileWidth, tileHeight).ForEach([&](Real miss, Real size) {
        repeats = tolerance.Allows(miss, size);
        return repeats;
    });
    return repeats;
}

}  // namespace quiltmark
