/*
 * Tests GenerateBrickPattern, which turns a bond index, a name, four stone texts and an angle text
 * into the lines of a hatch pattern file: four header lines, one line per family and a closing
 * ";". Whole files for each bond at the start measures are compared with fixtures read from the
 * test data directory. The wild bond is checked instead through selected lines and through
 * geometric rules on its 85 stones, which write four edge families each. The tests then cover the
 * rules all bonds share: how angle and stone texts are read, the description on the third line,
 * unknown bond indices, family counts per bond, CRLF file bytes and bond lookup by name.
 */
#include "core/bricks/brick_generator.h"

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/pat_layout.h"

namespace quiltmark {
namespace {

// Reads a fixture from QUILTMARK_TEST_DATA/bricks. Binary mode does no newline translation, so a
// "\r" in the file would stay on the line. A missing file only fails the expectation and returns
// an empty vector, which callers reject before they compare.
std::vector<std::string> ReadFixtureLines(const std::string& name) {
    const std::string path = std::string(QUILTMARK_TEST_DATA) + "/bricks/" + name;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing fixture " << path;
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// Joins the lines with "\n" so that a mismatch prints as one text diff.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Default-constructed; the {} stones in the description cases give the same texts.
const StoneTexts kStart;  // 210, 220, 50, 62.5

// ---------------------------------------------------------------------------
// Whole files: every bond with the start values, compared line by line.

struct ExampleCase {
    // Also picks the name from kBondNames, so the third line carries that bond's own name.
    int bond;
    const char* angle;
    const char* fixture;
};

void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.fixture << ", angle " << c.angle; }

class BrickExampleTest : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(BrickExampleTest, WritesTheWholeFileExactly) {
    const ExampleCase& c = GetParam();
    const std::vector<std::string> expected = ReadFixtureLines(c.fixture);
    // Stops here if the fixture could not be read.
    ASSERT_FALSE(expected.empty());
    const BrickResult result =
        GenerateBrickPattern(c.bond, kBondNames[static_cast<std::size_t>(c.bond)], kStart, c.angle);
    ASSERT_FALSE(result.error.has_value());
    // Whole text first, for a readable diff; then line by line for the number.
    EXPECT_EQ(Joined(result.lines), Joined(expected));
    // Checked before the loop so that the indexing below stays in range.
    ASSERT_EQ(result.lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(result.lines[i], expected[i]) << "line " << i + 1 << " of " << c.fixture;
}

INSTANTIATE_TEST_SUITE_P(
    Bonds, BrickExampleTest,
    ::testing::Values(ExampleCase{0, "0", "halfstone_pattern.txt"},
                      ExampleCase{1, "0", "tile_pattern.txt"},
                      ExampleCase{1, "30", "tile_pattern_a30.txt"},
                      ExampleCase{2, "0", "cross_pattern.txt"},
                      ExampleCase{3, "0", "englisch_pattern.txt"},
                      ExampleCase{4, "0", "chain_pattern.txt"},
                      ExampleCase{5, "0", "heads_pattern.txt"},
                      ExampleCase{6, "0", "three_kwartstone_pattern.txt"},
                      ExampleCase{7, "0", "standing_pattern.txt"},
                      ExampleCase{8, "0", "flemish_pattern.txt"}),
    [](const ::testing::TestParamInfo<ExampleCase>& row) {
        // Names each instance after its fixture without the extension: "tile_pattern_a30.txt"
        // gives "tile_pattern_a30", which keeps the two tile cases apart.
        std::string name = row.param.fixture;
        name = name.substr(0, name.find('.'));
        return name;
    });

// ---------------------------------------------------------------------------
// The wild bond: selected lines of the bond (line 1 is the fifth line of the
// file, after the four header lines).

struct NumberedLine {
    // Counted from 1. ExpectWildLines reads it as a line of the bond (index line + 3), while
    // EdgeCase reads it as a line of the file (index line - 1).
    int line;
    const char* text;
};

// The 345 lines are the four header lines, the 340 families and the closing ";". Only the first 50
// characters of the description are compared.
void ExpectWildLines(const BrickResult& result, const std::vector<NumberedLine>& expected) {
    ASSERT_FALSE(result.error.has_value());
    ASSERT_EQ(result.lines.size(), 345u);
    EXPECT_EQ(result.lines[0], ";%UNITS=MM");
    EXPECT_EQ(result.lines[2].substr(0, 50), "*Wild pattern, Wild pattern 210 x 50 joints 10 and");
    EXPECT_EQ(result.lines[3], ";%TYPE=MODEL");
    EXPECT_EQ(result.lines.back(), ";");
    for (const NumberedLine& e : expected)
        EXPECT_EQ(result.lines[static_cast<std::size_t>(e.line) + 3], e.text) << "line " << e.line;
}

TEST(WildBond, StartValuesGiveTheListedLines) {
    ExpectWildLines(
        GenerateBrickPattern(9, "Wild pattern", kStart, "0"),
        {
            {1, "0.000, 0, 0 , 0, 500.000, 100.000, -1770.000"},
            {2, "0.000, 0.000, 50.000 , 0, 500.000, 100.000, -1770.000"},
            {3, "90.000, 0, 0, 0, 1870.000, 50.000, -450.000"},
            {4, "90.000, 100.000, 0.000, 0, 1870.000, 50.000, -450.000"},
            {5, "0.000, 110.000, 0.000 , 0, 500.000, 210.000, -1660.000"},
            {6, "0.000, 110.000, 50.000 , 0, 500.000, 210.000, -1660.000"},
            {7, "90.000, 110.000, 0.000, 0, 1870.000, 50.000, -450.000"},
            {8, "90.000, 320.000, 0.000, 0, 1870.000, 50.000, -450.000"},
            {45, "0.000, 51.667, 62.500, 0, 500.000, 155.000, -1715.000"},
            {46, "0.000, 51.667, 112.500, 0, 500.000, 155.000, -1715.000"},
            {47, "90.000, 51.667, 62.500, 0, 1870.000, 50.000, -450.000"},
            {48, "90.000, 206.667, 62.500, 0, 1870.000, 50.000, -450.000"},
            {89, "0.000, 165.000, 125.000, 0, 500.000, 155.000, -1715.000"},
            {90, "0.000, 165.000, 175.000, 0, 500.000, 155.000, -1715.000"},
            {91, "90.000, 165.000, 125.000, 0, 1870.000, 50.000, -450.000"},
            {92, "90.000, 320.000, 125.000, 0, 1870.000, 50.000, -450.000"},
            {337, "0.000, 1925.000, 437.500, 0, 500.000, 100.000, -1770.000"},
            {338, "0.000, 1925.000, 487.500, 0, 500.000, 100.000, -1770.000"},
            {339, "90.000, 1925.000, 437.500, 0, 1870.000, 50.000, -450.000"},
            {340, "90.000, 2025.000, 437.500, 0, 1870.000, 50.000, -450.000"},
        });
}

TEST(WildBond, RotatedBy30Degrees) {
    ExpectWildLines(GenerateBrickPattern(9, "Wild pattern", kStart, "30"),
                    {
                        {1, "30.000, 0, 0 , 0, 500.000, 100.000, -1770.000"},
                        {2, "30.000, -25.000, 43.301 , 0, 500.000, 100.000, -1770.000"},
                        {3, "120.000, 0, 0, 0, 1870.000, 50.000, -450.000"},
                        {4, "120.000, 86.603, 50.000, 0, 1870.000, 50.000, -450.000"},
                        {5, "30.000, 95.263, 55.000 , 0, 500.000, 210.000, -1660.000"},
                        {8, "120.000, 277.128, 160.000, 0, 1870.000, 50.000, -450.000"},
                    });
}

// Splits a family line on commas and trims blanks from each field, so the spaced " , " and plain
// ", " separators give the same fields; a field of blanks only becomes empty.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ',')) {
        const std::size_t first = field.find_first_not_of(' ');
        const std::size_t last = field.find_last_not_of(' ');
        fields.push_back(first == std::string::npos ? "" : field.substr(first, last - first + 1));
    }
    return fields;
}

// The lower left corner of every stone, course by course, for the start
// values: the bottom edge of stone s is line 4s - 3 of the bond.
TEST(WildBond, EveryStoneStartsWhereTheLayoutPutsIt) {
    const std::vector<std::vector<const char*>> stoneX = {
        {"0.000", "110.000", "330.000", "495.000", "660.000", "770.000", "990.000", "1210.000",
         "1375.000", "1485.000", "1705.000"},
        {"51.667", "216.667", "436.667", "546.667", "711.667", "876.667", "1096.667", "1316.667",
         "1536.667", "1646.667", "1756.667"},
        {"165.000", "330.000", "495.000", "605.000", "825.000", "935.000", "1155.000", "1265.000",
         "1430.000", "1595.000", "1815.000"},
        {"220.000", "385.000", "550.000", "770.000", "990.000", "1100.000", "1320.000", "1485.000",
         "1705.000", "1870.000"},
        {"110.000", "275.000", "495.000", "660.000", "880.000", "1045.000", "1210.000", "1430.000",
         "1650.000", "1760.000"},
        {"61.667", "171.667", "391.667", "556.667", "776.667", "941.667", "1161.667", "1271.667",
         "1491.667", "1711.667"},
        {"110.000", "275.000", "495.000", "605.000", "825.000", "990.000", "1100.000", "1320.000",
         "1540.000", "1650.000", "1815.000"},
        {"165.000", "385.000", "550.000", "715.000", "935.000", "1155.000", "1265.000", "1430.000",
         "1595.000", "1760.000", "1925.000"},
    };
    const char* stoneY[] = {"0.000",   "62.500",  "125.000", "187.500",
                            "250.000", "312.500", "375.000", "437.500"};

    const BrickResult result = GenerateBrickPattern(9, "Wild pattern", kStart, "0");
    ASSERT_EQ(result.lines.size(), 345u);
    std::size_t stone = 0;
    for (std::size_t course = 0; course < stoneX.size(); ++course) {
        for (const char* x : stoneX[course]) {
            ++stone;
            if (stone == 1)
                continue;  // the tile's first stone starts at the bare origin
            const std::vector<std::string> bottom = Fields(result.lines[4 * stone - 3 + 3]);
            ASSERT_EQ(bottom.size(), 7u);
            EXPECT_EQ(bottom[1], x) << "stone " << stone;
            EXPECT_EQ(bottom[2], stoneY[course]) << "stone " << stone;
        }
    }
    // Courses of 11, 11, 11, 10, 10, 10, 11 and 11 stones give 85 stones, which is 340 families.
    EXPECT_EQ(stone, 85u);
}

// Each course closes on itself: the end of its last stone plus one head joint
// lies one tile width to the right of its first stone.
TEST(WildBond, EveryCourseSpansExactlyOneTileWidth) {
    const int stonesPerCourse[] = {11, 11, 11, 10, 10, 10, 11, 11};
    for (const StoneTexts& stones :
         {kStart, StoneTexts{"240", "250", "52", "65"}, StoneTexts{"210", "210", "50", "50"}}) {
        const BrickResult result = GenerateBrickPattern(9, "Wild pattern", stones, "0");
        ASSERT_EQ(result.lines.size(), 345u);
        // The head joint J = LJ - L, which is 10 for the start values.
        const double j = std::stod(stones.lengthPlusJoint) - std::stod(stones.length);
        std::size_t first = 1;  // stone number of the course's first stone
        for (int count : stonesPerCourse) {
            const std::size_t last = first + static_cast<std::size_t>(count) - 1;
            // left edge of the first stone, right edge of the last, and the
            // tile width from the offset of the vertical families
            const std::vector<std::string> firstLeft = Fields(result.lines[4 * first - 1 + 3]);
            const std::vector<std::string> lastRight = Fields(result.lines[4 * last + 3]);
            const double start = std::stod(firstLeft[1]);
            const double end = std::stod(lastRight[1]);
            // Field 4 of a vertical family is its offset, which is the tile width: 1870 for the
            // start values.
            const double width = std::stod(lastRight[4]);
            // For course 7 at the start values, the first stone sits at 165 and stone 85 ends at
            // 2025, so 2025 + 10 = 165 + 1870. The tolerance covers the three-decimal rounding of
            // both ends.
            EXPECT_NEAR(end + j, start + width, 0.0015)
                << "course starting with stone " << first << ", L " << stones.length;
            first = last + 1;
        }
        // All 85 stones are used, so the next stone number would be 86.
        EXPECT_EQ(first, 86u);
    }
}

TEST(WildBond, SeparatorsOfTheFirstCourses) {
    const BrickResult result = GenerateBrickPattern(9, "Wild pattern", kStart, "0");
    ASSERT_EQ(result.lines.size(), 345u);
    std::vector<int> originSpaced, originPlain, placedSpaced;
    // Skips the four header lines and the closing ";", and number is the bond line.
    for (std::size_t i = 4; i + 1 < result.lines.size(); ++i) {
        const std::string& line = result.lines[i];
        const int number = static_cast<int>(i) - 3;
        if (line.find(", 0, 0 , 0, ") != std::string::npos)
            originSpaced.push_back(number);
        if (line.find(", 0, 0, 0, ") != std::string::npos)
            originPlain.push_back(number);
        // the spaced placed separator; line 1's ", 0, 0 , 0, " holds the same
        // characters but is the origin form
        if (line.find(" , 0, ") != std::string::npos && number != 1)
            placedSpaced.push_back(number);
        if (number != 1 && number != 3) {
            // every other origin is a written corner with three decimals
            const std::vector<std::string> fields = Fields(line);
            ASSERT_EQ(fields.size(), 7u) << line;
            EXPECT_NE(fields[1].find('.'), std::string::npos) << line;
            EXPECT_NE(fields[2].find('.'), std::string::npos) << line;
            EXPECT_EQ(fields[3], "0") << line;
        }
    }
    EXPECT_EQ(originSpaced, std::vector<int>{1});
    EXPECT_EQ(originPlain, std::vector<int>{3});
    // the bottom and top edges of course 0 (stones 1 to 11), line 1 excepted
    std::vector<int> expectedSpaced;
    for (int stone = 1; stone <= 11; ++stone) {
        if (stone > 1)
            expectedSpaced.push_back(4 * stone - 3);
        expectedSpaced.push_back(4 * stone - 2);
    }
    EXPECT_EQ(placedSpaced, expectedSpaced);
    EXPECT_EQ(placedSpaced.size(), 21u);
}

// With L = LJ and H = HJ, K = 210 / 2 = 105. The horizontal dash 105 and gap -1680 give the tile
// width 1785, and the vertical 50 + 350 give the tile height 400 = 8 x 50.
TEST(WildBond, ZeroJoints) {
    const BrickResult result =
        GenerateBrickPattern(9, "Wild pattern", StoneTexts{"210", "210", "50", "50"}, "0");
    ASSERT_EQ(result.lines.size(), 345u);
    EXPECT_EQ(result.lines[4], "0.000, 0, 0 , 0, 400.000, 105.000, -1680.000");
    EXPECT_EQ(result.lines[6], "90.000, 0, 0, 0, 1785.000, 50.000, -350.000");
    // the right edge of stone 1 and the left edge of stone 2 are the same
    // line, and both are written
    EXPECT_EQ(result.lines[7], "90.000, 105.000, 0.000, 0, 1785.000, 50.000, -350.000");
    EXPECT_EQ(result.lines[10], "90.000, 105.000, 0.000, 0, 1785.000, 50.000, -350.000");
}

TEST(WildBond, AlwaysWrites340Families) {
    // Angles above 360 or below zero, zero-sized stones, and a head joint wider than the stone
    // still give all 340 families.
    for (const char* angle : {"0", "300", "-45", "720"}) {
        for (const StoneTexts& stones :
             {kStart, StoneTexts{"0", "0", "0", "0"}, StoneTexts{"100", "300", "60", "61"}}) {
            const BrickResult result = GenerateBrickPattern(9, "Wild pattern", stones, angle);
            EXPECT_EQ(result.lines.size(), 345u) << "angle " << angle << ", L " << stones.length;
        }
    }
}

TEST(WildBond, AnglesAreNotBroughtIntoRange) {
    // The angle 300 is written as 300.000 for horizontal edges and 390.000 for vertical ones,
    // without reducing by 360.
    const BrickResult result = GenerateBrickPattern(9, "Wild pattern", kStart, "300");
    ASSERT_EQ(result.lines.size(), 345u);
    for (std::size_t stone = 1; stone <= 85; ++stone) {
        for (std::size_t edge = 0; edge < 4; ++edge) {
            // The index 4(s - 1) + edge + 4 walks the bottom, top, left and right edges of stone
            // s.
            const std::string& line = result.lines[4 * stone - 4 + edge + 4];
            EXPECT_EQ(line.substr(0, 9), edge < 2 ? "300.000, " : "390.000, ") << line;
        }
    }
}

// ---------------------------------------------------------------------------
// Inputs and rules shared by every bond.

struct EdgeCase {
    const char* what;
    int bond;
    StoneTexts stones;
    const char* angle;
    std::vector<NumberedLine> lines;  // line numbers of the file, from 1
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.what; }

class BrickEdgeCaseTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(BrickEdgeCaseTest, WritesTheseLines) {
    const EdgeCase& c = GetParam();
    // Every case uses the name "x"; only the listed lines are compared.
    const BrickResult result = GenerateBrickPattern(c.bond, "x", c.stones, c.angle);
    ASSERT_FALSE(result.error.has_value());
    for (const NumberedLine& e : c.lines) {
        // Guards the index e.line - 1 used below.
        ASSERT_LE(static_cast<std::size_t>(e.line), result.lines.size());
        EXPECT_EQ(result.lines[static_cast<std::size_t>(e.line) - 1], e.text)
            << "line " << e.line;
    }
}

// For bond 0 the horizontal families repeat every 2 x HJ, 125 here, and have a gap of -(LJ - L),
// for example -9.5 for a length of 210.5 against 220. Every second course is offset by LJ / 2: 110
// for the start values, 105 with no joint, and 20 when LJ is 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrickEdgeCaseTest,
    ::testing::Values(
        // A full turn still rotates: (210, 0) comes back with a tiny negative y.
        EdgeCase{"FullTurnRotatesTile", 1, kStart, "360",
                 {{5, "360.000, 0, 0, 0, 62.500, 210.000, -10.000"},
                  {6, "360.000, 0.000, 50.000, 0, 62.500, 210.000, -10.000"},
                  {7, "450.000, 0, 0, 0, 220.000, 50.000, -12.500"},
                  {8, "450.000, 210.000, -0.000, 0, 220.000, 50.000, -12.500"}}},
        EdgeCase{"FullTurnRotatesHalfstone", 0, kStart, "360",
                 {{9, "450.000, 0, 0, 0, 220.000, 50.000, -75.000"},
                  {10, "450.000, 210.000, -0.000, 0, 220.000, 50.000, -75.000"}}},
        // No head joint: the horizontal gaps are a negative zero.
        EdgeCase{"NoHeadJoint", 0, StoneTexts{"210", "210", "50", "62.5"}, "0",
                 {{5, "0.000, 0, 0, 0, 125.000, 210.000, -0.000"},
                  {6, "0.000, 0.000, 50.000, 0, 125.000, 210.000, -0.000"},
                  {7, "0.000, 105.000, 62.500, 0, 125.000, 210.000, -0.000"},
                  {8, "0.000, 105.000, 112.500, 0, 125.000, 210.000, -0.000"},
                  {12, "90.000, 315.000, 62.500, 0, 210.000, 50.000, -75.000"}}},
        // A pasted comma is a decimal point.
        EdgeCase{"CommaInStoneText", 0, StoneTexts{"210,5", "220", "50", "62,5"}, "0",
                 {{5, "0.000, 0, 0, 0, 125.000, 210.500, -9.500"},
                  {7, "0.000, 110.000, 62.500, 0, 125.000, 210.500, -9.500"}}},
        // Rounded before rotation: (0, 0.0005) is taken as (0, 0.001).
        EdgeCase{"RoundedOriginBeforeRotation", 1, StoneTexts{"210", "220", "0.0005", "62.5"},
                 "60", {{6, "60.000, -0.001, 0.001, 0, 62.500, 210.000, -10.000"}}},
        // ... while a bond without that rule rotates the unrounded point.
        EdgeCase{"UnroundedOriginInEnglishBond", 3,
                 StoneTexts{"210", "220", "0.0005", "62.5"}, "60",
                 {{6, "60.000, -0.000, 0.000 , 0, 125.000, 100.000, -670.000"}}},
        // Inconsistent measures are used as they are, as long as no joint is
        // negative: a head joint longer than the stone makes the header
        // length K negative.
        EdgeCase{"JointLongerThanStone", 0, StoneTexts{"10", "40", "50", "60"}, "0",
                 {{7, "0.000, 20.000, 60.000, 0, 120.000, 10.000, -30.000"}}}),
    [](const ::testing::TestParamInfo<EdgeCase>& row) { return std::string(row.param.what); });

// The whole text must be a number: a trailing word, or "1e400", which overflows, also falls back
// to 0, for every bond.
TEST(BrickGenerator, AngleThatIsNotANumberCountsAsZero) {
    for (int bond = 0; bond < kBondCount; ++bond) {
        const BrickResult zero = GenerateBrickPattern(bond, "n", kStart, "0");
        for (const char* angle : {"", "abc", "30 degrees", "1e400"}) {
            const BrickResult bad = GenerateBrickPattern(bond, "n", kStart, angle);
            EXPECT_EQ(bad.lines, zero.lines) << "bond " << bond << ", angle \"" << angle << '"';
        }
    }
}

TEST(BrickGenerator, CommaAndPointReadTheSame) {
    // A comma is read as the decimal point, in the angle as well.
    const StoneTexts comma{"210,5", "220,25", "50,5", "62,75"};
    const StoneTexts point{"210.5", "220.25", "50.5", "62.75"};
    for (int bond = 0; bond < kBondCount; ++bond) {
        const BrickResult a = GenerateBrickPattern(bond, "n", comma, "12,5");
        const BrickResult b = GenerateBrickPattern(bond, "n", point, "12.5");
        EXPECT_FALSE(a.error.has_value());
        EXPECT_EQ(a.lines, b.lines) << "bond " << bond;
    }
}

TEST(BrickGenerator, StoneTextThatIsNotANumberStopsEverything) {
    for (std::size_t field = 0; field < 4; ++field) {
        // "1,234.5" mixes both separators and so is not a number.
        for (const char* bad : {"", "abc", "1,234.5", "-"}) {
            StoneTexts stones;
            std::string* texts[] = {&stones.length, &stones.lengthPlusJoint, &stones.height,
                                    &stones.heightPlusJoint};
            *texts[field] = bad;
            // The error wins even for the unknown bond 42, which would otherwise give header lines
            // only.
            for (int bond : {0, 9, 42}) {
                const BrickResult result = GenerateBrickPattern(bond, "n", stones, "0");
                ASSERT_TRUE(result.error.has_value()) << "field " << field << " \"" << bad << '"';
                EXPECT_EQ(*result.error, "Wrong value input");
                EXPECT_TRUE(result.lines.empty());
            }
        }
    }
}

TEST(BrickGenerator, NameIsWrittenAsTypedWithTheBondAsDescription) {
    // Built from the start values: the joints 10 and 12.5 are LJ - L and HJ - H.
    const std::string description = ", Halfstone pattern 210 x 50 joints 10 and 12.5";
    for (const char* name : {"", "  spaced  ", "Halfstone pattern", "Tile pattern"}) {
        const BrickResult result = GenerateBrickPattern(0, name, kStart, "0");
        // Bond 0 writes 8 families, so the file has 13 lines.
        ASSERT_EQ(result.lines.size(), 13u);
        // Blanks in the name are kept, and a name equal to a bond's own name still gets the
        // description.
        EXPECT_EQ(result.lines[2], std::string("*") + name + description);
    }
    // A name with a comma carries its own description.
    EXPECT_EQ(GenerateBrickPattern(0, "a, b; c", kStart, "0").lines[2], "*a, b; c");
}

TEST(BrickGenerator, TheDescriptionNamesTheBondItsMeasuresAndTurn) {
    struct Case {
        int bond;
        StoneTexts stones;
        const char* angle;
        std::string line;
    };
    // The description is the bond name, L x H, the joints J and B, and "turned" with the angle
    // when that is not 0.000. "Three kwartstone pattern 210.5 x 50 joints 10.25 and 12.5" is 57
    // characters, so adding " turned -30" would pass 60 and is cut.
    const Case cases[] = {
        {9, {}, "0", "*n, Wild pattern 210 x 50 joints 10 and 12.5"},
        // Too long with its turn: cut at a blank within 60 characters.
        {6, {"210,5", "220.75", "50", "62.5"}, "-30", "*n, Three kwartstone pattern 210.5 x 50 joints 10.25 and 12.5"},
        {7, {}, "-30.25", "*n, Standing pattern 210 x 50 joints 10 and 12.5 turned -30.25"},
        // The turn as the angles are written: 0.000.
        {1, {"1", "1", "3", "3"}, "0.0001", "*n, Tile pattern 1 x 3 joints 0 and 0"},
        {6, {"123456.125", "123466.5", "98765.25", "98777.375"}, "359.5",
         "*n, Three kwartstone pattern 123456.125 x 98765.25 joints 10.375"},
        {1, {"1e40", "1e40", "1", "2"}, "0", "*n, Tile pattern 10000000000000000300000000000000000000000 x 1"},
        {42, {}, "0", "*n, Brick pattern 210 x 50 joints 10 and 12.5"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = GenerateBrickPattern(c.bond, "n", c.stones, c.angle).lines;
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[2], c.line) << "bond " << c.bond;
        // Leaves out the four characters "*n, ".
        EXPECT_LE(lines[2].size() - 4, kMaxDescriptionLength);
        // The only comma is the one after the name.
        EXPECT_EQ(lines[2].find(',', 3), std::string::npos);
    }
}

TEST(BrickGenerator, IndexMinusOneIsTheHalfstoneBond) {
    // Index -1, what typed text that names no bond gets, generates bond 0.
    EXPECT_EQ(GenerateBrickPattern(-1, "n", kStart, "15").lines,
              GenerateBrickPattern(0, "n", kStart, "15").lines);
}

TEST(BrickGenerator, UnknownIndexGivesHeaderAndClosingLineOnly) {
    const std::vector<std::string> expected = {
        ";%UNITS=MM", ";", "*n, Brick pattern 210 x 50 joints 10 and 12.5", ";%TYPE=MODEL", ";"};
    // 10 and 11 lie just past the ten bonds; the description then names the generic Brick pattern.
    for (int bond : {10, 11, -2, 1000}) {
        const BrickResult result = GenerateBrickPattern(bond, "n", kStart, "0");
        EXPECT_FALSE(result.error.has_value());
        EXPECT_EQ(result.lines, expected) << "bond " << bond;
    }
}

TEST(BrickGenerator, FamilyCountsPerBond) {
    // Family counts for bonds 0 to 9; each file adds four header lines and the closing line.
    const std::size_t families[kBondCount] = {8, 4, 32, 32, 24, 8, 8, 8, 16, 340};
    for (int bond = 0; bond < kBondCount; ++bond) {
        const BrickResult result = GenerateBrickPattern(bond, "n", StoneTexts{"1", "2", "3", "4"}, "7");
        EXPECT_EQ(result.lines.size(), families[bond] + 5) << "bond " << bond;
    }
}

TEST(BrickGenerator, FileBytesEndEveryLineWithCrLf) {
    const BrickResult result = GenerateBrickPattern(0, "Halfstone pattern", kStart, "0");
    // Every line, the final ";" included, ends with "\r\n"; the halfstone bytes match the fixture
    // lines joined the same way.
    const std::string bytes = PatFileBytes(result.lines);
    std::string expected;
    for (const std::string& line : ReadFixtureLines("halfstone_pattern.txt"))
        expected += line + "\r\n";
    EXPECT_EQ(bytes, expected);
    EXPECT_TRUE(bytes.ends_with(";\r\n"));
}

TEST(BondIndexFromName, FindsTheEnglishNames) {
    EXPECT_EQ(BondIndexFromName("Halfstone pattern"), 0);
    EXPECT_EQ(BondIndexFromName("Englisch pattern"), 3);
    EXPECT_EQ(BondIndexFromName("Three kwartstone pattern"), 6);
    EXPECT_EQ(BondIndexFromName("Wild pattern"), 9);
    // Lookup is exact and case-sensitive, and it uses the table's spelling; only the English names
    // match.
    EXPECT_EQ(BondIndexFromName("English pattern"), -1);
    EXPECT_EQ(BondIndexFromName("wild pattern"), -1);
    EXPECT_EQ(BondIndexFromName("Halfsteensverband"), -1);
    EXPECT_EQ(BondIndexFromName(""), -1);
}

}  // namespace
}  // namespace quiltmark
