#include "core/pat_layout.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/bricks/brick_generator.h"
#include "core/figure/exact_search.h"
#include "core/figure/figure_writer.h"
#include "core/freelines/free_line_file.h"

namespace quiltmark {
namespace {

// --- Every writer, laid out for AutoCAD ----------------------------------------

// Names with blanks. The long one's name line must lose the end of its
// description, yet it is short enough (under 80) to keep all of itself.
const std::string kLongName = "South wall of the old town hall seen from the market square";
const std::string kName = "South wall of the old town hall";

// A figure whose rows give long numbers at every level: a tile that is not
// square, rising and falling slopes, a row across the tile.
FigureModel LongNumbersFigure() {
    FigureModel figure = StartFigure();
    figure.tileWidth = 150;
    figure.tileHeight = 75;
    figure.units = "MM";
    figure.name = kName;
    figure.rows = {{"10", "20", "61", "37"}, {"140", "5", "3", "70"}, {"0", "75", "150", "0"},
                   {"0", "10", "150", "10"}};
    return figure;
}

struct WriterCase {
    const char* what;
    std::vector<std::string> (*write)(PatTarget target);
};

void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.what; }

std::vector<std::string> FigureAt(int accuracy, PatTarget target) {
    const FigureHatch hatch = WriteFigureHatch(LongNumbersFigure(), accuracy, target);
    EXPECT_TRUE(hatch.errors.empty()) << hatch.errors.front();
    return hatch.lines;
}

const WriterCase kWriters[] = {
    {"brick tab, halfstone",
     [](PatTarget t) { return GenerateBrickPattern(0, kLongName, {}, "0", t).lines; }},
    {"brick tab, wild bond turned",
     [](PatTarget t) { return GenerateBrickPattern(kBondCount - 1, kLongName, {}, "-112.5", t).lines; }},
    {"brick tab, every bond turned 30 degrees",
     [](PatTarget t) {
         std::vector<std::string> all;
         for (int bond = 0; bond < kBondCount; ++bond)
             for (const std::string& line : GenerateBrickPattern(bond, kLongName, {}, "30", t).lines)
                 all.push_back(line);
         return all;
     }},
    {"free lines tab",
     [](PatTarget t) {
         return FreeLinePatternLines(
             "MM", kName, "MODEL",
             {{"33.6900675259798", "12.3456789012", "45.6789012345", "70.7106781187", "7.0710678119",
               "141.4213562373", "-0.1413505748"},
              {"-56.3099324740202", "0.0000000001", "-99.9999999999", "3.3333333333", "-6.6666666667",
               "0.1234567890", "-1234.5678901234"}},
             t);
     }},
    {"figure tab, accurate", [](PatTarget t) { return FigureAt(0, t); }},
    {"figure tab, middle", [](PatTarget t) { return FigureAt(1, t); }},
    {"figure tab, low", [](PatTarget t) { return FigureAt(2, t); }},
    {"figure tab, exact", [](PatTarget t) { return FigureAt(kExactAccuracy, t); }},
};

class AutoCadLayoutOfEveryWriter : public ::testing::TestWithParam<WriterCase> {};

TEST_P(AutoCadLayoutOfEveryWriter, KeepsEveryLineWithin80Characters) {
    const WriterCase& c = GetParam();
    // For any reader the same pattern has a longer line: the case tests the
    // layout, not an input that fits anyway.
    std::size_t longest = 0;
    for (const std::string& line : c.write(PatTarget::Any))
        longest = std::max(longest, line.size());
    EXPECT_GT(longest, kAutoCadLineLength);

    const std::vector<std::string> lines = c.write(PatTarget::AutoCad);
    ASSERT_GT(lines.size(), 5u);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_LE(lines[i].size(), kAutoCadLineLength) << "line " << i + 1 << ": " << lines[i];
    // The name line: no blanks in the name, and the description cut, not gone.
    const std::string& nameLine = lines[2];
    ASSERT_EQ(nameLine.rfind("*South_wall_of_the_old_town_hall", 0), 0u) << nameLine;
    EXPECT_NE(nameLine.find(", "), std::string::npos) << nameLine;
    EXPECT_EQ(lines.back(), "");
}

INSTANTIATE_TEST_SUITE_P(Writers, AutoCadLayoutOfEveryWriter, ::testing::ValuesIn(kWriters));

// --- A family line made to fit --------------------------------------------------

struct FitCase {
    const char* what;
    std::string line;
    std::size_t maxLength;
    std::string fitted;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.what; }

const std::string k80 = "45.1234567891, 0.5000000000, 12.2500000000, 7.0710678119, -3.3333333333, 10.1250";
const std::string k81 = k80 + "0";
const std::string kMany = "21.8014094864, 12.3456789012, 45.6789012345, 70.7106781187, 7.0710678119, "
                          "141.4213562373, -0.1413505748, 1.5, -2.25, 3.125, -4.0625";

const FitCase kFits[] = {
    // On the boundary the line stays as it is, trailing zero and all.
    {"80 characters keep every decimal", k80, 80, k80},
    {"81 characters lose their trailing zeros first", k81, 80,
     "45.1234567891, 0.5, 12.25, 7.0710678119, -3.3333333333, 10.125"},
    // Four decimals fit only without the blanks; three would fit with them.
    {"fewer decimals, then no blanks", kMany, 80,
     "21.8014,12.3457,45.6789,70.7107,7.0711,141.4214,-0.1414,1.5,-2.25,3.125,-4.0625"},
    {"no blanks before fewer decimals", "1.25, 2.5, 3, 4, 5, 6, 7, 8", 20, "1.25,2.5,3,4,5,6,7,8"},
    {"a field that is no plain number is kept", "0, 1e3, 2.123456, x, 3.987654", 24, "0,1e3,2.12346,x,3.98765"},
    {"nothing fits: the shortest form", "10.25, 20.75, 30.6, 40.25", 10, "10,21,31,40"},
};

class FitFamilyLineTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitFamilyLineTable, WritesTheMostDecimalsThatFit) {
    const FitCase& c = GetParam();
    EXPECT_EQ(FitFamilyLine(c.line, c.maxLength), c.fitted);
}

INSTANTIATE_TEST_SUITE_P(Lines, FitFamilyLineTable, ::testing::ValuesIn(kFits));

TEST(FitFamilyLine, TheBoundaryLinesAreWhatTheyClaim) {
    EXPECT_EQ(k80.size(), 80u);
    EXPECT_EQ(k81.size(), 81u);
}

// --- The name line for AutoCAD ------------------------------------------------------

struct NameLineCase {
    const char* what;
    std::string name;
    std::string nameLine;
};

void PrintTo(const NameLineCase& c, std::ostream* os) { *os << c.what; }

const std::string kBrickDescription = "Halfstone pattern 210 x 50 joints 10 and 12.5";  // 45 characters

const NameLineCase kNameLines[] = {
    {"79 characters", "South wall of the old town hall",
     "*South_wall_of_the_old_town_hall, " + kBrickDescription},
    {"80 characters: the description stays whole", "South wall of the old town halls",
     "*South_wall_of_the_old_town_halls, " + kBrickDescription},
    {"81 characters: the description is cut at a blank", "South walls of the old town halls",
     "*South_walls_of_the_old_town_halls, Halfstone pattern 210 x 50 joints 10 and"},
    {"a tab and blanks", "Old\tbrick  wall", "*Old_brick__wall, " + kBrickDescription},
    {"a name of 79: no room for a description", std::string(79, 'N'), "*" + std::string(79, 'N')},
    // Its own description is cut to 60 characters when read, then to what fits.
    {"a name with its own description keeps it, cut",
     "Wall of the old town hall, " + kBrickDescription + " seen from the square",
     "*Wall_of_the_old_town_hall, Halfstone pattern 210 x 50 joints 10 and 12.5 seen"},
};

class AutoCadNameLine : public ::testing::TestWithParam<NameLineCase> {};

TEST_P(AutoCadNameLine, FitsIn80CharactersWithAsMuchDescriptionAsFits) {
    const NameLineCase& c = GetParam();
    HatchPattern pattern{"MM", c.name, "MODEL", {"0, 0, 0, 0, 10"}, kBrickDescription};
    const std::vector<std::string> lines = LayoutPattern(pattern, HeaderStyle::Plain, PatTarget::AutoCad);
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lines[2], c.nameLine);
    EXPECT_LE(lines[2].size(), kAutoCadLineLength);
    // The file must be named as the name line names the pattern.
    EXPECT_EQ(lines[2].substr(1, lines[2].find(',') - 1), AutoCadPatternName(c.name));
    // Any reader gets the name and the description as they are.
    EXPECT_EQ(LayoutPattern(pattern, HeaderStyle::Plain, PatTarget::Any)[2],
              NameLine(c.name, kBrickDescription));
}

INSTANTIATE_TEST_SUITE_P(Names, AutoCadNameLine, ::testing::ValuesIn(kNameLines));

}  // namespace
}  // namespace quiltmark
