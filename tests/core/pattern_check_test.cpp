#include "core/pattern_check.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/bricks/brick_generator.h"
#include "core/figure/figure_writer.h"

namespace quiltmark {
namespace {

// One expected finding: where, how bad, and a phrase its text must hold.
struct Expected {
    std::size_t line;
    CheckLevel level;
    std::size_t family;
    std::string phrase;
};

struct CheckCase {
    const char* what;
    std::string text;
    CheckTarget target;
    std::vector<Expected> expected;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

constexpr CheckLevel E = CheckLevel::Error;
constexpr CheckLevel W = CheckLevel::Warning;
constexpr CheckLevel N = CheckLevel::TargetNote;
constexpr CheckTarget kAny = CheckTarget::Any;
constexpr CheckTarget kAutoCad = CheckTarget::AutoCad;
constexpr CheckTarget kRevit = CheckTarget::Revit;

// The figure tab's example file: ten-decimal families, the first one of 103
// characters.
const std::string kFigureFile =
    ";%UNITS=MM\r\n;\r\n*bricks\r\n;%TYPE=MODEL\r\n;\r\n"
    "0.0000000000, 10.0000000000, 20.0000000000, 0.0000000000, 100.0000000000, 50.0000000000, "
    "-50.0000000000\r\n"
    "45.0000000000, 0.0000000000, 0.0000000000, 70.7106781187, 70.7106781187, 141.4213562373, "
    "0.0000000000\r\n;\r\n";

const CheckCase kCases[] = {
    // What the program writes itself.
    {"brick file", ";%UNITS=MM\r\n;\r\n*Halfstone pattern\r\n;%TYPE=MODEL\r\n"
                   "0.000, 0, 0, 0, 125.000, 210.000, -10.000\r\n"
                   "0.000, 0.000, 50.000 , 0, 125.000, 210.000, -10.000\r\n;\r\n",
     kAny, {}},
    {"brick name for AutoCAD", ";%UNITS=MM\r\n;\r\n*Halfstone pattern\r\n;%TYPE=MODEL\r\n"
                               "0.000, 0, 0, 0, 125.000, 210.000, -10.000\r\n;\r\n",
     kAutoCad, {{3, N, 0, "\"Halfstone pattern\" holds blanks. Rename it (and its file) before "
                            "loading it into AutoCAD. The brick tab names its patterns after the "
                            "bonds, with blanks: this layout is the program's own."}}},
    {"figure file", kFigureFile, kAny, {}},
    {"figure file for AutoCAD", kFigureFile, kAutoCad,
     {{6, N, 1, "this one has 103, and AutoCAD may cut it. The figure tab writes"},
      {7, N, 2, "this one has 101, and AutoCAD may cut it. The figure tab writes"}}},
    {"figure row without a family", "*F\r\n;\r\n\r\n0, 0, 0, 0, 10\r\n;\r\n", kAny, {}},
    {"comments, version line, description, trailing comma",
     ";; a comment\n%VERSION=3.0\n*DOTS, my dots\n;%TYPE=MODEL\n 0, 0,0, 0,6.35, 0,-3.175, \n", kAny, {}},
    {"signs, exponent and a value too small to count",
     "*N\n+0, -0, .5, 5., 1E+1, 2e-1, -1e-400\n", kAny, {}},

    // Errors: the file will not be usable.
    {"negative joint", "*H\n0.000, 0, 0, 0, 125.000, 210.000, --10.000\n", kAny,
     {{2, E, 1, "dash length 2 (field 7) is no number a reader takes: \"--10.000\""}}},
    {"free-lines row with only an angle", "*F\n0, 0, 0, 0, 10\n45\n", kAny,
     {{3, E, 2, "has 1 field; a line family needs at least 5"}}},
    {"a unit after a number", "*F\n0, 0, 0, 0, 10mm\n", kAny,
     {{2, E, 1, "the offset (field 5) is no number a reader takes: \"10mm\""}}},
    {"not finite", "*F\nNAN, 0, 0, 0, 10\n0, 0, 0, 0, -INF\n0, 1e400, 0, 0, 10\n", kAny,
     {{2, E, 1, "the angle (field 1) is not a finite number: \"NAN\""},
      {3, E, 2, "the offset (field 5) is not a finite number"},
      {4, E, 3, "the origin x (field 2) is not a finite number: \"1e400\""}}},
    {"empty field, too few fields", "*F\n0, , 0, 10\n", kAny,
     {{2, E, 1, "the origin x (field 2) is empty"}, {2, E, 1, "has 4 fields"}}},
    {"no family at all", ";%UNITS=MM\n*EMPTY\n;%TYPE=MODEL\n;\n*NEXT\n0, 0, 0, 0, 10\n", kAny,
     {{2, E, 0, "Pattern \"EMPTY\" has no line family"}}},
    {"no pattern", "; nothing but comments\n", kAny, {{1, E, 0, "No pattern in this file"}}},
    {"empty file", "", kAny, {{1, E, 0, "No pattern in this file"}}},
    {"family before the name", "0, 0, 0, 0, 10\n*LATE\n0, 0, 0, 0, 10\n", kAny,
     {{1, E, 0, "before the first pattern name"}}},
    {"lines counted in the file, families in their pattern",
     "*A\r\n0, 0, 0, 0, 10\r\n\r\n*B\r0, 0, 0, 0, 10\r0, x, 0, 0, 10\r\n", kAny,
     {{6, E, 2, "Line family 2: the origin x"}}},

    // Warnings: it reads, but draws badly.
    {"all stone values 0", "*Z\n0.000, 0, 0, 0, 0.000, 0.000, -0.000\n", kAny,
     {{2, W, 1, "has offset 0: all its lines lie on top of each other"},
      {2, W, 1, "add up to 0"}}},
    {"gaps only", "*G\n0, 0, 0, 0, 10, -5, -5\n", kAny, {{2, W, 1, "draws nothing"}}},
    {"too dense", "*D\n0, 0, 0, 0, 10\n0, 0, 0, 0, -0.001, 1, -1\n0, 0, 0, 0, 0.01\n", kAny,
     {{3, W, 2, "lie 0.001 apart, so a hatch 10000 units wide (10 m in millimetres) holds more "
                "than 1000000 of them, the most AutoCAD draws in one hatch (HPMAXLINES)."}}},

    // Target notes.
    {"AutoCAD: a last line without its line end", "*A\n0, 0, 0, 0, 10", kAutoCad,
     {{2, N, 1, "end the file with an empty line"}}},
    {"only AutoCAD is told about the line end", "*A\n0, 0, 0, 0, 10", kRevit, {}},
    {"AutoCAD: a long line that is not the program's", "*A\n0, 0, 0, 0, 10, 1, -1, 1, -1, 1, -1, "
                                                      "1, -1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1\n",
     kAutoCad, {{2, N, 1, "this one has 91, and AutoCAD may cut it."}}},
    {"AutoCAD: name characters and length",
     "*Bad#Name!\n0, 0, 0, 0, 10\n*_x\n0, 0, 0, 0, 10\n*ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\n0, 0, 0, 0, 10\n"
     "*\n0, 0, 0, 0, 10\n",
     kAutoCad,
     {{1, N, 0, "\"Bad#Name!\" holds \"#!\"."},
      {3, N, 0, "holds a first character \"_\""},
      {5, N, 0, "at most 34 characters; this one has 36"},
      {7, N, 0, "the pattern has no name"}}},
    {"Revit: offset 0 and dots", "*R\n0, 0, 0, 0, 0, 5, -5\n0, 0, 0, 0, 10, 0, -5\n", kRevit,
     {{2, W, 1, "offset 0"}, {2, N, 1, "Revit: a line family with offset 0 is refused"},
      {3, N, 2, "the dots of line family 2 will not show"}}},
    {"the same for any reader", "*R\n0, 0, 0, 0, 0, 5, -5\n0, 0, 0, 0, 10, 0, -5\n", kAny,
     {{2, W, 1, "offset 0"}}},
    // Units and type that AutoCAD and Revit do not know, for every target;
    // a known value in lower case reads as the known one.
    {"units and type unknown to the readers",
     ";%UNITS=CM\n;%TYPE=WHATEVER\n*A\n0, 0, 0, 0, 10\n;%units=mm\n;%Type=drafting\n", kAny,
     {{1, N, 0, "AutoCAD and Revit do not know the units \"CM\"; they take INCH or MM."},
      {2, N, 0, "AutoCAD and Revit do not know the type \"WHATEVER\"; they take MODEL or DRAFTING."}}},
    {"unknown units for Revit", ";%UNITS=feet\n*A\n0, 0, 0, 0, 10\n", kRevit,
     {{1, N, 0, "the units \"feet\""}}},
};

class CheckPatternTextTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckPatternTextTest, FindsWhatIsWrong) {
    const CheckCase& c = GetParam();
    const std::vector<CheckFinding> found = CheckPatternText(c.text, c.target);
    std::string all;
    for (const CheckFinding& f : found)
        all += std::to_string(f.line) + ": " + CheckLevelName(f.level) + ": " + f.text + "\n";
    ASSERT_EQ(found.size(), c.expected.size()) << all;
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].line, c.expected[i].line) << all;
        EXPECT_EQ(found[i].level, c.expected[i].level) << all;
        EXPECT_EQ(found[i].family, c.expected[i].family) << all;
        EXPECT_NE(found[i].text.find(c.expected[i].phrase), std::string::npos)
            << "wanted \"" << c.expected[i].phrase << "\" in:\n" << all;
    }
    bool error = false;
    for (const Expected& e : c.expected)
        error = error || e.level == E;
    EXPECT_EQ(HasCheckError(found), error);
}

INSTANTIATE_TEST_SUITE_P(Table, CheckPatternTextTest, ::testing::ValuesIn(kCases));

// Whatever the program writes from sound input reads without error or
// warning for every target: the bonds, also turned, and the figure tab with
// the dot family of its empty last row. Target notes may remain.
TEST(CheckPatternLines, TheProgramsOwnPatternsHaveNoErrorOrWarning) {
    std::vector<std::vector<std::string>> written;
    for (int bond = 0; bond < kBondCount; ++bond)
        for (const char* angle : {"0", "30", "-112.5"}) {
            BrickResult brick = GenerateBrickPattern(bond, kBondNames[static_cast<std::size_t>(bond)],
                                                     StoneTexts{}, angle);
            ASSERT_FALSE(brick.error);
            written.push_back(brick.lines);
        }
    FigureModel figure;
    figure.tileWidth = 100;
    figure.tileHeight = 100;
    figure.units = "MM";
    figure.name = "figure";
    figure.type = "MODEL";
    figure.rows = {{"10", "20", "60", "20"}, {"0", "0", "100", "31.4159"}, {"0", "0", "50", "20"},
                   {"0", "100", "100", "0"}, {"30", "70", "30", "10"}, {"", "", "", ""}};
    FigureHatch hatch = WriteFigureHatch(figure, 2);
    written.push_back(hatch.lines);

    for (const std::vector<std::string>& lines : written)
        for (CheckTarget target : {kAny, kAutoCad, kRevit})
            for (const CheckFinding& f : CheckPatternLines(lines, target))
                EXPECT_EQ(f.level, N) << lines[2] << ", line " << f.line << ": " << f.text;
}

}  // namespace
}  // namespace quiltmark
