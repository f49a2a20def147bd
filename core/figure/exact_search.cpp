#include "core/figure/exact_search.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "core/figure/tile_size.h"
#include "core/numbers.h"

namespace quiltmark {
namespace {

constexpr SearchReal kPi = 3.141592653589793238462643383279502884L;

// Significant digits an ExactDecimal holds (10^36 < 2^127).
constexpr std::size_t kMaxSignificantDigits = 36;

// Whole numbers of the common scale stay below this, so that a run or rise
// times a tile side (below 2^31), and the sum of two such products, still
// fit in ExactInteger.
constexpr ExactInteger kLargestScaled = static_cast<ExactInteger>(1000000000000000000LL) * 1000000000LL;

// A run or rise times a tile side in thousandths (below 2^42) stays below
// this, and so does the sum of two such products.
constexpr ExactInteger kLargestProduct = static_cast<ExactInteger>(1) << 125;

ExactInteger Abs(ExactInteger v) { return v < 0 ? -v : v; }

SearchReal ToReal(ExactInteger v) { return static_cast<SearchReal>(v); }

// v x 10^n without overflow past kLargestScaled; false when it would.
bool ScaleUp(ExactInteger& v, std::int64_t n) {
    for (; n > 0; --n) {
        if (Abs(v) > kLargestScaled / 10)
            return false;
        v *= 10;
    }
    return Abs(v) <= kLargestScaled;
}

// The decimal of a significant-digit string and the exponent of its last digit.
std::optional<ExactDecimal> FromDigits(bool negative, std::string digits, std::int64_t exponent) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return ExactDecimal{};
    digits.erase(0, first);
    while (digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    if (digits.size() > kMaxSignificantDigits)
        return std::nullopt;
    ExactDecimal d{negative, 0, exponent};
    for (char c : digits)
        d.digits = d.digits * 10 + (c - '0');
    return d;
}

// The double as its shortest decimal (the digits that read back as it).
ExactDecimal ShortestDecimal(double value) {
    std::array<char, 64> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value,
                                       std::chars_format::scientific);
    const std::string s(text.data(), written.ptr);
    // d[.ddd]e±xx
    const std::size_t e = s.find('e');
    std::string digits;
    std::size_t i = 0;
    const bool negative = s[0] == '-';
    if (negative)
        ++i;
    std::int64_t fraction = 0;
    bool afterPoint = false;
    for (; i < e; ++i) {
        if (s[i] == '.') {
            afterPoint = true;
            continue;
        }
        digits += s[i];
        if (afterPoint)
            ++fraction;
    }
    const std::int64_t exponent = std::stoll(s.substr(e + 1)) - fraction;
    return FromDigits(negative, digits, exponent).value_or(ExactDecimal{});
}

// Extended Euclid: s, t with s a + t b = gcd(a, b), for a, b >= 0.
std::pair<std::int64_t, std::int64_t> Bezout(std::int64_t a, std::int64_t b) {
    std::int64_t oldR = a, r = b, oldS = 1, s = 0, oldT = 0, t = 1;
    while (r != 0) {
        const std::int64_t q = oldR / r;
        std::tie(oldR, r) = std::make_pair(r, oldR - q * r);
        std::tie(oldS, s) = std::make_pair(s, oldS - q * s);
        std::tie(oldT, t) = std::make_pair(t, oldT - q * t);
    }
    return {oldS, oldT};
}

SearchReal DirectionAngle(std::int64_t k, std::int64_t i, double w, double h) {
    return std::atan2(static_cast<SearchReal>(i) * h, static_cast<SearchReal>(k) * w);
}

// Of the two directions within the limit that enclose the segment's, given
// as p / q = i / (i + k) (the Farey neighbours of its own i / (i + k)), the
// one whose angle lies closer to the segment's. On a tie the shorter repeat.
LatticeDirection Closer(std::int64_t p1, std::int64_t q1, std::int64_t p2, std::int64_t q2,
                        SearchReal run, SearchReal rise, double w, double h) {
    const SearchReal own = std::atan2(rise, run);
    const LatticeDirection a{q1 - p1, p1, false}, b{q2 - p2, p2, false};
    const SearchReal missA = std::fabs(DirectionAngle(a.runCount, a.riseCount, w, h) - own);
    const SearchReal missB = std::fabs(DirectionAngle(b.runCount, b.riseCount, w, h) - own);
    if (missA != missB)
        return missA < missB ? a : b;
    return q1 <= q2 ? a : b;
}

// The same search on a ratio held in floating point, for coordinates too far
// apart in size for the whole-number scale. Directions found this way are
// never taken as exact.
LatticeDirection NearestLatticeDirectionReal(SearchReal run, SearchReal rise, double w,
                                             double h, std::int64_t limit) {
    const SearchReal up = rise * w, across = run * h;
    if (!(up > 0))
        return {1, 0, false};
    if (!(across > 0))
        return {0, 1, false};
    SearchReal x = up / (up + across);
    std::int64_t p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    for (int step = 0; step < 100; ++step) {
        const SearchReal whole = std::floor(x);
        if (whole > static_cast<SearchReal>(limit))
            break;
        const auto a = static_cast<std::int64_t>(whole);
        const std::int64_t q2 = q0 + a * q1;
        if (q2 > limit)
            break;
        std::tie(p0, q0, p1, q1) = std::make_tuple(p1, q1, p0 + a * p1, q2);
        const SearchReal rest = x - whole;
        if (!(rest > 0))
            return Closer(p1, q1, p1, q1, run, rise, w, h);
        x = 1 / rest;
    }
    const std::int64_t n = (limit - q0) / q1;
    return Closer(p0 + n * p1, q0 + n * q1, p1, q1, run, rise, w, h);
}

// 10^n as the search's real, for the tile's decimals.
SearchReal PowerOfTen(int n) {
    SearchReal p = 1;
    for (; n > 0; --n)
        p *= 10;
    return p;
}

bool IsFinite(const SegmentFamily& f) {
    for (SearchReal v : {f.angle, f.x, f.y, f.shift, f.offset, f.dash, f.gap})
        if (!std::isfinite(static_cast<double>(v)))
            return false;
    return true;
}

}  // namespace

std::optional<ExactDecimal> ReadExactDecimal(std::string_view text) {
    const ParsedNumber parsed = ParseNumber(text);
    if (!parsed.ok)
        return std::nullopt;
    const std::optional<TypedNumber> number = ScanTypedNumber(text);
    const bool negative = number->negative;
    const std::string digits = number->integerDigits + number->fractionDigits;
    // Past a million the value is 0 or beyond any double; the cap keeps the
    // sum finite.
    std::int64_t written = 0;
    for (char c : number->exponentDigits)
        written = std::min<std::int64_t>(written * 10 + (c - '0'), 1000000);
    const std::int64_t exponent = (number->exponentNegative ? -written : written) -
                                  static_cast<std::int64_t>(number->fractionDigits.size());
    if (auto exact = FromDigits(negative, digits, exponent))
        return exact;
    return ShortestDecimal(parsed.value);
}

LatticeDirection NearestLatticeDirection(ExactInteger run, ExactInteger rise, double tileWidth,
                                         double tileHeight, std::int64_t lineLimit) {
    if (run < 0 || rise < 0 || (run == 0 && rise == 0) || tileWidth <= 0 || tileHeight <= 0 ||
        lineLimit < 1)
        return {};
    // The ratio is the same in the tile's smallest unit: a tile of decimals
    // is taken in whole thousandths (or hundredths, tenths).
    const WholeTile whole = TileInWholeUnits(tileWidth, tileHeight);
    const ExactInteger w = whole.width, h = whole.height;
    if (w <= 0 || h <= 0)
        return {};
    const ExactInteger largest = kLargestProduct / std::max(w, h);
    if (run > kLargestScaled || rise > kLargestScaled || run > largest || rise > largest)
        return NearestLatticeDirectionReal(ToReal(run), ToReal(rise), tileWidth, tileHeight, lineLimit);
    // i / k = rise W / (run H); in the form i / (i + k) the limit k + i <= N
    // is a bound on the denominator, and the convergents of the continued
    // fraction, with the last semiconvergent, are the closest fractions.
    ExactInteger n = rise * w, d = rise * w + run * h;
    std::int64_t p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    while (true) {
        const ExactInteger quotient = n / d;
        if (quotient > lineLimit)
            break;
        const std::int64_t a = static_cast<std::int64_t>(quotient);
        const std::int64_t q2 = q0 + a * q1;
        if (q2 > lineLimit)
            break;
        std::tie(p0, q0, p1, q1) = std::make_tuple(p1, q1, p0 + a * p1, q2);
        std::tie(n, d) = std::make_pair(d, n - quotient * d);
        if (d == 0)
            return {q1 - p1, p1, true};
    }
    const std::int64_t m = (lineLimit - q0) / q1;
    return Closer(p0 + m * p1, q0 + m * q1, p1, q1, ToReal(run), ToReal(rise), tileWidth, tileHeight);
}

SearchReal RepeatDistance(std::int64_t k, std::int64_t i, double tileWidth,
                          double tileHeight) {
    const WholeTile whole = TileInWholeUnits(tileWidth, tileHeight);
    const ExactInteger w = whole.width, h = whole.height;
    return std::sqrt(ToReal(k * k * w * w + i * i * h * h)) / PowerOfTen(whole.decimals);
}

SegmentFamily LatticeFamily(LatticeDirection direction, double x, double y, SearchReal dash,
                            double tileWidth, double tileHeight) {
    const std::int64_t k = direction.runCount, i = direction.riseCount;
    // In the tile's smallest unit, so that the shift is exact up to its division.
    const WholeTile whole = TileInWholeUnits(tileWidth, tileHeight);
    const ExactInteger w = whole.width, h = whole.height;
    const ExactInteger repeatSquared = k * k * w * w + i * i * h * h;
    const SearchReal repeat = RepeatDistance(k, i, tileWidth, tileHeight);

    // The lattice point (-a W, -b H), a i - b k = 1, lies on the next line to
    // the left; its distance along the lines, taken modulo the repeat, is the
    // shift: -(a k W^2 + b i H^2) / D, a whole number over D.
    const auto [s, t] = Bezout(i, k);  // s i + t k = 1
    const ExactInteger a = s, b = -t;
    ExactInteger along = -(a * k * w * w + b * i * h * h) % repeatSquared;
    if (along < 0)
        along += repeatSquared;

    SegmentFamily f;
    f.segmentCase = SegmentCase::Rising;
    if (i == 0)
        f.segmentCase = SegmentCase::Horizontal;
    else if (k == 0)
        f.segmentCase = SegmentCase::Vertical;
    f.angle = i == 0 ? 0 : k == 0 ? 90 : DirectionAngle(k, i, tileWidth, tileHeight) * 180 / kPi;
    f.x = x;
    f.y = y;
    f.shift = ToReal(along) / PowerOfTen(2 * whole.decimals) / repeat;
    f.offset = static_cast<SearchReal>(tileWidth) * tileHeight / repeat;
    f.dash = dash;
    f.gap = dash - repeat;
    return f;
}

ExactConversion ConvertSegmentExact(const FigureRow& row, double tileWidth,
                                    double tileHeight) {
    ExactConversion result;
    if (!IsConvertibleTile(tileWidth, tileHeight))
        return result;
    if (!IsCompleteRow(row)) {
        result.outcome = ExactConversion::Outcome::EmptyCell;
        return result;
    }

    // A cell that is not a number counts as 0, as everywhere in the grid.
    std::array<ExactDecimal, 4> exact;
    std::array<double, 4> value;
    for (std::size_t c = 0; c < 4; ++c) {
        exact[c] = ReadExactDecimal(row[c]).value_or(ExactDecimal{});
        value[c] = ParseNumber(row[c]).value;
    }

    // All four on one scale: whole multiples of 10^lowest.
    std::int64_t lowest = 0;
    bool any = false;
    for (const ExactDecimal& d : exact) {
        if (d.digits == 0)
            continue;
        lowest = any ? std::min(lowest, d.exponent) : d.exponent;
        any = true;
    }
    std::array<ExactInteger, 4> scaled{};
    bool onScale = true;
    for (std::size_t c = 0; c < 4 && onScale; ++c) {
        scaled[c] = exact[c].negative ? -exact[c].digits : exact[c].digits;
        onScale = exact[c].digits == 0 || ScaleUp(scaled[c], exact[c].exponent - lowest);
    }

    // The left end first; a vertical segment keeps its order.
    bool exchange = onScale ? scaled[0] > scaled[2] : value[0] > value[2];
    if (exchange) {
        std::swap(scaled[0], scaled[2]);
        std::swap(scaled[1], scaled[3]);
        std::swap(value[0], value[2]);
        std::swap(value[1], value[3]);
    }
    SearchReal dx, dy;
    ExactInteger run = 0, rise = 0;
    bool falling;
    if (onScale) {
        run = scaled[2] - scaled[0];
        const ExactInteger up = scaled[3] - scaled[1];
        rise = Abs(up);
        falling = up < 0;
        if (run == 0 && rise == 0) {
            result.outcome = ExactConversion::Outcome::NoLength;
            return result;
        }
        const SearchReal unit = std::pow(static_cast<SearchReal>(10), static_cast<SearchReal>(lowest));
        dx = ToReal(run) * unit;
        dy = ToReal(up) * unit;
    } else {
        dx = static_cast<SearchReal>(value[2]) - value[0];
        dy = static_cast<SearchReal>(value[3]) - value[1];
        falling = dy < 0;
    }
    const SearchReal length = std::sqrt(dx * dx + dy * dy);
    if (length == 0)
        result.outcome = ExactConversion::Outcome::NoLength;
    if (!std::isfinite(length) || !(length > 0))
        return result;

    result.direction =
        onScale ? NearestLatticeDirection(run, rise, tileWidth, tileHeight, kExactLineLimit)
                : NearestLatticeDirectionReal(dx, std::fabs(dy), tileWidth, tileHeight, kExactLineLimit);
    const std::int64_t k = result.direction.runCount, i = result.direction.riseCount;
    SegmentFamily f = LatticeFamily(result.direction, value[0], value[1], length, tileWidth, tileHeight);
    if (k == 1 && i == 1)
        f.segmentCase = SegmentCase::Diagonal;
    if (falling && k == 0) {
        f.angle = 270;  // straight down, as the three search levels have it
    } else if (falling && k == 1 && i == 1) {
        // The falling diagonal's closed form: the next line through (0, H),
        // H^2 / D back along the line (the rising one's shift is H^2 / D).
        f.angle = -f.angle;
        f.shift = -f.shift;
    } else if (falling && i != 0) {
        // The mirror image about the x axis of the rising family.
        f.angle = -f.angle;
        f.offset = -f.offset;
        f.segmentCase = SegmentCase::Falling;
    }
    if (result.direction.exact) {
        result.deviation = 0;
    } else {
        const SearchReal alpha = f.angle * kPi / 180;
        result.deviation = std::hypot(length * std::cos(alpha) - dx, length * std::sin(alpha) - dy);
    }
    if (!IsFinite(f) || !RepeatsInEveryTile(f, tileWidth, tileHeight, RepeatDistance(k, i, tileWidth, tileHeight)))
        return result;
    result.family = f;
    result.outcome = ExactConversion::Outcome::Family;
    return result;
}

}  // namespace quiltmark
