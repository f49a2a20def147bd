/*
 * Tests the measures and small helpers the bond tables build on. ComputeBrickMeasures derives the
 * joints and the stone parts from length, length plus joint, height, height plus joint and angle.
 * EvaluateBrickExpression reads a table's position text against those measures. RotateOrigin turns
 * a point by the measures' angle and returns it as three-decimal strings.
 */
#include "core/bricks/brick_lines.h"

#include <ostream>
#include <stdexcept>

#include <gtest/gtest.h>

namespace quiltmark {
namespace {

// Measures with every symbol distinct, so that a symbol read as another one
// shows: L 300, LJ 316, H 70, HJ 81, A 0.
const BrickMeasures kOdd = ComputeBrickMeasures(300, 316, 70, 81, 0);

// B = HJ - H = 11, J = LJ - L = 16 and K = (L - J) / 2 = 142.
TEST(BrickMeasures, DerivedFromTheInputs) {
    EXPECT_EQ(kOdd.bedJoint, 11);
    EXPECT_EQ(kOdd.headJoint, 16);
    EXPECT_EQ(kOdd.headerLength, 142);
    EXPECT_EQ(kOdd.threeQuarterLength, 221);  // (3*300 - 16) / 4
    EXPECT_DOUBLE_EQ(kOdd.threeQuarterThird, 221.0 / 3);
}

struct ExpressionCase {
    const char* text;
    double value;
};

// The expression as typed, blanks and all, so that each case is named after it.
void PrintTo(const ExpressionCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class BrickExpressionTest : public ::testing::TestWithParam<ExpressionCase> {};

TEST_P(BrickExpressionTest, Evaluates) {
    EXPECT_DOUBLE_EQ(EvaluateBrickExpression(GetParam().text, kOdd), GetParam().value)
        << GetParam().text;
}

// Accepts sums of terms, each a symbol, an integer times a symbol, T3/3 or 0: 3 x 81 + 11 = 254
// and 142 + 316 = 458. Blanks around tokens are ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrickExpressionTest,
    ::testing::Values(ExpressionCase{"0", 0}, ExpressionCase{"L", 300}, ExpressionCase{"LJ", 316},
                      ExpressionCase{"H", 70}, ExpressionCase{"HJ", 81}, ExpressionCase{"B", 11},
                      ExpressionCase{"J", 16}, ExpressionCase{"K", 142},
                      ExpressionCase{"T3", 221}, ExpressionCase{"T3/3", 221.0 / 3},
                      ExpressionCase{"3*HJ + B", 254}, ExpressionCase{"K + LJ", 458},
                      ExpressionCase{"T3/3 + K + 2*L + 4*J", 221.0 / 3 + 142 + 600 + 64},
                      ExpressionCase{"12*J", 192}, ExpressionCase{" 2 * HJ ", 162}));

TEST(BrickExpression, RejectsWhatTheTablesNeverHold) {
    // Rejects a minus, a bare number other than 0, a product without "*", any divisor but 3, more
    // than one factor per term, and two symbols side by side.
    for (const char* text : {"", "X", "L +", "+ L", "L - J", "2L", "2*", "3", "LJJ", "T3/2",
                             "2*3*L", "L J"}) {
        EXPECT_THROW(EvaluateBrickExpression(text, kOdd), std::invalid_argument) << '"' << text << '"';
    }
}

TEST(RotateOrigin, CopiesThePointOnlyWhenTheAngleIsExactlyZero) {
    const BrickMeasures flat = ComputeBrickMeasures(210, 220, 50, 62.5, 0);
    // At an angle of exactly 0 the point is only formatted to three decimals.
    EXPECT_EQ(RotateOrigin(flat, 0, 0), (std::pair<std::string, std::string>{"0.000", "0.000"}));
    EXPECT_EQ(RotateOrigin(flat, -1.25, 2.5), (std::pair<std::string, std::string>{"-1.250", "2.500"}));

    // 90 degrees turns (100, 0) to y 100 and (0, 100) to x -100; -90 turns the other way and 180
    // negates both coordinates.
    const BrickMeasures quarter = ComputeBrickMeasures(210, 220, 50, 62.5, 90);
    EXPECT_EQ(RotateOrigin(quarter, 100, 0).second, "100.000");
    EXPECT_EQ(RotateOrigin(quarter, 0, 100).first, "-100.000");
    const BrickMeasures back = ComputeBrickMeasures(210, 220, 50, 62.5, -90);
    EXPECT_EQ(RotateOrigin(back, 100, 0).second, "-100.000");
    const BrickMeasures half = ComputeBrickMeasures(210, 220, 50, 62.5, 180);
    EXPECT_EQ(RotateOrigin(half, 3, 4), (std::pair<std::string, std::string>{"-3.000", "-4.000"}));
}

}  // namespace
}  // namespace quiltmark
