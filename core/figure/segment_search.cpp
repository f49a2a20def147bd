#include "core/figure/segment_search.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "core/figure/accuracy_levels.h"
#include "core/figure/exact_search.h"
#include "core/numbers.h"
#include "core/pat/family_line.h"
#include "core/pat/lattice_repeat.h"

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
static_assert(kAccuracyLevels[2].tolerances == kLadder.size());

// To the nearest whole number, ties to even (the default rounding mode).
SearchReal RoundEven(SearchReal value) { return std::nearbyint(value); }

// The tangent with 0 at exactly a right angle and three right angles.
SearchReal TanOrZero(SearchReal theta) {
    if (theta == kWideHalfPi || theta == kWideThreeHalfPi)
        return 0;
    return std::sin(theta) / std::cos(theta);
}

SearchReal Degrees(SearchReal radians) { return radians * 360 / kTwoPi; }

// The values the sloped-line solver adds to the dash length, and what the
// search for the shift needs.
struct SlopedLine {
    SearchReal angle = 0;
    SearchReal shift = 0;
    SearchReal offset = 0;
    SearchReal gap = 0;
    SearchReal corrected = 0;  // the direction aimed at the lattice point, radians
    SearchReal m = 1;          // tile widths to that point
};

// A rising line, 0 < theta < pi/2: find the lattice point its line nearly
// meets and aim the line exactly at it. The shift is still to be found.
std::optional<SlopedLine> AimSloped(SearchReal theta, SearchReal length, double tileWidth,
                                    double tileHeight, int accuracy) {
    const RepeatHit hit = FindRepeatOnLadder(theta, ToleranceLadder(accuracy), 0, tileWidth, tileHeight,
                                             AccuracyLimit(accuracy));
    if (hit.rise <= 0)
        return std::nullopt;

    const SearchReal run = static_cast<SearchReal>(tileWidth) * static_cast<SearchReal>(hit.runCount);
    if (run == 0)
        return std::nullopt;
    const SearchReal rise = hit.rise;
    SlopedLine line;
    line.corrected = std::atan(rise / run);
    line.angle = Degrees(line.corrected);
    line.gap = length - rise / std::sin(line.corrected);
    line.m = RoundEven(run / tileWidth);
    line.offset = tileHeight * std::cos(line.corrected) / line.m;
    return line;
}

// The shift from the lattice point on the neighbouring line, the line
// through (0, H / m); false when the search finds none.
bool FindShift(SlopedLine& line, double tileWidth, double tileHeight, int accuracy,
               RepeatStart start) {
    const RepeatHit next = FindRepeat(line.corrected, kShiftTolerance, tileHeight / line.m, tileWidth,
                                      tileHeight, AccuracyLimit(accuracy), start);
    if (next.rise <= 0)
        return false;
    const SearchReal across = static_cast<SearchReal>(tileWidth) * static_cast<SearchReal>(next.runCount);
    const SearchReal up = next.rise;
    line.shift = std::sqrt(across * across + up * up - line.offset * line.offset);
    return true;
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

// The family's lines as the lattice check sees them.
RepeatFrame<SearchReal> FrameOf(const SegmentFamily& family, std::optional<SearchReal> repeat) {
    const SearchReal alpha = family.angle * kPi / 180;
    RepeatFrame<SearchReal> frame;
    frame.ux = std::cos(alpha);
    frame.uy = std::sin(alpha);
    frame.offset = family.offset;
    frame.shift = family.shift;
    frame.period = repeat.value_or(family.dash - family.gap);
    return frame;
}

}  // namespace

SearchReal LatticeMiss(const SegmentFamily& family, double tileWidth, double tileHeight,
                       std::optional<SearchReal> repeat) {
    if (!std::isfinite(family.angle))
        return std::numeric_limits<SearchReal>::infinity();
    return LatticeMiss(FrameOf(family, repeat), tileWidth, tileHeight);
}

bool RepeatsInEveryTile(const SegmentFamily& family, double tileWidth, double tileHeight,
                        std::optional<SearchReal> repeat) {
    return std::isfinite(family.angle) &&
           RepeatsInEveryTile(FrameOf(family, repeat), tileWidth, tileHeight);
}

int AccuracyLimit(int accuracy) { return AccuracyLevelOf(accuracy).tileLimit; }

std::span<const SearchReal> ToleranceLadder(int accuracy) {
    return std::span<const SearchReal>(kLadder.data(), AccuracyLevelOf(accuracy).tolerances);
}

namespace {

// The rise of the line over one tile width, held as a double; 0 when the
// line does not rise or the arguments cannot be searched.
SearchReal RisePerTile(SearchReal theta, SearchReal baseOffset, double tileWidth,
                       double tileHeight) {
    if (!IsConvertibleTile(tileWidth, tileHeight) || !std::isfinite(baseOffset))
        return 0;
    const double t = static_cast<double>(TanOrZero(theta) * tileWidth);
    if (!(t > 0) || !std::isfinite(t))
        return 0;
    return t;
}

// A quotient of 0 or more below kLargestRunCount truncated to a whole
// number, as static_cast truncates it. The cast from the wide type switches
// the floating-point unit's rounding mode back and forth, which was most of
// the search's time; below 2^53 the whole number is taken through a double
// instead, exactly.
std::int64_t Truncated(SearchReal quotient) {
    if (quotient < 0x1p53L) {
        SearchReal whole = NearestWhole(quotient);
        if (whole > quotient)
            whole -= 1;
        return static_cast<std::int64_t>(static_cast<double>(whole));
    }
    return static_cast<std::int64_t>(quotient);
}

// One height e of the search: the first run count from `first` upwards
// whose point lies within `tolerance` of e, or -1. With a base offset of 0
// or more the scan meets the window or passes it within two run counts.
std::int64_t ScanHeight(SearchReal e, SearchReal rise, SearchReal tolerance, SearchReal baseOffset,
                        std::int64_t first) {
    for (std::int64_t j = first, n = 0; n < kMaxCandidatesPerHeight && e + tolerance > j * rise; ++n, ++j) {
        const SearchReal y = j * rise + baseOffset;
        if (e - tolerance < y && y < e + tolerance)
            return j;
        if (baseOffset >= 0 && y >= e + tolerance)
            break;  // every further run count lies higher still
    }
    return -1;
}

// The run count a height's scan starts from; false when it is too large to
// count exactly (the larger heights lie further still).
bool FirstRunCount(SearchReal e, SearchReal rise, SearchReal baseOffset, RepeatStart start,
                   std::int64_t& first) {
    SearchReal quotient = e / rise;  // positive: truncation is a plain conversion
    if (start == RepeatStart::BelowBase)
        quotient = std::max<SearchReal>((e - baseOffset) / rise, 0);
    if (!(quotient < kLargestRunCount))
        return false;
    first = Truncated(quotient);
    return true;
}

}  // namespace

RepeatHit FindRepeat(SearchReal theta, SearchReal tolerance, SearchReal baseOffset,
                     double tileWidth, double tileHeight, int accuracyLimit) {
    return FindRepeat(theta, tolerance, baseOffset, tileWidth, tileHeight, accuracyLimit,
                      RepeatStart::AtHeight);
}

RepeatHit FindRepeat(SearchReal theta, SearchReal tolerance, SearchReal baseOffset,
                     double tileWidth, double tileHeight, int accuracyLimit,
                     RepeatStart start) {
    const SearchReal rise = RisePerTile(theta, baseOffset, tileWidth, tileHeight);
    if (!(rise > 0) || !std::isfinite(tolerance))
        return {};
    for (int i = 1; i < accuracyLimit; ++i) {
        const SearchReal e = static_cast<SearchReal>(i) * tileHeight;
        std::int64_t first = 0;
        if (!FirstRunCount(e, rise, baseOffset, start, first))
            break;
        const std::int64_t j = ScanHeight(e, rise, tolerance, baseOffset, first);
        if (j >= 0)
            return {e, j};
    }
    return {};
}

RepeatHit FindRepeatOnLadder(SearchReal theta, std::span<const SearchReal> ladder,
                             SearchReal baseOffset, double tileWidth, double tileHeight,
                             int accuracyLimit) {
    // A height met at some tolerance is met at every larger one (its window
    // only widens), so each height needs only the smallest tolerance of the
    // ladder that meets it: the first tolerance that meets any height, and
    // the lowest height it meets, are the hit of the tolerance-by-tolerance
    // search. That holds for a rising ladder of finite tolerances only.
    const bool rising = std::is_sorted(ladder.begin(), ladder.end()) &&
                        std::all_of(ladder.begin(), ladder.end(),
                                    [](SearchReal t) { return std::isfinite(t); });
    if (!rising) {
        for (SearchReal tolerance : ladder) {
            const RepeatHit hit =
                FindRepeat(theta, tolerance, baseOffset, tileWidth, tileHeight, accuracyLimit);
            if (hit.rise != 0)
                return hit;
        }
        return {};
    }
    const SearchReal rise = RisePerTile(theta, baseOffset, tileWidth, tileHeight);
    if (!(rise > 0))
        return {};
    RepeatHit hit;
    std::size_t best = ladder.size();  // no tolerance has met a height yet
    for (int i = 1; i < accuracyLimit && best > 0; ++i) {
        const SearchReal e = static_cast<SearchReal>(i) * tileHeight;
        std::int64_t first = 0;
        if (!FirstRunCount(e, rise, baseOffset, RepeatStart::AtHeight, first))
            break;
        // Only a tolerance before the best so far can win over a lower height.
        if (ScanHeight(e, rise, ladder[best - 1], baseOffset, first) < 0)
            continue;
        std::size_t low = 0, high = best - 1;  // ladder[high] meets e
        while (low < high) {
            const std::size_t middle = (low + high) / 2;
            if (ScanHeight(e, rise, ladder[middle], baseOffset, first) >= 0)
                high = middle;
            else
                low = middle + 1;
        }
        best = high;
        hit = {e, ScanHeight(e, rise, ladder[best], baseOffset, first)};
    }
    return hit;
}

bool IsConvertibleTile(double tileWidth, double tileHeight) {
    return tileWidth > 0 && tileHeight > 0;
}

namespace {

// A rising or falling family (the segment's own values in `family`, theta
// the rising direction of its mirror image when it falls): aimed at the
// lattice point its line nearly meets, with the shift from the neighbouring
// line. The shift search accepts a lattice point near that line; where the
// lines lie closer together than its tolerance the point can belong to a
// line further out, and the family would not repeat. Where the search from
// the truncated height finds no point, or one whose family does not repeat,
// the run counts below it are searched too.
std::optional<SegmentFamily> SolveSearched(SegmentFamily family, SearchReal theta,
                                           double tileWidth, double tileHeight,
                                           int accuracy) {
    std::optional<SlopedLine> line = AimSloped(theta, family.dash, tileWidth, tileHeight, accuracy);
    if (!line)
        return std::nullopt;
    const bool falling = family.segmentCase == SegmentCase::Falling;
    for (RepeatStart start : {RepeatStart::AtHeight, RepeatStart::BelowBase}) {
        if (!FindShift(*line, tileWidth, tileHeight, accuracy, start))
            continue;
        family.angle = falling ? -line->angle : line->angle;
        family.shift = line->shift;
        family.offset = falling ? -line->offset : line->offset;
        family.gap = line->gap;
        if (IsFiniteFamily(family) && RepeatsInEveryTile(family, tileWidth, tileHeight))
            return family;
    }
    return std::nullopt;
}

}  // namespace

std::optional<SegmentFamily> SolveSegment(double x1, double y1, double x2, double y2,
                                          double tileWidth, double tileHeight,
                                          int accuracy) {
    if (!IsConvertibleTile(tileWidth, tileHeight))
        return std::nullopt;
    if (IsExactAccuracy(accuracy)) {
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

    if (x1 == x2 && y1 == y2)
        return std::nullopt;  // no direction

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

    // Only compared, so a zero's sign does not matter.
    const SearchReal tenths = NearestWhole(angle * 10);
    const SearchReal hundredths = NearestWhole(theta * 100);
    if (tenths == NearestWhole(diagonal * 10) || tenths == NearestWhole(diagonal * -10)) {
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
        return SolveSearched(family, theta, tileWidth, tileHeight, accuracy);
    } else if (theta < 0) {
        // Solved as the mirror image about the x axis, then mirrored back.
        family.segmentCase = SegmentCase::Falling;
        return SolveSearched(family, -theta, tileWidth, tileHeight, accuracy);
    } else {
        return std::nullopt;  // a direction that is not a number
    }

    if (!IsFiniteFamily(family))
        return std::nullopt;
    return family;
}

std::string FormatFamily(const SegmentFamily& family) {
    const SearchReal values[] = {family.angle,  family.x,    family.y,  family.shift,
                                 family.offset, family.dash, family.gap};
    return FigureFamilyLine(values);
}

std::optional<std::string> ConvertSegment(const FigureRow& row, double tileWidth,
                                          double tileHeight, int accuracy) {
    if (IsExactAccuracy(accuracy)) {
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

bool HasNoLength(const FigureRow& row) {
    return ParseNumber(row[0]).value == ParseNumber(row[2]).value &&
           ParseNumber(row[1]).value == ParseNumber(row[3]).value;
}

}  // namespace quiltmark
