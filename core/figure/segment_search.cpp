#include "core/figure/segment_search.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "core/figure/exact_search.h"
#include "core/numbers.h"

namespace quiltmark {
namespace {

// The search keeps its own right angles in its own, wider precision: its
// results depend on that width.
constexpr SearchReal kWideHalfPi = 1.5707963267948966L;
constexpr SearchReal kWideThreeHalfPi = 4.7123889803846897L;
constexpr SearchReal kTwoPi = 6.283185307179586476925286766559L;

// Tolerance of the second search, the one for the shift.
constexpr SearchReal kShiftTolerance = 0.1L;

// Run counts from the truncated start upwards are tried one by one; with a
// base offset of 0 or more only a few can ever be tried, so this cap only
// guards calls with arguments the conversion never passes.
constexpr int kMaxCandidatesPerHeight = 1 << 16;

// Truncated e / t stays an exact whole number well below this.
constexpr SearchReal kLargestRunCount = 4.0e18L;

constexpr std::array<SearchReal, 35> kLadder = {
    0.1L, 0.2L, 0.4L, 0.6L, 0.8L, 1.0L,                                         // every level
    1.2L, 1.4L, 1.6L, 1.8L, 2,  4,  6,  8,  10, 12, 14, 16, 18, 20,            // levels 1 and 2
    22,  24,  26,  28,  30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50};       // level 2

// To the nearest whole number, ties to even (the default rounding mode).
SearchReal RoundEven(SearchReal value) { return std::nearbyint(value); }

// The tangent with 0 at exactly a right angle and three right angles.
SearchReal TanOrZero(SearchReal theta) {
    if (theta == kWideHalfPi || theta == kWideThreeHalfPi)
        return 0;
    return std::sin(theta) / std::cos(theta);
}

SearchReal Degrees(SearchReal radians) { return radians * 360 / kTwoPi; }

// The three values the sloped-line solver adds to the dash length.
struct SlopedLine {
    SearchReal angle = 0;
    SearchReal shift = 0;
    SearchReal offset = 0;
    SearchReal gap = 0;
};

// A rising line, 0 < theta < pi/2: find the lattice point its line nearly
// meets, aim the line exactly at it, then find the lattice point on the
// neighbouring line for the shift.
std::optional<SlopedLine> SolveSloped(SearchReal theta, SearchReal length, std::int32_t tileWidth,
                                      std::int32_t tileHeight, int accuracy) {
    const int limit = AccuracyLimit(accuracy);
    RepeatHit hit;
    for (SearchReal tolerance : ToleranceLadder(accuracy)) {
        hit = FindRepeat(theta, tolerance, 0, tileWidth, tileHeight, limit);
        if (hit.rise != 0)
            break;
    }
    if (hit.rise <= 0)
        return std::nullopt;

    const SearchReal run = static_cast<SearchReal>(tileWidth) * static_cast<SearchReal>(hit.runCount);
    if (run == 0)
        return std::nullopt;
    const SearchReal rise = static_cast<SearchReal>(hit.rise);
    const SearchReal corrected = std::atan(rise / run);

    SlopedLine line;
    line.angle = Degrees(corrected);
    line.gap = length - rise / std::sin(corrected);
    const SearchReal m = RoundEven(run / tileWidth);
    line.offset = tileHeight * std::cos(corrected) / m;

    const RepeatHit next =
        FindRepeat(corrected, kShiftTolerance, tileHeight / m, tileWidth, tileHeight, limit);
    if (next.rise <= 0)
        return std::nullopt;
    const SearchReal across = static_cast<SearchReal>(tileWidth) * static_cast<SearchReal>(next.runCount);
    const SearchReal up = static_cast<SearchReal>(next.rise);
    line.shift = std::sqrt(across * across + up * up - line.offset * line.offset);
    return line;
}

bool IsFiniteFamily(const SegmentFamily& f) {
    for (SearchReal v : {f.angle, f.x, f.y, f.shift, f.offset, f.dash, f.gap}) {
        // Every value must also survive the step down to double for its text.
        if (!std::isfinite(static_cast<double>(v)))
            return false;
    }
    return true;
}

constexpr SearchReal kPi = 3.141592653589793238462643383279502884L;

}  // namespace

namespace {

// Walks the translates of the origin by whole tile widths and heights and
// hands each one's miss across and along the lines to `visit`, with the size
// of the values that produced it (for the rounding they carry). False when
// the family has no positive offset or repeat distance.
template <typename Visit>
bool ForEachTranslate(const SegmentFamily& family, std::int32_t tileWidth, std::int32_t tileHeight,
                      std::optional<SearchReal> repeat, Visit visit) {
    const SearchReal period = repeat.value_or(family.dash - family.gap);
    if (!(std::fabs(family.offset) > 0) || !(period > 0) || !std::isfinite(period) ||
        !std::isfinite(family.offset) || !std::isfinite(family.shift) || !std::isfinite(family.angle))
        return false;
    const SearchReal alpha = family.angle * kPi / 180;
    const SearchReal ux = std::cos(alpha), uy = std::sin(alpha);
    for (int a = -kRepeatCheckTiles; a <= kRepeatCheckTiles; ++a) {
        for (int b = -kRepeatCheckTiles; b <= kRepeatCheckTiles; ++b) {
            const SearchReal dx = static_cast<SearchReal>(a) * tileWidth;
            const SearchReal dy = static_cast<SearchReal>(b) * tileHeight;
            // Across the lines (to the left of the direction) and along them.
            const SearchReal across = dy * ux - dx * uy;
            const SearchReal line = std::nearbyint(across / family.offset);
            const SearchReal along = dx * ux + dy * uy - line * family.shift;
            const SearchReal dashes = std::nearbyint(along / period);
            const SearchReal size =
                std::fabs(dx) + std::fabs(dy) + std::fabs(line * family.shift) + period;
            visit(std::max(std::fabs(across - line * family.offset), std::fabs(along - dashes * period)),
                  size);
        }
    }
    return true;
}

}  // namespace

SearchReal LatticeMiss(const SegmentFamily& family, std::int32_t tileWidth, std::int32_t tileHeight,
                       std::optional<SearchReal> repeat) {
    SearchReal largest = 0;
    if (!ForEachTranslate(family, tileWidth, tileHeight, repeat,
                          [&](SearchReal miss, SearchReal) { largest = std::max(largest, miss); }))
        return std::numeric_limits<SearchReal>::infinity();
    return largest;
}

bool RepeatsInEveryTile(const SegmentFamily& family, std::int32_t tileWidth, std::int32_t tileHeight,
                        std::optional<SearchReal> repeat) {
    const SearchReal allowed = 1e-9L * std::max(tileWidth, tileHeight);
    bool repeats = true;
    const bool checked =
        ForEachTranslate(family, tileWidth, tileHeight, repeat, [&](SearchReal miss, SearchReal size) {
            // Not "miss > ...": a miss that is not a number fails too.
            if (!(miss <= allowed + 1e-12L * size))
                repeats = false;
        });
    return checked && repeats;
}

int AccuracyLimit(int accuracy) {
    switch (accuracy) {
        case 1:
            return 100;
        case 2:
            return 50;
        default:
            return 150;
    }
}

std::span<const SearchReal> ToleranceLadder(int accuracy) {
    switch (accuracy) {
        case 1:
            return std::span<const SearchReal>(kLadder.data(), 20);
        case 2:
            return std::span<const SearchReal>(kLadder.data(), 35);
        default:
            return std::span<const SearchReal>(kLadder.data(), 6);
    }
}

RepeatHit FindRepeat(SearchReal theta, SearchReal tolerance, SearchReal baseOffset,
                     std::int32_t tileWidth, std::int32_t tileHeight, int accuracyLimit) {
    if (!IsConvertibleTile(tileWidth, tileHeight) || !std::isfinite(tolerance) ||
        !std::isfinite(baseOffset))
        return {};
    // The rise of the line over one tile width, held as a double.
    const double t = static_cast<double>(TanOrZero(theta) * tileWidth);
    if (!(t > 0) || !std::isfinite(t))
        return {};
    const SearchReal rise = t;

    for (int i = 1; i < accuracyLimit; ++i) {
        const SearchReal e = static_cast<SearchReal>(i) * tileHeight;
        const SearchReal quotient = e / rise;  // positive: truncation is a plain conversion
        if (!(quotient < kLargestRunCount))
            break;  // the larger heights lie further still
        // From the truncated start, e - t < j t <= e: with a base offset of 0
        // or more the point of j + 1 lies above e, so the scan meets the
        // window or passes it within two run counts.
        for (std::int64_t j = static_cast<std::int64_t>(quotient), n = 0;
             n < kMaxCandidatesPerHeight && e + tolerance > j * rise; ++n, ++j) {
            const SearchReal y = j * rise + baseOffset;
            if (e - tolerance < y && y < e + tolerance)
                return {static_cast<std::int64_t>(e), j};
            if (baseOffset >= 0 && y >= e + tolerance)
                break;  // every further run count lies higher still
        }
    }
    return {};
}

bool IsConvertibleTile(std::int32_t tileWidth, std::int32_t tileHeight) {
    return tileWidth > 0 && tileHeight > 0;
}

std::optional<SegmentFamily> SolveSegment(double x1, double y1, double x2, double y2,
                                          std::int32_t tileWidth, std::int32_t tileHeight,
                                          int accuracy) {
    if (!IsConvertibleTile(tileWidth, tileHeight))
        return std::nullopt;
    if (accuracy == kExactAccuracy) {
        // Each value as the shortest decimal that reads back as it.
        FigureRow row;
        for (std::size_t c = 0; c < 4; ++c) {
            const double v = std::array<double, 4>{x1, y1, x2, y2}[c];
            if (!std::isfinite(v))
                return std::nullopt;
            std::array<char, 64> text{};
            row[c].assign(text.data(), std::to_chars(text.data(), text.data() + text.size(), v).ptr);
        }
        ExactConversion exact = ConvertSegmentExact(row, tileWidth, tileHeight);
        if (exact.outcome != ExactConversion::Outcome::Family)
            return std::nullopt;
        return exact.family;
    }
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return std::nullopt;

    // The origin is always the left end.
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const SearchReal dx = static_cast<SearchReal>(x2) - x1;
    const SearchReal dy = static_cast<SearchReal>(y2) - y1;
    const SearchReal length = std::sqrt(dx * dx + dy * dy);

    SearchReal theta;
    if (dx != 0)
        theta = std::atan(dy / dx);
    else
        theta = y1 < y2 ? kWideHalfPi : kWideThreeHalfPi;

    const SearchReal width = tileWidth;
    const SearchReal height = tileHeight;
    const SearchReal angle = Degrees(theta);
    const SearchReal diagonal = Degrees(std::atan(height / width));

    SegmentFamily family;
    family.x = x1;
    family.y = y1;
    family.dash = length;
    family.angle = angle;

    const SearchReal tenths = RoundEven(angle * 10);
    const SearchReal hundredths = RoundEven(theta * 100);
    if (tenths == RoundEven(diagonal * 10) || tenths == RoundEven(diagonal * -10)) {
        family.segmentCase = SegmentCase::Diagonal;
        family.gap = length - std::sqrt(width * width + height * height);
        if (theta > 0) {
            family.offset = height * std::cos(theta);
            family.shift = height * std::sin(theta);
        } else {
            family.offset = height * std::cos(-theta);
            family.shift = -(height * std::sin(-theta));
        }
    } else if (hundredths == 0) {
        family.segmentCase = SegmentCase::Horizontal;
        family.angle = 0;
        family.shift = 0;
        family.offset = height;
        family.gap = length - width;
    } else if (hundredths == 157 || hundredths == 471) {
        family.segmentCase = SegmentCase::Vertical;
        family.angle = hundredths == 157 ? 90 : 270;
        family.shift = 0;
        family.offset = width;
        family.gap = length - height;
    } else if (theta > 0) {
        family.segmentCase = SegmentCase::Rising;
        const auto line = SolveSloped(theta, length, tileWidth, tileHeight, accuracy);
        if (!line)
            return std::nullopt;
        family.angle = line->angle;
        family.shift = line->shift;
        family.offset = line->offset;
        family.gap = line->gap;
    } else if (theta < 0) {
        // Solved as the mirror image about the x axis, then mirrored back.
        family.segmentCase = SegmentCase::Falling;
        const auto line = SolveSloped(-theta, length, tileWidth, tileHeight, accuracy);
        if (!line)
            return std::nullopt;
        family.angle = -line->angle;
        family.shift = line->shift;
        family.offset = -line->offset;
        family.gap = line->gap;
    } else {
        return std::nullopt;  // a direction that is not a number
    }

    if (!IsFiniteFamily(family))
        return std::nullopt;
    // The shift search accepts a lattice point near the neighbouring line;
    // where the lines lie closer together than its tolerance that point can
    // belong to a line further out, and the family would not repeat.
    if ((family.segmentCase == SegmentCase::Rising || family.segmentCase == SegmentCase::Falling) &&
        !RepeatsInEveryTile(family, tileWidth, tileHeight))
        return std::nullopt;
    return family;
}

std::string FormatFamily(const SegmentFamily& family) {
    std::string text;
    bool first = true;
    for (SearchReal value : {family.angle, family.x, family.y, family.shift, family.offset,
                             family.dash, family.gap}) {
        if (!first)
            text += ", ";
        first = false;
        text += FormatNumber(static_cast<double>(value), 10);
    }
    return text;
}

std::optional<std::string> ConvertSegment(const FigureRow& row, std::int32_t tileWidth,
                                          std::int32_t tileHeight, int accuracy) {
    if (accuracy == kExactAccuracy) {
        ExactConversion exact = ConvertSegmentExact(row, tileWidth, tileHeight);
        if (exact.outcome != ExactConversion::Outcome::Family)
            return std::nullopt;
        return FormatFamily(exact.family);
    }
    const auto family =
        SolveSegment(ParseNumber(row[0]).value, ParseNumber(row[1]).value,
                     ParseNumber(row[2]).value, ParseNumber(row[3]).value, tileWidth, tileHeight,
                     accuracy);
    if (!family)
        return std::nullopt;
    return FormatFamily(*family);
}

}  // namespace quiltmark
