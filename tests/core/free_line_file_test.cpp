/*
 * Tests how free-line grid rows become pattern file lines and how pattern file bytes are read back
 * into rows. JoinFreeLineRow turns one grid row into a family line. FreeLinePatternLines builds
 * the header, family and closing lines, which PatFileBytes joins with CR LF. ReadFreeLineFile
 * turns bytes into a FreeLineFile: name, units and type, which stay unset when absent, plus rows,
 * the dropped-dash row numbers and a flag for a second pattern. One test writes with the writer
 * and reads the result back, so the two must agree on names, counts and empty pen cells.
 */
#include "core/freelines/free_line_file.h"

#include <string>

#include <gtest/gtest.h>

#include "core/pat_layout.h"

namespace quiltmark {
namespace {

// Fills the cells in order from index 0; cells not given keep their default value, so Row({"12"})
// equals a row read from a line whose only field is "12".
FreeLineRow Row(std::initializer_list<const char*> cells) {
    FreeLineRow row;
    std::size_t i = 0;
    for (const char* cell : cells)
        row[i++] = cell;
    return row;
}

// One row and the exact line JoinFreeLineRow must give for it.
struct JoinCase {
    FreeLineRow row;
    const char* line;
};

// Non-empty cells are joined with ", " and kept byte for byte, spaces and commas included; "45",
// "", "0" gives "45, 0". A row whose first cell (the angle) is empty joins to "", even when the
// other six are filled.
TEST(JoinFreeLineRow, SkipsEmptyCellsAndNeedsAnAngle) {
    const JoinCase cases[] = {
        {Row({"0", "0", "0", "0", "3.175", "", ""}), "0, 0, 0, 0, 3.175"},
        {Row({"45", "", "0", "0", "5", "2", "-1"}), "45, 0, 0, 5, 2, -1"},
        {Row({"", "1", "2", "3", "4", "5", "-6"}), ""},
        {Row({" 30", "1 ", "", "", "", "", ""}), " 30, 1 "},
        {Row({"", "", "", "", "", "", ""}), ""},
        {Row({"abc", "x,y", "", "", "", "", "z"}), "abc, x,y, z"},
    };
    for (const JoinCase& c : cases)
        EXPECT_EQ(JoinFreeLineRow(c.row), c.line);
}

// One empty row, as a new grid holds, writes an empty line before the closing ";"; no rows writes
// none. Both count 0 families, an empty name leaves "*, " before the count, and "mm" is written as
// given.
TEST(FreeLinePatternLines, StartStateWritesHeaderEmptyLineAndClose) {
    auto lines = FreeLinePatternLines("INCH", "Name hatch", "MODEL", {FreeLineRow{}});
    EXPECT_EQ(PatFileBytes(lines),
              ";%UNITS=INCH\r\n;\r\n*Name hatch, 0 line families\r\n;%TYPE=MODEL\r\n\r\n;\r\n");
    auto drafting = FreeLinePatternLines("mm", "", "DRAFTING", {});
    EXPECT_EQ(PatFileBytes(drafting),
              ";%UNITS=mm\r\n;\r\n*, 0 line families\r\n;%TYPE=DRAFTING\r\n;\r\n");
}

// Index 2 is the name line. Empty rows are not counted, so the three rows of two give 2, and one
// family takes the singular. A name that already ends in a count phrase, even with extra blanks,
// gets the current count instead; any other comma text is kept whole.
TEST(FreeLinePatternLines, TheDescriptionCountsTheFamiliesUnlessTheNameCarriesItsOwn) {
    const std::vector<FreeLineRow> one = {FreeLineRow{"0", "0", "0", "0", "1"}};
    const std::vector<FreeLineRow> two = {FreeLineRow{"0", "0", "0", "0", "1"}, FreeLineRow{},
                                          FreeLineRow{"90", "0", "0", "0", "1"}};
    struct Case {
        std::string name;
        const std::vector<FreeLineRow>* rows;
        std::string line;
    };
    const Case cases[] = {
        {"Tiles", &one, "*Tiles, 1 line family"},
        {"Tiles", &two, "*Tiles, 2 line families"},
        // A loaded file's own description is kept, commas and all.
        {"ANSI31, ANSI Iron, Brick, Stone masonry", &one, "*ANSI31, ANSI Iron, Brick, Stone masonry"},
        {"PAT1,", &one, "*PAT1,"},
        // Our own count, read back from a file, follows the rows again.
        {"Tiles, 1 line family", &two, "*Tiles, 2 line families"},
        {"Tiles,  7 line families", &one, "*Tiles, 1 line family"},
        {"Tiles, 7 line families of mine", &one, "*Tiles, 7 line families of mine"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FreeLinePatternLines("MM", c.name, "MODEL", *c.rows)[2], c.line) << c.name;
}

// A CR LF file with a header, two families and the closing ";" line.
const char* const kHalfstoneFile =
    ";%UNITS=MM\r\n;\r\n*Halfstone pattern\r\n;%TYPE=MODEL\r\n"
    "0.000, 0, 0, 0, 125.000, 210.000, -10.000\r\n"
    "0.000, 0.000, 50.000, 0, 125.000, 210.000, -10.000\r\n"
    ";\r\n";

// Fields keep their text as written ("0.000", not "0"), and a single pattern never sets
// secondPatternMet.
TEST(ReadFreeLineFile, LoadsABrickFile) {
    FreeLineFile file = ReadFreeLineFile(kHalfstoneFile);
    EXPECT_EQ(file.units, "MM");
    EXPECT_EQ(file.type, "MODEL");
    EXPECT_EQ(file.name, "Halfstone pattern");
    ASSERT_EQ(file.rows.size(), 2u);
    EXPECT_EQ(file.rows[0], Row({"0.000", "0", "0", "0", "125.000", "210.000", "-10.000"}));
    EXPECT_EQ(file.rows[1], Row({"0.000", "0.000", "50.000", "0", "125.000", "210.000", "-10.000"}));
    EXPECT_FALSE(file.secondPatternMet);
}

// An unset name, units or type means the reader found no such header line at all, which differs
// from one found with an empty value.
struct ReadCase {
    const char* title;
    std::string bytes;
    std::optional<std::string> name, units, type;
    std::vector<FreeLineRow> rows;
    bool secondPattern;
};

// Gives each parameterised case its title in gtest's failure output.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.title; }

class ReadFreeLineFileTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadFreeLineFileTest, ReadsTheFirstPattern) {
    const ReadCase& c = GetParam();
    FreeLineFile file = ReadFreeLineFile(c.bytes);
    EXPECT_EQ(file.name, c.name);
    EXPECT_EQ(file.units, c.units);
    EXPECT_EQ(file.type, c.type);
    EXPECT_EQ(file.rows, c.rows);
    EXPECT_EQ(file.secondPatternMet, c.secondPattern);
}

// 300 characters, long enough that the reader drops a header value and every family field after
// the first, as the two long cases below expect.
const std::string kLong(300, 'x');

// Prefixes are matched in any case, and known values come back upper-cased while unknown ones stay
// as written. A second name line before any family replaces the first; after a family it ends the
// read and sets secondPatternMet. A lone CR ends a line, and trimming removes blanks and bytes
// below space but keeps 0x7F. A NUL inside a name stays, while a field holding only a NUL trims to
// empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadFreeLineFileTest,
    ::testing::Values(
        ReadCase{"lower-case prefixes and values", ";%units=inch\n;%type=drafting\n*a\n", "a", "INCH",
                 "DRAFTING", {}, false},
        ReadCase{"units without value is a comment", ";%UNITS=\n", {}, {}, {}, {}, false},
        ReadCase{"unknown units and type are kept as written", ";%UNITS=Feet\n;%TYPE=PAPER\n", {}, "Feet",
                 "PAPER", {}, false},
        ReadCase{"description stays in the name", "*PAT1, my description\n", "PAT1, my description", {},
                 {}, {}, false},
        ReadCase{"second name before a family replaces", "*ONE\n*TWO\n0,0,0,0,1\n", "TWO", {}, {},
                 {Row({"0", "0", "0", "0", "1"})}, false},
        ReadCase{"second name after a family stops", "*ONE\n0,0,0,0,1\n*TWO\n5,0,0,0,1\n", "ONE", {}, {},
                 {Row({"0", "0", "0", "0", "1"})}, true},
        ReadCase{"header lines after a family", "*A\n1,2\n;%UNITS=MM\n%VERSION=3\n", "A", {}, {},
                 {Row({"1", "2"}), Row({"%VERSION=3"})}, false},
        ReadCase{"version line in the header is skipped", "%version=3.0\r\n*A\r\n", "A", {}, {}, {},
                 false},
        ReadCase{"nine fields keep seven", "*N\n0, 0,0, 0,6.35, 3.175,-3.175, 1, -1\n", "N", {}, {},
                 {Row({"0", "0", "0", "0", "6.35", "3.175", "-3.175"})}, false},
        ReadCase{"five fields leave the pens empty", "*N\n0,0,0,0,3.175\n", "N", {}, {},
                 {Row({"0", "0", "0", "0", "3.175"})}, false},
        ReadCase{"fields trimmed of blanks and control characters", "*N\n\t45 ,\x01 1\x7f, 2 \n", "N", {},
                 {}, {Row({"45", "1\x7f", "2"})}, false},
        ReadCase{"CR, LF and CR LF", "*N\r0,0,0,0,1\n90,0,0,0,1\r\n;\r", "N", {}, {},
                 {Row({"0", "0", "0", "0", "1"}), Row({"90", "0", "0", "0", "1"})}, false},
        ReadCase{"empty lines and a lone star are skipped", "*F\n;\n\n*\n0,0,0,0,1\n\n*\n", "F", {}, {},
                 {Row({"0", "0", "0", "0", "1"})}, false},
        ReadCase{"a long header line loses its value", "*" + kLong + "\n", "", {}, {}, {}, false},
        ReadCase{"a long family keeps its first field only", "*N\n12," + kLong + "\n", "N", {}, {},
                 {Row({"12"})}, false},
        ReadCase{"no final line end", "*N\n1,2,3", "N", {}, {}, {Row({"1", "2", "3"})}, false},
        ReadCase{"empty file", "", {}, {}, {}, {}, false},
        ReadCase{"NUL bytes are text", std::string("*N\0X\n\0,1\n", 9), std::string("N\0X", 3), {}, {},
                 {Row({"", "1"})}, false}));

// The name read back carries the count the writer added ("Tegels één, 3 line families"), and rows
// with empty pen cells read back equal to what was written.
TEST(ReadFreeLineFile, ReadsBackWhatTheWriterWrote) {
    std::vector<FreeLineRow> rows = {Row({"0", "0", "0", "0", "3.175", "", ""}),
                                     Row({"45", "1.5", "-2", "0", "5", "2", "-1"}),
                                     Row({"90", "abc", "0", "0", "6.35", "3.175", "-3.175"})};
    FreeLineFile file =
        ReadFreeLineFile(PatFileBytes(FreeLinePatternLines("MM", "Tegels één", "DRAFTING", rows)));
    EXPECT_EQ(file.name, "Tegels één, 3 line families");
    EXPECT_EQ(file.units, "MM");
    EXPECT_EQ(file.type, "DRAFTING");
    EXPECT_EQ(file.rows, rows);
}

// The ";" line after the type line and the empty line after the family are both skipped, and all
// ten decimals survive.
TEST(ReadFreeLineFile, SkipsTheEmptyLinesOfAFigureFile) {
    FreeLineFile file = ReadFreeLineFile(
        ";%UNITS=MM\r\n;\r\n*bricks\r\n;%TYPE=MODEL\r\n;\r\n"
        "0.0000000000, 10.0000000000, 20.0000000000, 0.0000000000, 100.0000000000, 50.0000000000, "
        "-50.0000000000\r\n\r\n;\r\n");
    EXPECT_EQ(file.name, "bricks");
    ASSERT_EQ(file.rows.size(), 1u);
    EXPECT_EQ(file.rows[0][6], "-50.0000000000");
}

// droppedDashRows holds 1-based row numbers of families with more than two dash lengths: row 1 had
// six, row 4 had four. A trailing comma, or trailing blanks and a tab, add no dash. The warning
// names those rows, and an empty list gives "".
TEST(ReadFreeLineFile, NamesTheFamiliesWhoseFurtherDashesAreLeftOut) {
    const FreeLineFile file = ReadFreeLineFile(
        "*FL4,x\n"
        "30, 0,0, 0,8, 6,-1,0,-1,2,-2\n"  // three dashes: the third pair is left out
        "45, 0,0, 0,3.175, 1, -1,\n"       // a trailing comma loses nothing
        "45, 0,0, 0,3.175, 1, -1\n"
        "0, 0,0, 0,6.35, 3.175,-3.175, 1, -1\n"
        "90, 0,0, 0,5, 1, -1, \t\n");
    ASSERT_EQ(file.rows.size(), 5u);
    EXPECT_EQ(file.rows[0], (FreeLineRow{"30", "0", "0", "0", "8", "6", "-1"}));
    EXPECT_EQ(file.droppedDashRows, (std::vector<std::size_t>{1, 4}));
    EXPECT_EQ(DroppedDashesWarning(file.droppedDashRows),
              "The grid holds one pen-down and one pen-up length per line family, so the further "
              "dash lengths of these families were left out: row 1, row 4.");
    EXPECT_EQ(DroppedDashesWarning({}), "");
}

// 200000 families all load; none of them is cut off.
TEST(ReadFreeLineFile, ManyFamiliesLoad) {
    std::string bytes = "*BIG\n";
    for (int i = 0; i < 200000; ++i)
        bytes += "0, 0, 0, 0, 1\n";
    EXPECT_EQ(ReadFreeLineFile(bytes).rows.size(), 200000u);
}

}  // namespace
}  // namespace quiltmark
