/*
 * Reads and writes numbers independently of the user's locale. Typed text is scanned into its
 * digits and rebuilt in one fixed form for strtod under the "C" locale. Output is rounded half
 * away from zero at a fixed number of decimals from exactly rounded digits.
 */
#include "core/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace quiltmark {
namespace {

constexpr std::size_t kMaxTextLength = 255;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// strtod in the "C" locale, so that a user's locale never changes what a
// file or a field means.
double StrtodC(const char* text, char** end) {
    // Created once, on the first call, and reused by every later one.
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(text, end, cLocale);
}

}  // namespace

// Surrounding spaces and one sign are allowed, then digits only. The bound is the maximum plus
// one, so "-2147483648" reads, while "2147483648" fails after the sign is applied.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (!IsDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Only the first 255 characters count. Trailing spaces and control characters are dropped, but
// only leading spaces are skipped. Either a point or a comma marks the fraction, so ".5" and "5,"
// both read. An "e" must be followed by digits.
std::optional<TypedNumber> ScanTypedNumber(std::string_view text) {
    std::string_view s = text.substr(0, kMaxTextLength);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32)
        s.remove_suffix(1);
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    TypedNumber number;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        number.negative = s[i++] == '-';
    while (i < s.size() && IsDigit(s[i]))
        number.integerDigits += s[i++];
    bool hasPoint = false;
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        hasPoint = true;
        ++i;
        while (i < s.size() && IsDigit(s[i]))
            number.fractionDigits += s[i++];
    }
    if (number.integerDigits.empty() && !hasPoint)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            number.exponentNegative = s[i++] == '-';
        while (i < s.size() && IsDigit(s[i]))
            number.exponentDigits += s[i++];
        if (number.exponentDigits.empty())
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;
    return number;
}

ParsedNumber ParseNumber(std::string_view text) {
    const std::optional<TypedNumber> number = ScanTypedNumber(text);
    if (!number)
        return {};
    // The scanned parts are rebuilt in the form strtod reads in the "C" locale: "-,5e3" becomes
    // "-0.5e3".
    std::string canonical;
    if (number->negative)
        canonical += '-';
    canonical += number->integerDigits.empty() ? "0" : number->integerDigits;
    canonical += '.';
    canonical += number->fractionDigits.empty() ? "0" : number->fractionDigits;
    if (!number->exponentDigits.empty()) {
        canonical += number->exponentNegative ? "e-" : "e";
        canonical += number->exponentDigits;
    }
    errno = 0;
    char* end = nullptr;
    double value = StrtodC(canonical.c_str(), &end);
    // Overflow is a failed read; underflow to a tiny or zero value is not.
    if (errno == ERANGE && std::isinf(value))
        return {};
    return {true, value};
}

// Example: 9.996 at 2 decimals has the digits 9996000..., and the digit after the kept ones is 6,
// so it rounds up. The nines 999 all become 0 and a 1 is put in front, giving "10.00".
void AppendNumber(std::string& out, double value, int decimals) {
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    if (std::isnan(value)) {
        out += "NAN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-INF" : "INF";
        return;
    }
    const double magnitude = std::fabs(value);

    // The digits before and after the point in one run, with a place kept in
    // front for a carry: at most 309 before it, 17 after it, and the
    // decimals' zeros. Built on the stack, as the figure writes seven of
    // these for every row it converts.
    std::array<char, 1 + 309 + 17 + kMaxDecimals + 8> all{};
    char* const digits = all.data() + 1;
    std::size_t count = 0, integerCount = 0;
    // to_chars writes the same correctly rounded digits as printf's "%.17f"
    // and "%.17e", several times faster.
    std::array<char, 64> text{};
    if (magnitude < 10.0) {
        const char* end = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                        std::chars_format::fixed, 17).ptr;  // d.ddddddddddddddddd
        for (const char* c = text.data(); c != end; ++c)
            if (*c != '.')
                digits[count++] = *c;
        integerCount = 1;
    } else {
        // Example: 12345.6 gives "1.23456...e+04", exponent 4, so five digits stand before the
        // point. For 1e20 the 18 significant digits are padded with zeros up to 21.
        const char* end = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                        std::chars_format::scientific, 17).ptr;  // d.ddddddddddddddddde+XX
        const char* mark = std::find(static_cast<const char*>(text.data()), end, 'e');
        digits[count++] = text[0];
        for (const char* c = text.data() + 2; c != mark; ++c)
            digits[count++] = *c;
        int exponent = 0;
        std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, exponent);
        integerCount = static_cast<std::size_t>(exponent) + 1;
        while (count < integerCount)
            digits[count++] = '0';
    }

    // Half away from zero at `decimals`, carrying through nines.
    const std::size_t keep = static_cast<std::size_t>(decimals);
    // The rounding digit is read before the padding with zeros, so a short run never rounds up.
    const bool roundUp = count > integerCount + keep && digits[integerCount + keep] >= '5';
    while (count < integerCount + keep)
        digits[count++] = '0';
    count = integerCount + keep;
    char* first = digits;
    if (roundUp) {
        char* d = digits + count;
        while (d != digits && *(d - 1) == '9')
            *--d = '0';
        if (d == digits) {
            *--first = '1';
            ++integerCount;
        } else {
            ++*(d - 1);
        }
    }
    // No leading zeros, but at least one digit before the point.
    std::size_t skip = 0;
    while (skip + 1 < integerCount && first[skip] == '0')
        ++skip;
    // signbit keeps the minus for -0.0 and for a negative value that rounds to zero, as in
    // "-0.00".
    if (std::signbit(value))
        out += '-';
    out.append(first + skip, integerCount - skip);
    if (keep > 0) {
        out += '.';
        out.append(first + integerCount, keep);
    }
}

std::string FormatNumber(double value, int decimals) {
    std::string text;
    AppendNumber(text, value, decimals);
    return text;
}

// Only the first of the other separator is replaced: with '.' as the locale's, "1,5" becomes
// "1.5".
std::string NormaliseDecimalSeparator(std::string_view text, char localeSeparator) {
    const char other = localeSeparator == ',' ? '.' : ',';
    std::string result(text);
    std::size_t at = result.find(other);
    if (at != std::string::npos)
        result[at] = localeSeparator;
    return result;
}

// NaN gives 0. A fraction between 0.4999999999999 and 0.7 is shifted by 0.1 first, so 2.5 becomes
// nearbyint(2.6) = 3. Results beyond the int64 range are clamped to its ends.
std::int64_t RoundHalfUp(double value) {
    if (std::isnan(value))
        return 0;
    // The thresholds are compared in extended precision: the lower one then
    // lies just below the double nearest to 0.4999999999999.
    const long double x = value;
    const long double fraction = x - std::trunc(x);
    long double rounded = (fraction > 0.4999999999999L && fraction < 0.7L)
                              ? std::nearbyint(x + 0.1L)
                              : std::nearbyint(x);
    constexpr long double kMax = 9223372036854775807.0L;
    constexpr long double kMin = -9223372036854775808.0L;
    if (rounded >= kMax)
        return std::numeric_limits<std::int64_t>::max();
    if (rounded <= kMin)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}

double SafeTan(double radians) {
    // Only these exact angles give 0, instead of the huge quotient from a cosine that is nearly
    // zero.
    if (radians == kHalfPi || radians == kThreeHalfPi)
        return 0.0;
    return std::sin(radians) / std::cos(radians);
}

std::string FormatShortNumber(double value, int decimals) {
    std::string text = FormatNumber(value, decimals);
    // Trailing zeros go only when there is a point: "2.500" becomes "2.5" and "3.000" becomes "3".
    // A "-0" left over from "-0.000" becomes "0".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    if (text == "-0")
        text = "0";
    return text;
}

}  // namespace quiltmark
