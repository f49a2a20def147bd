/*
 * Checks ScanReaderNumber. It splits a text into sign, whole digits, fraction digits and exponent
 * when the entire text is a number, and gives nothing otherwise. Each row of one table gives the
 * text, whether it is a number, and the parts expected.
 */
#include "core/pat/number_syntax.h"

#include <gtest/gtest.h>

#include <string>

namespace quiltmark {
namespace {

// Every field after number has a default, so a row that is no number needs only the text and
// false.
struct ScanCase {
    std::string text;
    bool number;
    // The parts, when it is one.
    bool negative = false;
    std::string whole{}, fraction{};
    bool hasExponent = false;
    std::string exponent{};
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ScanReaderNumberTable : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanReaderNumberTable, TakesWhatEveryReaderTakes) {
    const ScanCase& c = GetParam();
    const std::optional<NumberSyntax> number = ScanReaderNumber(c.text);
    ASSERT_EQ(number.has_value(), c.number);
    if (!number)
        return;
    EXPECT_EQ(number->negative, c.negative);
    EXPECT_EQ(number->whole, c.whole);
    EXPECT_EQ(number->fraction, c.fraction);
    EXPECT_EQ(number->hasExponent, c.hasExponent);
    EXPECT_EQ(number->exponent, c.exponent);
    // In every row that scans, the number counts as a plain decimal exactly when it has no
    // exponent.
    EXPECT_EQ(number->IsPlainDecimal(), !c.hasExponent);
}

// The leading sign sets negative and is kept out of the digits, while the exponent keeps its own
// sign in its text. A point needs a digit on at least one side, and an exponent needs digits after
// its sign. Blanks, commas, letters, hex, and a second sign or point all make the text no number.
INSTANTIATE_TEST_SUITE_P(
    Texts, ScanReaderNumberTable,
    ::testing::Values(ScanCase{"12", true, false, "12", ""}, ScanCase{"-0.50", true, true, "0", "50"},
                      ScanCase{"+3.", true, false, "3", ""}, ScanCase{".25", true, false, "", "25"},
                      ScanCase{"1E-3", true, false, "1", "", true, "-3"},
                      ScanCase{"-2.5e+10", true, true, "2", "5", true, "+10"}, ScanCase{"", false},
                      ScanCase{".", false}, ScanCase{"-", false}, ScanCase{"+-1", false}, ScanCase{"1e", false},
                      ScanCase{"1e+", false}, ScanCase{"1.2.3", false}, ScanCase{"1,5", false},
                      ScanCase{" 1", false}, ScanCase{"1 ", false}, ScanCase{"12mm", false},
                      ScanCase{"e5", false}, ScanCase{"nan", false}, ScanCase{"0x10", false}));

}  // namespace
}  // namespace quiltmark
