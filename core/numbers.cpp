#include "core/numbers.h"

#include <algorithm>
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
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(text, end, cLocale);
}

// Rounds a positional decimal digit string (integer digits, fraction digits)
// half away from zero at `decimals` fraction digits, carrying through nines.
std::string RoundDigitString(std::string integerDigits, std::string fractionDigits, int decimals) {
    const std::size_t keep = static_cast<std::size_t>(decimals);
    bool roundUp = fractionDigits.size() > keep && fractionDigits[keep] >= '5';
    fractionDigits.resize(keep, '0');
    if (roundUp) {
        std::string all = integerDigits + fractionDigits;
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0 && all[static_cast<std::size_t>(i)] == '9') {
            all[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0)
            all.insert(all.begin(), '1');
        else
            ++all[static_cast<std::size_t>(i)];
        integerDigits = all.substr(0, all.size() - keep);
        fractionDigits = all.substr(all.size() - keep);
    }
    std::size_t firstNonZero = integerDigits.find_first_not_of('0');
    integerDigits = firstNonZero == std::string::npos ? "0" : integerDigits.substr(firstNonZero);
    return keep == 0 ? integerDigits : integerDigits + "." + fractionDigits;
}

}  // namespace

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

std::string FormatNumber(double value, int decimals) {
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);

    std::string integerDigits, fractionDigits;
    // to_chars writes the same correctly rounded digits as printf's "%.17f"
    // and "%.17e", several times faster.
    if (magnitude < 10.0) {
        char buffer[64];
        const std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                                     std::chars_format::fixed, 17).ptr);
        std::size_t point = text.find('.');
        integerDigits = text.substr(0, point);
        fractionDigits = text.substr(point + 1);
    } else {
        char buffer[64];
        const std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                                     std::chars_format::scientific, 17)
                                           .ptr);  // d.ddddddddddddddddde+XX
        std::size_t exponentMark = text.find('e');
        std::string digits = text.substr(0, 1) + text.substr(2, exponentMark - 2);
        int exponent = std::atoi(text.c_str() + exponentMark + 1);
        std::size_t integerCount = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() < integerCount)
            digits.append(integerCount - digits.size(), '0');
        integerDigits = digits.substr(0, integerCount);
        fractionDigits = digits.substr(integerCount);
    }
    std::string result = RoundDigitString(integerDigits, fractionDigits, decimals);
    return negative ? "-" + result : result;
}

std::string NormaliseDecimalSeparator(std::string_view text, char localeSeparator) {
    const char other = localeSeparator == ',' ? '.' : ',';
    std::string result(text);
    std::size_t at = result.find(other);
    if (at != std::string::npos)
        result[at] = localeSeparator;
    return result;
}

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
    if (radians == kHalfPi || radians == kThreeHalfPi)
        return 0.0;
    return std::sin(radians) / std::cos(radians);
}

std::string FormatShortNumber(double value, int decimals) {
    std::string text = FormatNumber(value, decimals);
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
