/*
 * Tests the pattern check, both CheckPatternText on raw text and CheckPatternLines on written
 * lines, for each reader it knows. A table of cases drives one parameterized test. Each case gives
 * a file text, a target and its expected findings in report order. The test matches every
 * finding's line, level, family and a phrase of its text, and checks that HasCheckError agrees
 * with whether any error is expected. The other tests feed the check what the brick generator,
 * figure writer and free-line writer produce. The program's own patterns may raise only target
 * notes, while a chorded circle and a deep lattice family must raise FreeCAD and ezdxf warnings.
 */
#include "core/pattern_check.h"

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

// One expected finding: where, how bad, and a phrase its text must hold.
struct Expected {
    std::size_t line;
    CheckLevel level;
    // Counts line families within their own pattern from 1, not within the file. It is 0 where the
    // finding concerns the pattern or file, such as its name line, its segment count or an empty
    // line inside it.
    std::size_t family;
    // Only has to occur somewhere in the finding's text, so a case may quote a short fragment of a
    // long message.
    std::string phrase;
};

// A table row: what labels it in test output, and expected lists the findings in the order the
// check reports them; an empty list means the text must raise nothing at all.
struct CheckCase {
    const char* what;
    std::string text;
    CheckTarget target;
    std::vector<Expected> expected;
};

// GoogleTest finds this through argument-dependent lookup, so a failing case prints its
// description instead of the raw bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

// Short names keep each expected finding in the table on one or two lines.
constexpr CheckLevel E = CheckLevel::Error;
constexpr CheckLevel W = CheckLevel::Warning;
// TargetNote is the only level the program's own output may raise, as the test after the table
// requires.
constexpr CheckLevel N = CheckLevel::TargetNote;
constexpr CheckTarget kAny = CheckTarget::Any;
constexpr CheckTarget kAutoCad = CheckTarget::AutoCad;
constexpr CheckTarget kRevit = CheckTarget::Revit;
constexpr CheckTarget kFreeCad = CheckTarget::FreeCad;
constexpr CheckTarget kEzdxf = CheckTarget::Ezdxf;

// The figure tab's example file: ten-decimal families, the first one of 103
// characters.
const std::string kFigureFile =
    ";%UNITS=MM\r\n;\r\n*bricks, Figure tile 100 x 100 with 2 segments at accuracy accurate\r\n"
    ";%TYPE=MODEL\r\n;\r\n"
    "0.0000000000, 10.0000000000, 20.0000000000, 0.0000000000, 100.0000000000, 50.0000000000, "
    "-50.0000000000\r\n"
    "45.0000000000, 0.0000000000, 0.0000000000, 70.7106781187, 70.7106781187, 141.4213562373, "
    "0.0000000000\r\n;\r\n";

// A brick file whose name holds a blank.
const std::string kBrickFileForNames = ";%UNITS=MM\r\n;\r\n*Halfstone pattern, d\r\n;%TYPE=MODEL\r\n"
                                       "0.000, 0, 0, 0, 125.000, 210.000, -10.000\r\n;\r\n";

// ", 1, -1" n times.
std::string Dashes(int n) {
    // Builds one dash-gap pair per count, each 1 unit long: Dashes(2) gives ", 1, -1, 1, -1", a
    // dash list 4 long.
    std::string text;
    for (int i = 0; i < n; ++i)
        text += ", 1, -1";
    return text;
}

// A line of exactly 80 characters, and one of 81.
const std::string k80 = "0, 0, 0, 0, 10, 1.0000000, -1.000000000, 1.000000000, -1.000000000, 1, -1, 1, -1";
// Holds one more zero than k80 after the first decimal point, so the two draw alike and differ
// only in length.
const std::string k81 = "0, 0, 0, 0, 10, 1.00000000, -1.000000000, 1.000000000, -1.000000000, 1, -1, 1, -1";
// A name of exactly 34 characters, and one of 35.
const std::string k34 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234567";
// k34 is 26 letters and 8 digits; the added character puts the name one past the length the
// AutoCAD name case accepts.
const std::string k35 = k34 + "8";

// Each case is checked for its own target only. A finding tied to one reader appears only under
// that target, so several cases repeat one text for other targets with nothing expected.
const CheckCase kCases[] = {
    // What the program writes itself.
    {"brick file", ";%UNITS=MM\r\n;\r\n*Halfstone pattern, Halfstone pattern 210 x 50 joints 10 and 12.5\r\n"
                   ";%TYPE=MODEL\r\n"
                   "0.000, 0, 0, 0, 125.000, 210.000, -10.000\r\n"
                   "0.000, 0.000, 50.000 , 0, 125.000, 210.000, -10.000\r\n;\r\n",
     kAny, {}},
    {"brick name for AutoCAD", kBrickFileForNames, kAutoCad,
     {{3, N, 0, "\"Halfstone pattern\" holds blanks. Rename it (and its file) before "
                "loading it into AutoCAD. The brick tab names its patterns after the "
                "bonds, with blanks: this layout is the program's own."}}},
    // The advice to rename is AutoCAD's alone: no other reader minds blanks.
    {"brick name for any reader", kBrickFileForNames, kAny, {}},
    {"brick name for Revit", kBrickFileForNames, kRevit, {}},
    {"brick name for FreeCAD", kBrickFileForNames, kFreeCad, {}},
    {"brick name for ezdxf", kBrickFileForNames, kEzdxf, {}},
    {"figure file", kFigureFile, kAny, {}},
    // Its diagonal's delta-x is half its dash period: FreeCAD draws it right.
    {"figure file for FreeCAD", kFigureFile, kFreeCad,
     {{7, N, 2, "FreeCAD: a dot (dash length 0) is drawn as a dash 0.5 units long"}}},
    // The diagonal moves its dashes by 0.00005, half a millionth of its tile.
    {"figure file for ezdxf", kFigureFile, kEzdxf, {}},
    {"figure file for AutoCAD", kFigureFile, kAutoCad,
     {{6, N, 1, "this one has 103, and AutoCAD may cut it. The figure tab writes"},
      {7, N, 2, "this one has 101, and AutoCAD may cut it. The figure tab writes"}}},
    {"figure row without a family", "*F, d\r\n;\r\n;No solutions found for line: 1\r\n0, 0, 0, 0, 10\r\n;\r\n", kAny, {}},
    {"comments, version line, description, trailing comma",
     ";; a comment\n%VERSION=3.0\n*DOTS, my dots\n;%TYPE=MODEL\n 0, 0,0, 0,6.35, 0,-3.175, \n", kAny, {}},
    {"signs, exponent and a value too small to count",
     "*N, d\n+0, -0, .5, 5., 1E+1, 2e-1, -1e-400\n", kAny, {}},
    {"an exponent too long to read, the value 0",
     "*N, d\n0e99999999999999999999, 0.0e+99999999999999999999, -0e-99999999999999999999, 0, 1\n",
     kAny, {}},

    // Errors: the file will not be usable.
    {"negative joint", "*H, d\n0.000, 0, 0, 0, 125.000, 210.000, --10.000\n", kAny,
     {{2, E, 1, "dash length 2 (field 7) is no number a reader takes: \"--10.000\""}}},
    {"free-lines row with only an angle", "*F, d\n0, 0, 0, 0, 10\n45\n", kAny,
     {{3, E, 2, "has 1 field; a line family needs at least 5"}}},
    {"a unit after a number", "*F, d\n0, 0, 0, 0, 10mm\n", kAny,
     {{2, E, 1, "the offset (field 5) is no number a reader takes: \"10mm\""}}},
    {"not finite", "*F, d\nNAN, 0, 0, 0, 10\n0, 0, 0, 0, -INF\n0, 1e400, 0, 0, 10\n", kAny,
     {{2, E, 1, "the angle (field 1) is not a finite number: \"NAN\""},
      {3, E, 2, "the offset (field 5) is not a finite number"},
      {4, E, 3, "the origin x (field 2) is not a finite number: \"1e400\""}}},
    {"empty field, too few fields", "*F, d\n0, , 0, 10\n", kAny,
     {{2, E, 1, "the origin x (field 2) is empty"}, {2, E, 1, "has 4 fields"}}},
    {"no family at all", ";%UNITS=MM\n*EMPTY, d\n;%TYPE=MODEL\n;\n*NEXT, d\n0, 0, 0, 0, 10\n", kAny,
     {{2, E, 0, "Pattern \"EMPTY\" has no line family"}}},
    {"no pattern", "; nothing but comments\n", kAny, {{1, E, 0, "No pattern in this file"}}},
    {"empty file", "", kAny, {{1, E, 0, "No pattern in this file"}}},
    {"family before the name", "0, 0, 0, 0, 10\n*LATE, d\n0, 0, 0, 0, 10\n", kAny,
     {{1, E, 0, "before the first pattern name"}}},
    {"lines counted in the file, families in their pattern",
     "*A, d\r\n0, 0, 0, 0, 10\r\n\r\n*B, d\r0, 0, 0, 0, 10\r0, x, 0, 0, 10\r\n", kAny,
     {{6, E, 2, "Line family 2: the origin x"}}},

    // Warnings: it reads, but draws badly, or a known reader breaks on it.
    {"all stone values 0", "*Z, d\n0.000, 0, 0, 0, 0.000, 0.000, -0.000\n", kAny,
     {{2, W, 1, "has offset 0: all its lines lie on top of each other"},
      {2, W, 1, "add up to 0"}}},
    {"gaps only", "*G, d\n0, 0, 0, 0, 10, -5, -5\n", kAny, {{2, W, 1, "draws nothing"}}},
    {"too dense", "*D, d\n0, 0, 0, 0, 10\n0, 0, 0, 0, -0.001, 1, -1\n0, 0, 0, 0, 0.01\n", kAny,
     {{1, W, 0, "Pattern \"D\" draws about 453003 segments"},
      {3, W, 2, "lie 0.001 apart, so a hatch 10000 units wide (10 m in millimetres) holds more "
                "than 1000000 of them, the most AutoCAD draws in one hatch (HPMAXLINES)."}}},
    {"a name line without description", "*N\r\n0, 0, 0, 0, 10\r\n*, \r\n0, 0, 0, 0, 10\r\n*\r\n0, 0, 0, 0, 10\r\n",
     kAny,
     {{1, W, 0, "The name line of pattern \"N\" has no description after a comma: ezdxf refuses "
                "the file, and FreeCAD does not find the pattern by its name."},
      {5, W, 0, "pattern \"\" has no description"}}},
    {"empty lines inside a pattern, not after its last family",
     "*F, d\r\n\r\n;\r\n \r\n0, 0, 0, 0, 10\r\n\r\n;\r\n\r\n", kAny,
     {{2, W, 0, "An empty line inside pattern \"F\": FreeCAD reads it as one more line family"},
      {4, W, 0, "An empty line inside pattern"}}},
    {"FreeCAD: also the empty lines after the last family",
     "*F, d\r\n\r\n0, 0, 0, 0, 10\r\n\r\n;\r\n*G, d\r\n0, 0, 0, 0, 10\r\n;\r\n\r\n", kFreeCad,
     {{2, W, 0, "An empty line inside pattern \"F\""},
      {4, N, 0, "FreeCAD: an empty line after pattern \"F\""},
      {9, N, 0, "FreeCAD: an empty line after pattern \"G\""}}},
    // ezdxf: delta-x over delta-y at most 20 times the family's repeat
    // (square root of 100 x 1 here): 200 is on the limit.
    {"ezdxf: dashes moved by the rounded line distance",
     "*E, d\n0, 0, 0, 200, 1, 50, -50\n0, 0, 0, -200.001, 1, 50, -50\n0, 0, 0, 600, 2, 50, -50\n"
     "0, 0, 0, 1000, 1\n0, 0, 0, 565, 2, 50, -50\n",
     kAny,
     {{3, W, 2, "Line family 2: ezdxf places each line at its distance rounded to 4 decimals, which "
                "moves the dashes by up to 0.01000005 along the lines (delta-x / delta-y x 0.00005), more "
                "than a thousandth of the family's repeat (10). Write delta-x reduced by whole dash "
                "periods (100)"},
      {4, W, 3, "more than a thousandth of the family's repeat (14.142135623730951)"}}},
    {"ezdxf notes: small moves",
     "*E, d\n0, 0, 0, 0.2, 1, 50, -50\n0, 0, 0, 0.201, 1, 50, -50\n", kEzdxf,
     {{3, N, 2, "more than a millionth of the family's repeat (10)"}}},
    {"ezdxf notes: too close lines", "*E, d\n0, 0, 0, 0, 0.0001\n0, 0, 0, 0, 0.00009999\n", kEzdxf,
     {{2, W, 1, "so dense"},
      {3, W, 2, "so dense"},
      {3, N, 2, "ezdxf: lines less than 0.0001 apart are refused"}}},
    // A family of n dashes in a dash list 2 n long, 1 apart: 9 n segments in
    // 3 by 3 repeats; 1111 and 1112 lie either side of 10000.
    {"FreeCAD: too many segments over a face of 3 by 3 repeats",
     "*S, d\n0, 0, 0, 0, 1" + Dashes(1111) + "\n*T, d\n0, 0, 0, 0, 1" + Dashes(1112) + "\n", kAny,
     {{3, W, 0, "Pattern \"T\" draws about 10008 segments over a face of 3 by 3 repeats; FreeCAD "
                "stops at 10000"}}},
    {"FreeCAD: negative delta-y, a sloped dashed family with a shift, dots",
     "*F, d\n0, 0, 0, 1, -10\n30, 0, 0, 1, 10, 5, -5\n90, 0, 0, 0, 10, 5, -5\n0, 0, 0, 1, 10, 0, -5\n",
     kFreeCad,
     {{2, W, 1, "FreeCAD: Line family 1 is drawn wrong: its delta-y is negative"},
      {3, W, 2, "applies its delta-x (1) with the opposite sign at any angle but 0, so its dashes are "
                "out of place. Written for FreeCAD (Write for: FreeCAD, --target freecad), the same "
                "lines are laid out in a form FreeCAD draws right."},
      {5, N, 4, "a dot (dash length 0) is drawn as a dash 0.5 units long, and each one lengthens the "
                "dash list by as much; Line family 4 has dots. Written for FreeCAD (Write for: FreeCAD, "
                "--target freecad), each dot is a dash 0.0000005 long, which FreeCAD draws in place."}}},
    {"FreeCAD: dashes turned past 180, a half period shift, a shift the layout cannot mend",
     "*G, d\n210, 0, 0, 0, 7, 6, -4\n90, 0, 0, 5, 7, 6, -4\n60, 0, 0, 0.1234567, 7, 6, -4\n"
     "180, 0, 0, 3, 7\n",
     kFreeCad,
     {{2, W, 1, "its angle (210) lies outside 0 to 180, and FreeCAD lays its dashes the other way"},
      {4, W, 3, "The FreeCAD layout cannot mend it: its dashes repeat only after more than 1000 lines."}}},
    {"FreeCAD's faults are told for FreeCAD only",
     "*G, d\n210, 0, 0, 0, 7, 6, -4\n60, 0, 0, 0.1234567, 7, 6, -4\n", kAny, {}},

    // Target notes.
    {"AutoCAD: a last line without its line end", "*A, d\n0, 0, 0, 0, 10", kAutoCad,
     {{2, N, 1, "end the file with an empty line"}}},
    {"only AutoCAD is told about the line end", "*A, d\n0, 0, 0, 0, 10", kRevit, {}},
    {"AutoCAD: a long line that is not the program's", "*A, d\n0, 0, 0, 0, 10, 1, -1, 1, -1, 1, -1, "
                                                      "1, -1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1\n",
     kAutoCad, {{2, N, 1, "this one has 91, and AutoCAD may cut it."}}},
    {"AutoCAD: lines of 80 characters pass, of 81 not", "*A, d\n" + k80 + "\n" + k81 + "\n", kAutoCad,
     {{3, N, 2, "this one has 81, and AutoCAD may cut it."}}},
    {"AutoCAD: name characters and length",
     "*Bad#Name!, d\n0, 0, 0, 0, 10\n*_x, d\n0, 0, 0, 0, 10\n*ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789, d\n"
     "0, 0, 0, 0, 10\n*, d\n0, 0, 0, 0, 10\n*" + k34 + ", d\n0, 0, 0, 0, 10\n*" + k35 + ", d\n0, 0, 0, 0, 10\n",
     kAutoCad,
     {{1, N, 0, "\"Bad#Name!\" holds \"#!\"."},
      {3, N, 0, "holds a first character \"_\""},
      {5, N, 0, "at most 34 characters; this one has 36"},
      {7, N, 0, "the pattern has no name"},
      {11, N, 0, "at most 34 characters; this one has 35"}}},
    {"Revit: offset 0 and dots", "*R, d\n0, 0, 0, 0, 0, 5, -5\n0, 0, 0, 0, 10, 0, -5\n", kRevit,
     {{2, W, 1, "offset 0"}, {2, N, 1, "Revit: a line family with offset 0 is refused"},
      {3, N, 2, "the dots of line family 2 will not show"}}},
    {"the same for any reader", "*R, d\n0, 0, 0, 0, 0, 5, -5\n0, 0, 0, 0, 10, 0, -5\n", kAny,
     {{2, W, 1, "offset 0"}}},
    // Units and type that AutoCAD and Revit do not know, for every target;
    // a known value in lower case reads as the known one.
    {"units and type unknown to the readers",
     ";%UNITS=CM\n;%TYPE=WHATEVER\n*A, a\n0, 0, 0, 0, 10\n;%units=mm\n;%Type=drafting\n", kAny,
     {{1, N, 0, "AutoCAD and Revit do not know the units \"CM\"; they take INCH or MM."},
      {2, N, 0, "AutoCAD and Revit do not know the type \"WHATEVER\"; they take MODEL or DRAFTING."}}},
    {"unknown units for Revit", ";%UNITS=feet\n*A, a\n0, 0, 0, 0, 10\n", kRevit,
     {{1, N, 0, "the units \"feet\""}}},
};

// Carries no state: each run takes its case from GetParam.
class CheckPatternTextTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckPatternTextTest, FindsWhatIsWrong) {
    const CheckCase& c = GetParam();
    const std::vector<CheckFinding> found = CheckPatternText(c.text, c.target);
    // Collects the whole report, one "line: level: text" per finding, and streams it into every
    // failing assertion so a mismatch shows all that was found.
    std::string all;
    for (const CheckFinding& f : found)
        all += std::to_string(f.line) + ": " + CheckLevelName(f.level) + ": " + f.text + "\n";
    // ASSERT, not EXPECT: the loop below indexes expected by the index into found, and would run
    // past its end if the counts differed.
    ASSERT_EQ(found.size(), c.expected.size()) << all;
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].line, c.expected[i].line) << all;
        EXPECT_EQ(found[i].level, c.expected[i].level) << all;
        EXPECT_EQ(found[i].family, c.expected[i].family) << all;
        // A substring search, so the phrase may be any part of the text; findings themselves are
        // still compared index by index, so their order matters.
        EXPECT_NE(found[i].text.find(c.expected[i].phrase), std::string::npos)
            << "wanted \"" << c.expected[i].phrase << "\" in:\n" << all;
    }
    // Derived from the table rather than stated per case. For example, "empty field, too few
    // fields" expects two errors, so HasCheckError must be true, while "gaps only" expects one
    // warning, so it must be false.
    bool error = false;
    for (const Expected& e : c.expected)
        error = error || e.level == E;
    EXPECT_EQ(HasCheckError(found), error);
}

// Makes one test per entry of kCases, under the Table prefix.
INSTANTIATE_TEST_SUITE_P(Table, CheckPatternTextTest, ::testing::ValuesIn(kCases));

// Whatever the program writes from sound input reads without error or
// warning for every target: the bonds, also turned, and the figure tab with
// the dot family of its empty last row. Target notes may remain. FreeCAD
// misplaces some families of the other layouts (told as warnings): for it,
// the FreeCAD layout is checked.
TEST(CheckPatternLines, TheProgramsOwnPatternsHaveNoErrorOrWarning) {
    // Holds patterns in their general or AutoCAD layout, checked below for every target except
    // FreeCAD; the FreeCAD layouts go into writtenForFreeCad and are checked with FreeCAD among
    // their targets.
    std::vector<std::vector<std::string>> written;
    std::vector<std::vector<std::string>> writtenForFreeCad;
    // Generates every bond at three angles, one of them beyond -90, in three layouts: nine brick
    // patterns per bond, six of them into written.
    for (int bond = 0; bond < kBondCount; ++bond)
        for (const char* angle : {"0", "30", "-112.5"}) {
            for (PatTarget layout : {PatTarget::Any, PatTarget::AutoCad, PatTarget::FreeCad}) {
                // Takes the bond's name from kBondNames at the same index as the bond number.
                BrickResult brick = GenerateBrickPattern(
                    bond, kBondNames[static_cast<std::size_t>(bond)], StoneTexts{}, angle, layout);
                // A generation error would leave no lines worth checking, so the test stops there.
                ASSERT_FALSE(brick.error);
                (layout == PatTarget::FreeCad ? writtenForFreeCad : written).push_back(brick.lines);
            }
        }
    FigureModel figure;
    figure.tileWidth = 100;
    figure.tileHeight = 100;
    figure.units = "MM";
    figure.name = "figure";
    figure.type = "MODEL";
    // Each row is a segment as start x, start y, end x, end y, the order the circle test below
    // fills them in. The rows cover a horizontal, a vertical, a diagonal and two other slopes,
    // plus the empty row.
    figure.rows = {{"10", "20", "60", "20"}, {"0", "0", "100", "50"}, {"0", "0", "50", "20"},
                   {"0", "100", "100", "0"}, {"30", "70", "30", "10"}, {"", "", "", ""}};
    // Covers accuracy levels 0, 1, 2 and the exact one, each in all three layouts.
    for (int accuracy : {0, 1, 2, kExactAccuracy}) {
        for (PatTarget layout : {PatTarget::Any, PatTarget::AutoCad})
            written.push_back(WriteFigureHatch(figure, accuracy, layout).lines);
        writtenForFreeCad.push_back(WriteFigureHatch(figure, accuracy, PatTarget::FreeCad).lines);
    }
    // Rows without a family are comment lines.
    figure.rows.push_back({"30", "20", "30.01", "10"});
    // The extra row is checked only once, at accuracy 0 in the default layout.
    written.push_back(WriteFigureHatch(figure, 0).lines);
    // Adds free lines: one family with a dash list in the default layout, and one without dashes
    // in the AutoCAD layout, under a name holding a comma and a blank.
    written.push_back(FreeLinePatternLines("MM", "lines", "MODEL",
                                           {FreeLineRow{"0", "0", "0", "0", "10", "5", "-5"}}));
    written.push_back(FreeLinePatternLines("MM", "lines, loaded", "MODEL",
                                           {FreeLineRow{"45", "0", "0", "0", "10"}}, PatTarget::AutoCad));

    // Every finding must be a target note, so any error or warning fails. The message names the
    // pattern by lines[2], where the shown files keep their name line.
    for (const std::vector<std::string>& lines : written)
        for (CheckTarget target : {kAny, kAutoCad, kRevit, kEzdxf})
            for (const CheckFinding& f : CheckPatternLines(lines, target))
                EXPECT_EQ(f.level, N) << lines[2] << ", line " << f.line << ": " << f.text;
    // A sloped figure family whose dashes repeat only after many lines keeps
    // its delta-x, and the check names it and FreeCAD.
    for (const std::vector<std::string>& lines : writtenForFreeCad)
        for (CheckTarget target : {kAny, kFreeCad, kEzdxf})
            for (const CheckFinding& f : CheckPatternLines(lines, target)) {
                // This finding is skipped by its text whatever its level; every other finding must
                // still be a note.
                if (f.text.find("The FreeCAD layout cannot mend it") == std::string::npos) {
                    EXPECT_EQ(f.level, N) << lines[2] << ", line " << f.line << ": " << f.text;
                }
            }
}

// A circle read as 24 chords: at the exact level each chord is a family of
// lines some hundredths apart with one dash in thousands of units. Their
// dashes over 3 by 3 tiles are few, but FreeCAD draws every line that crosses
// the face, and stops at 10000.
TEST(CheckPatternLines, FreeCadsSegmentLimitCountsTheLinesOfAChordedCircle) {
    FigureModel circle;
    circle.tileWidth = 100;
    circle.tileHeight = 100;
    circle.units = "MM";
    circle.name = "circle";
    circle.type = "MODEL";
    const char* points[] = {"80.000,50.000", "78.978,57.765", "75.981,65.000", "71.213,71.213",
                            "65.000,75.981", "57.765,78.978", "50.000,80.000", "42.235,78.978",
                            "35.000,75.981", "28.787,71.213", "24.019,65.000", "21.022,57.765",
                            "20.000,50.000", "21.022,42.235", "24.019,35.000", "28.787,28.787",
                            "35.000,24.019", "42.235,21.022", "50.000,20.000", "57.765,21.022",
                            "65.000,24.019", "71.213,28.787", "75.981,35.000", "78.978,42.235"};
    // Joins each point to the next, with k + 1 taken modulo 24 so point 23 closes the ring back to
    // point 0.
    for (std::size_t k = 0; k < 24; ++k) {
        const std::string a = points[k], b = points[(k + 1) % 24];
        // Splits each "x,y" at its comma into the row's four fields: start x, start y, end x, end
        // y.
        circle.rows.push_back({a.substr(0, a.find(',')), a.substr(a.find(',') + 1), b.substr(0, b.find(',')),
                               b.substr(b.find(',') + 1)});
    }
    // Checked for any reader: the FreeCAD segment warning is raised under kAny too, as the table's
    // segment case also shows.
    const std::vector<CheckFinding> found =
        CheckPatternLines(WriteFigureHatch(circle, kExactAccuracy).lines, kAny);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().line, 3u);
    EXPECT_EQ(found.front().level, W);
    // The whole text is compared, so any change in the segment estimate or in the wording fails
    // here.
    EXPECT_EQ(found.front().text,
              "Pattern \"circle\" draws about 24071 segments over a face of 3 by 3 repeats; FreeCAD "
              "stops at 10000 (\"PAT segment count exceeded\") and leaves the rest of the hatch empty.");
}

// A family found far along the tile lattice keeps a delta-x of thousands of
// units over a delta-y below 1 even in its shortest form: ezdxf moves its
// dashes visibly, and the check says so.
TEST(CheckPatternLines, ADeepLatticeFamilyIsTooMuchForEzdxf) {
    FigureModel figure;
    figure.tileWidth = 100;
    figure.tileHeight = 100;
    figure.units = "MM";
    figure.name = "figure";
    figure.type = "MODEL";
    // One segment from (0, 0) to (100, 31.4159), whose family the test expects to repeat only far
    // along the tile lattice.
    figure.rows = {{"0", "0", "100", "31.4159"}};
    // Writes at accuracy 0 in the default layout and checks for any reader.
    const std::vector<CheckFinding> found = CheckPatternLines(WriteFigureHatch(figure, 0).lines, kAny);
    // Exactly one finding, the ezdxf warning, with no other error or warning beside it.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].level, W);
    EXPECT_NE(found[0].text.find("ezdxf places each line"), std::string::npos) << found[0].text;
    // The message must also say that delta-x cannot be made shorter, so the advice to reduce it by
    // dash periods has nothing left to gain.
    EXPECT_NE(found[0].text.find("Its delta-x is already within half a dash period"), std::string::npos)
        << found[0].text;
}

}  // namespace
}  // namespace quiltmark
