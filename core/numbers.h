#pragma once

// Reading and writing the numbers of the user's fields and of pattern files.
// Every routine here works on 8-bit texts and uses "." as decimal separator,
// whatever the locale, except NormaliseDecimalSeparator, which is given the
// locale's separator by its caller.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quiltmark {

struct ParsedNumber {
    bool ok = false;
    double value = 0.0;  // 0 whenever ok is false
};

// The parts of a number as the user typed it (ParseNumber's syntax): the
// sign, the digits before and after the point, the exponent's sign and
// digits (none: no exponent). Nothing when the text is no such number.
struct TypedNumber {
    bool negative = false;
    std::string integerDigits{}, fractionDigits{};
    bool exponentNegative = false;
    std::string exponentDigits{};
};
std::optional<TypedNumber> ScanTypedNumber(std::string_view text);

// Reads a number as the user typed it: "," and "." both act as the decimal
// point, leading blanks (code 32 only) are skipped, trailing control
// characters and blanks are ignored, only the first 255 characters count.
// A value beyond the double range is a failed read.
ParsedNumber ParseNumber(std::string_view text);

// A whole decimal number as typed into the figure size dialog: blanks around
// it, an optional sign and at least one digit, nothing else ("12.5" fails),
// within the 32-bit range. Nothing when the text is no such number.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);

// Fixed-point text with exactly `decimals` decimals (3 for brick and screen
// values, 10 for the figure's line families). The value is first rounded to
// 17 decimals (below 10) or 18 significant digits (from 10), and that digit
// string is then rounded half away from zero. Negative values, negative zero
// included, keep their "-". Non-finite values give "NAN", "INF" or "-INF".
// `decimals` below 0 counts as 0, above kMaxDecimals as kMaxDecimals.
inline constexpr int kMaxDecimals = 30;
std::string FormatNumber(double value, int decimals = 3);
// FormatNumber's text added to the end of `out`.
void AppendNumber(std::string& out, double value, int decimals);

// FormatNumber without trailing zeros (and without a bare point): 12.5 for
// 12.500, 45 for 45.000; "-0" is written as "0".
std::string FormatShortNumber(double value, int decimals);

// Replaces the first occurrence of the separator that is not the locale's
// ("." when the locale uses ",", "," otherwise) by the locale's separator.
std::string NormaliseDecimalSeparator(std::string_view text, char localeSeparator);

// Rounds with a bias upwards for fractions from just below one half up to
// 0.7; negative values round to nearest with halves to even. Values beyond
// the 64-bit range are clamped to it, NaN gives 0.
std::int64_t RoundHalfUp(double value);

// The right angles as the program compares with them, in double precision.
inline constexpr double kHalfPi = 1.5707963267948966;
inline constexpr double kThreeHalfPi = 4.7123889803846897;

// Tangent that gives 0 at exactly pi/2 and 3pi/2 instead of a huge value.
double SafeTan(double radians);

}  // namespace quiltmark
