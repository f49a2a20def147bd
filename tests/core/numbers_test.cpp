/*
 * Checks the number helpers. ParseNumber reads typed text with a point or a comma as the decimal
 * mark, and FormatNumber writes fixed-point text. The other helpers tested are the separator swap,
 * half-up rounding to a 64-bit integer, SafeTan near right angles, whole-number parsing into 32
 * bits, and ScanTypedNumber, which gives the parts ParseNumber reads. Most of them run as tables,
 * and each table's PrintTo prints what tells its failing rows apart.
 */
#include "core/numbers.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

namespace quiltmark {
namespace {

// A row that fails to read still expects a value of 0, so a failed parse must leave value at zero.
struct ParseCase {
    const char* text;
    bool ok;
    double value;
};

void PrintTo(const ParseCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsAsTyped) {
    const ParseCase& c = GetParam();
    ParsedNumber parsed = ParseNumber(c.text);
    EXPECT_EQ(parsed.ok, c.ok) << '"' << c.text << '"';
    // The value is compared exactly, so "1E-2" must give the same double as the literal 0.01.
    EXPECT_EQ(parsed.value, c.value) << '"' << c.text << '"';
}

// Spaces around the text are allowed, and trailing tab, CR and LF are too, but a leading tab is
// not. A lone "." reads as 0, while a lone sign fails. Using a comma and a point together fails. A
// result beyond double range fails, but one that underflows reads as 0. Hex, inf and nan are
// refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseNumberTest,
    ::testing::Values(ParseCase{"62.5", true, 62.5}, ParseCase{"62,5", true, 62.5},
                      ParseCase{" 210 ", true, 210}, ParseCase{"1,234.5", false, 0},
                      ParseCase{"", false, 0}, ParseCase{"   ", false, 0}, ParseCase{"-", false, 0},
                      ParseCase{"+", false, 0}, ParseCase{".", true, 0}, ParseCase{".5", true, 0.5},
                      ParseCase{"5.", true, 5}, ParseCase{"-.25", true, -0.25},
                      ParseCase{"1e3", true, 1000}, ParseCase{"1E-2", true, 0.01},
                      ParseCase{"2.5e+1", true, 25}, ParseCase{"1e", false, 0},
                      ParseCase{"e5", false, 0}, ParseCase{"12abc", false, 0},
                      ParseCase{"\t5", false, 0}, ParseCase{"5\t\r\n", true, 5},
                      ParseCase{"1 2", false, 0}, ParseCase{"--1", false, 0},
                      ParseCase{"1e400", false, 0}, ParseCase{"-1e400", false, 0},
                      ParseCase{"1e-400", true, 0}, ParseCase{"0x10", false, 0},
                      ParseCase{"inf", false, 0}, ParseCase{"nan", false, 0}));

// 254 blanks and "7" fill exactly 255 characters, so the 7 is read and the "xyz" after it is never
// seen. With 255 blanks the 7 is character 256, only blanks remain, and nothing reads.
TEST(ParseNumber, IgnoresEverythingAfterTheFirst255Characters) {
    std::string text(254, ' ');
    text += "7";
    EXPECT_EQ(ParseNumber(text + "xyz").value, 7);
    EXPECT_TRUE(ParseNumber(text + "xyz").ok);
    std::string tooFar(255, ' ');
    EXPECT_FALSE(ParseNumber(tooFar + "7").ok);
}

struct FormatCase {
    double value;
    int decimals;
    const char* text;
};

// Value and decimals: several values give the same text.
void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << std::setprecision(15) << c.value << " to " << c.decimals << " decimals is " << c.text;
}

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, WritesFixedPoint) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, c.decimals), c.text) << c.value;
}

// Halves round away from zero: 0.0625 gives "0.063", -0.0625 gives "-0.063", and 2.5 with no
// decimals gives "3". A carry can add a digit, as when 999.9996 becomes "1000.000". Negative
// values that round to zero keep their minus sign. Large values such as 1e20 are written out in
// full, never with an exponent. NaN and the infinities are written in capitals.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatNumberTest,
    ::testing::Values(
        FormatCase{0.0, 3, "0.000"}, FormatCase{-0.0, 3, "-0.000"},
        FormatCase{-0.0004, 3, "-0.000"}, FormatCase{-0.0001, 3, "-0.000"},
        FormatCase{0.0005, 3, "0.001"}, FormatCase{1.0625, 3, "1.063"},
        FormatCase{0.0625, 3, "0.063"}, FormatCase{-0.0625, 3, "-0.063"},
        FormatCase{62.5, 3, "62.500"}, FormatCase{210, 3, "210.000"},
        FormatCase{0.25, 3, "0.250"}, FormatCase{1234567.891, 3, "1234567.891"},
        FormatCase{9.9996, 3, "10.000"}, FormatCase{999.9996, 3, "1000.000"},
        // The double nearest 2.0005 lies above the tie; 1.0005 and 0.1235 below
        // it but within 17 decimals of it.
        FormatCase{2.0005, 3, "2.001"}, FormatCase{1.0005, 3, "1.000"},
        FormatCase{0.1235, 3, "0.124"}, FormatCase{51.666666666666664, 3, "51.667"},
        FormatCase{1e20, 3, "100000000000000000000.000"},
        FormatCase{0.0, 10, "0.0000000000"}, FormatCase{-50, 10, "-50.0000000000"},
        FormatCase{70.71067811865476, 10, "70.7106781187"},
        FormatCase{-1e-12, 10, "-0.0000000000"}, FormatCase{0.00000000005, 10, "0.0000000001"},
        FormatCase{std::numeric_limits<double>::quiet_NaN(), 3, "NAN"},
        FormatCase{std::numeric_limits<double>::infinity(), 3, "INF"},
        FormatCase{-std::numeric_limits<double>::infinity(), 10, "-INF"},
        // Decimal counts outside 0 to 30 are brought into that range.
        FormatCase{2.5, 0, "3"}, FormatCase{-2.5, -1, "-3"}, FormatCase{0.25, -1000, "0"},
        FormatCase{0.5, 1000, "0.500000000000000000000000000000"}));

// Only the first separator that differs from the wanted one is swapped: "1.2.3" with ',' keeps its
// second point. A text already using the wanted separator, or an empty one, comes back unchanged.
TEST(NormaliseDecimalSeparator, ReplacesOnlyTheFirstForeignSeparator) {
    EXPECT_EQ(NormaliseDecimalSeparator("62.5", ','), "62,5");
    EXPECT_EQ(NormaliseDecimalSeparator("1.2.3", ','), "1,2.3");
    EXPECT_EQ(NormaliseDecimalSeparator("62,5", '.'), "62.5");
    EXPECT_EQ(NormaliseDecimalSeparator("62.5", '.'), "62.5");
    EXPECT_EQ(NormaliseDecimalSeparator("", '.'), "");
}

struct RoundCase {
    double value;
    // A 64-bit result, so values past that range can be checked against its limits.
    std::int64_t rounded;
};

// With every digit that tells the values next to a half apart.
void PrintTo(const RoundCase& c, std::ostream* out) {
    *out << std::setprecision(15) << c.value << " -> " << c.rounded;
}

class RoundHalfUpTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfUpTest, Rounds) {
    EXPECT_EQ(RoundHalfUp(GetParam().value), GetParam().rounded) << GetParam().value;
}

// A half rounds toward positive infinity, so 2.5 gives 3 but -2.5 gives -2. 2.4999999999999 rounds
// to 3 while 2.4999999999998 gives 2, so a value that close below a half counts as the half.
// Values beyond the 64-bit range clamp to INT64_MAX or INT64_MIN.
INSTANTIATE_TEST_SUITE_P(Cases, RoundHalfUpTest,
                         ::testing::Values(RoundCase{2.4, 2}, RoundCase{2.5, 3}, RoundCase{3.5, 4},
                                           RoundCase{2.65, 3}, RoundCase{2.7, 3},
                                           RoundCase{2.4999999999998, 2},
                                           RoundCase{2.4999999999999, 3},
                                           RoundCase{2.49999999999995, 3}, RoundCase{-2.5, -2},
                                           RoundCase{-3.5, -4}, RoundCase{-2.6, -3},
                                           RoundCase{0, 0}, RoundCase{1e300, INT64_MAX},
                                           RoundCase{-1e300, INT64_MIN}));

TEST(RoundHalfUp, NotANumberGivesZero) {
    EXPECT_EQ(RoundHalfUp(std::numeric_limits<double>::quiet_NaN()), 0);
}

// SafeTan gives exactly 0 at the doubles nearest π/2 and 3π/2. Just 1e-12 below π/2 its result is
// still above 1e6, so points near a right angle are not flattened to zero.
TEST(SafeTan, IsZeroAtRightAngles) {
    EXPECT_EQ(SafeTan(1.5707963267948966), 0.0);
    EXPECT_EQ(SafeTan(4.7123889803846897), 0.0);
    EXPECT_NEAR(SafeTan(std::atan(1.0)), 1.0, 1e-15);
    EXPECT_GT(std::fabs(SafeTan(1.5707963267948966 - 1e-12)), 1e6);
}

// Only decimal digits with an optional sign and surrounding spaces are read. The range is checked
// at both ends: INT32_MIN and INT32_MAX read, one past them gives nothing. Fractions, exponents, a
// leading tab and '$' prefixed hex are refused.
TEST(ParseWholeNumber, OnlyWholeDecimalNumbersInTheIntegerRange) {
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"300", 300},          {" 150 ", 150},      {"-7", -7},
        {"+12", 12},           {"0", 0},            {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},  {"99999999999999999999", std::nullopt},
        {"12.5", std::nullopt}, {"1e3", std::nullopt}, {"", std::nullopt},
        {"-", std::nullopt},   {"12a", std::nullopt}, {"1 2", std::nullopt},
        {"\t5", std::nullopt}, {"$1A", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseWholeNumber(text), expected) << '"' << text << '"';
}

// Leading spaces are dropped, and so are trailing space, tab and CR. The comma is taken as the
// decimal mark, and the exponent's minus sign goes into exponentNegative instead of its digits.
// With no integer part, integerDigits is empty.
TEST(ScanTypedNumber, GivesThePartsParseNumberReads) {
    const std::optional<TypedNumber> number = ScanTypedNumber("  -12,50E-3 \t\r");
    ASSERT_TRUE(number);
    EXPECT_TRUE(number->negative);
    EXPECT_EQ(number->integerDigits, "12");
    EXPECT_EQ(number->fractionDigits, "50");
    EXPECT_TRUE(number->exponentNegative);
    EXPECT_EQ(number->exponentDigits, "3");
    const std::optional<TypedNumber> point = ScanTypedNumber(".5");
    ASSERT_TRUE(point);
    EXPECT_EQ(point->integerDigits, "");
    EXPECT_EQ(point->fractionDigits, "5");
    EXPECT_EQ(point->exponentDigits, "");
    // "1,2,3" fails because only one decimal mark is allowed.
    for (const char* text : {"", "1,2,3", "1e", "\t1", "1x", "--1"})
        EXPECT_FALSE(ScanTypedNumber(text)) << text;
}

}  // namespace
}  // namespace quiltmark
