#pragma once

// Whether a translation carries a line family onto itself: the one test
// behind the figure search's check that a family repeats over the tile
// lattice (searched and exact levels alike), the merge's tolerance, and the
// renderer's search for a pattern's common repeat.
//
// A translation carries a family onto itself when it runs a whole number k
// of lines across (across = k * offset) and, along the lines, a whole number
// of dash periods past the shift of those k lines (along - k * shift =
// n * period). How far it misses either is its miss.

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace quiltmark {

// To the nearest whole number, ties to even: what nearbyint gives in the
// default rounding mode (a zero may lose its sign), without the cost of
// saving and restoring the floating-point environment, which was most of
// the lattice check's time. Adding 1.5 x 2^(digits - 1) leaves no bits below
// the units, so the sum is rounded there, to even, as nearbyint rounds;
// taking it away again is exact.
template <typename Real>
Real NearestWhole(Real value) {
    static_assert(std::is_floating_point_v<Real>);
    constexpr int kDigits = std::numeric_limits<Real>::digits;
    if constexpr (kDigits == 64) {
        if (std::fabs(value) < Real(0x1p62L))
            return (value + Real(0x1.8p63L)) - Real(0x1.8p63L);
    } else if constexpr (kDigits == 53) {
        if (std::fabs(value) < Real(0x1p51))
            return (value + Real(0x1.8p52)) - Real(0x1.8p52);
    }
    return std::nearbyint(value);  // already whole, or not a number
}

// A family's lines as the test sees them: the unit direction along them,
// the distance from one line to the next across them (to the left of the
// direction), the shift along from one line's origin to the next, and the
// dash period (0: continuous lines, which repeat along at any distance).
template <typename Real>
struct RepeatFrame {
    Real ux = 1, uy = 0;
    Real offset = 0;
    Real shift = 0;
    Real period = 0;
};

// What a translation misses by, across the lines and along them, and the
// shift of the whole lines it crosses (a part of the size of the values
// that give the miss, for the rounding they carry).
template <typename Real>
struct TranslationMiss {
    Real across = 0;
    Real along = 0;
    Real lineShift = 0;
    Real Largest() const { return std::max(across, along); }
};

// The miss of the translation whose parts along and across the lines are
// `along` and `across`. A frame with an offset of 0 misses by not a number.
template <typename Real>
TranslationMiss<Real> MissOfTranslation(const RepeatFrame<Real>& frame, Real along, Real across) {
    TranslationMiss<Real> miss;
    const Real line = NearestWhole(across / frame.offset);
    miss.across = std::fabs(across - line * frame.offset);
    miss.lineShift = line * frame.shift;
    if (frame.period != 0) {
        const Real rest = along - miss.lineShift;
        miss.along = std::fabs(rest - NearestWhole(rest / frame.period) * frame.period);
    }
    return miss;
}

// How much miss a translation may have: an absolute part, plus a share of
// the size of the values that give the miss, for the rounding they carry.
// A miss that is not a number is never allowed.
template <typename Real>
struct RepeatTolerance {
    Real absolute = 0;
    Real perSize = 0;
    bool Allows(Real miss, Real size) const { return miss <= absolute + perSize * size; }
};

// The tolerance of a family drawn for a tile: 1e-9 of its longer side, plus
// 1e-12 of the size. A family searched for a tile, or merged from its
// segments, repeats within it.
RepeatTolerance<long double> TileRepeatTolerance(double tileWidth, double tileHeight);

// The translates the lattice check looks at: the origin moved by a whole
// number of tile widths and heights, up to this many either way.
inline constexpr int kRepeatCheckTiles = 3;

// The largest miss of the frame over those translates; infinity when the
// frame has no positive offset (either sense) or period, or is not finite.
long double LatticeMiss(const RepeatFrame<long double>& frame, double tileWidth,
                        double tileHeight);

// Whether every one of those translates misses by no more than the tile's
// tolerance allows. False where LatticeMiss is infinite.
bool RepeatsInEveryTile(const RepeatFrame<long double>& frame, double tileWidth,
                        double tileHeight);

}  // namespace quiltmark
