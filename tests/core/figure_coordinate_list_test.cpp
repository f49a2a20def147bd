/*
 * Tests writing and reading the text coordinate list of a figure. The list is a header of
 * ";%SIZE=", ";%UNITS=", a "*" name line and ";%TYPE=", followed by one comma-separated line per
 * row. CoordinateListBytes and CoordinateListLines write a FigureModel. ReadCoordinateList reads
 * bytes into an existing FigureModel and returns an outcome, an optional message, whether a new
 * figure was started, whether the rows were completed, and how many data lines were read. The
 * tests compare against fixture files byte for byte and cover round trips, hand-written lists,
 * size parsing, clipping, line endings, bad input and the window's message texts.
 */
#include "core/figure/coordinate_list.h"

#include <string>

#include <gtest/gtest.h>

#include "fixture_files.h"

#include "core/file_io.h"

namespace quiltmark {
namespace {

// Loads the raw bytes of a file from the figure folder of the test fixtures.
std::string Fixture(const std::string& name) {
    return testing::FixtureBytes("figure/" + name);
}

// The figure that two_segments.txt holds; it is used both to write that file and to check what is
// read from it.
FigureModel ExampleFigure() {
    FigureModel figure;
    figure.tileWidth = 100;
    figure.tileHeight = 100;
    figure.units = "MM";
    figure.name = "Name Hatch";
    figure.type = "MODEL";
    figure.rows = {{"10.000", "20.000", "60.000", "20.000"}, {"0.000", "0.000", "100.000", "100.000"}};
    return figure;
}

// The editor as it is at start: no tile, one empty row, INCH selected.
FigureModel StartFigure() {
    // Only units, name and type are set; the tile sides and rows keep their defaults.
    FigureModel figure;
    figure.units = "INCH";
    figure.name = "Name Hatch";
    figure.type = "MODEL";
    return figure;
}

// Compares all six fields, so any header value or cell that is lost or changed on a round trip
// fails.
void ExpectSameFigure(const FigureModel& actual, const FigureModel& expected) {
    EXPECT_EQ(actual.tileWidth, expected.tileWidth);
    EXPECT_EQ(actual.tileHeight, expected.tileHeight);
    EXPECT_EQ(actual.units, expected.units);
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.type, expected.type);
    EXPECT_EQ(actual.rows, expected.rows);
}

TEST(CoordinateListWriting, WritesTheExampleByteForByte) {
    // Byte for byte, so the line endings and the three-decimal cells must match the fixture
    // exactly.
    EXPECT_EQ(CoordinateListBytes(ExampleFigure()), Fixture("two_segments.txt"));
}

TEST(CoordinateListWriting, WritesCellsExactlyAsTheyStand) {
    // Cells are written without trimming or reformatting. The "1,5" cell adds an extra comma, so
    // its line carries five comma-separated items.
    FigureModel figure = ExampleFigure();
    figure.units = "feet";
    figure.name = " x ";
    figure.rows = {{"", "", "", ""}, {"1,5", " 2", "abc", ""}};
    EXPECT_EQ(CoordinateListLines(figure),
              (std::vector<std::string>{";%SIZE=100,100", ";%UNITS=feet", "* x ", ";%TYPE=MODEL", ",,,",
                                        "1,5, 2,abc,"}));
}

TEST(CoordinateListReading, TheExampleComesBackUnchanged) {
    FigureModel figure = StartFigure();
    // Reading into the start figure shows each header value replacing the one already there, for
    // example INCH becoming MM.
    CoordinateListRead read = ReadCoordinateList(Fixture("two_segments.txt"), figure);
    EXPECT_EQ(read.outcome, CoordinateListRead::Outcome::Completed);
    EXPECT_FALSE(read.message.has_value());
    EXPECT_TRUE(read.newFigure);
    EXPECT_TRUE(read.completed);
    EXPECT_EQ(read.dataLines, 2u);
    ExpectSameFigure(figure, ExampleFigure());
}

TEST(CoordinateListReading, RoundTripKeepsEmptyAndOddCells) {
    FigureModel saved = ExampleFigure();
    saved.units = "INCH";
    saved.type = "DRAFTING";
    saved.name = "  two  words ";
    saved.rows = {{"", "", "", ""}, {"10", "20", "", "30"}, {"abc", "1", "2", "3"}, {"5", "5", "6", "6"}};
    FigureModel opened = StartFigure();
    // These rows must vanish: a list with a size line replaces the grid, whereas without one the
    // data is added after it.
    opened.rows = {{"9", "9", "9", "9"}, {"8", "8", "8", "8"}};
    // Empty rows, an unreadable cell and a name with outer blanks survive writing and reading, and
    // writing again gives the same bytes.
    ReadCoordinateList(CoordinateListBytes(saved), opened);
    ExpectSameFigure(opened, saved);
    EXPECT_EQ(CoordinateListBytes(opened), CoordinateListBytes(saved));
}

TEST(CoordinateListReading, ADecimalSizeComesBackByteForByte) {
    // A regular hexagon's tile: written with its three decimals, read exactly.
    const std::string list =
        ";%SIZE=12,6.928\r\n;%UNITS=INCH\r\n*hexagon\r\n;%TYPE=MODEL\r\n0,3.464,2,0\r\n2,0,6,0\r\n";
    FigureModel figure = StartFigure();
    EXPECT_EQ(ReadCoordinateList(list, figure).outcome, CoordinateListRead::Outcome::Completed);
    EXPECT_EQ(figure.tileWidth, 12);
    // The tile side holds a fraction here, and 6.928 compares equal, so no rounding happened on
    // the way in.
    EXPECT_EQ(figure.tileHeight, 6.928);
    EXPECT_EQ(CoordinateListBytes(figure), list);
    // A side with trailing zeros is written as the number it is.
    figure.tileWidth = 141.42;
    figure.tileHeight = 989.95;
    // Written with as many decimals as the value needs, so 141.42 does not become 141.420.
    EXPECT_EQ(CoordinateListLines(figure).front(), ";%SIZE=141.42,989.95");
}

TEST(CoordinateListReading, AcceptsHandWrittenLists) {
    FigureModel figure = StartFigure();
    // MM is set first, so the INCH that follows can only have come from the file.
    figure.units = "MM";
    CoordinateListRead read = ReadCoordinateList(Fixture("hand_written.txt"), figure);
    EXPECT_EQ(read.outcome, CoordinateListRead::Outcome::Completed);
    EXPECT_EQ(figure.tileWidth, 150);   // ;%size= 150 , 75
    EXPECT_EQ(figure.tileHeight, 75);
    EXPECT_EQ(figure.units, "INCH");     // ;%units=inch
    EXPECT_EQ(figure.name, "  spaced name  ");
    EXPECT_EQ(figure.type, "DRAFTING");  // ;%type=drafting
    // " 1, 2 ,3" gives three trimmed items; "4,5,6,7,8,9" only four. The header
    // lines after the first data line change nothing.
    EXPECT_EQ(figure.rows, (std::vector<FigureRow>{{"1", "2", "3", ""}, {"4", "5", "6", "7"}}));
}

TEST(CoordinateListReading, ASecondPatternStopsWithTheDutchWarning) {
    FigureModel figure = StartFigure();
    // The list holds a second named hatch; everything read before it is kept.
    CoordinateListRead read = ReadCoordinateList(Fixture("second_pattern.txt"), figure);
    EXPECT_EQ(read.outcome, CoordinateListRead::Outcome::SecondPattern);
    ASSERT_TRUE(read.message.has_value());
    // Unlike a refused size, this is an error box with its own caption.
    EXPECT_EQ(read.message->box, FigureMessage::Box::Error);
    EXPECT_EQ(read.message->caption, "Pas op!");
    EXPECT_EQ(read.message->text,
              "Dit bestand bevat meerdere arceringen, alleen de eerste wordt gelezen de rest gaat "
              "verloren!");
    // What came before stays and is completed: no trailing empty row.
    EXPECT_TRUE(read.completed);
    EXPECT_EQ(figure.name, "first");
    EXPECT_EQ(figure.rows, (std::vector<FigureRow>{{"10", "20", "60", "20"}, {"0", "0", "100", "100"}}));
}

struct SizeCase {
    const char* name;
    const char* line;
    double width;  // 0: refused
    double height;
    const char* message;  // for a refused size
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class SizeLines : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeLines, SetTheTileOrStopTheReading) {
    const SizeCase& c = GetParam();
    FigureModel figure = ExampleFigure();
    figure.tileWidth = 40;
    figure.tileHeight = 30;
    const std::vector<FigureRow> rowsBefore = figure.rows;
    CoordinateListRead read =
        ReadCoordinateList(std::string(c.line) + "\r\n;%UNITS=INCH\r\n1,1,2,2\r\n", figure);
    if (c.width != 0) {
        EXPECT_EQ(read.outcome, CoordinateListRead::Outcome::Completed);
        EXPECT_TRUE(read.newFigure);
        EXPECT_EQ(figure.tileWidth, c.width);
        EXPECT_EQ(figure.tileHeight, c.height);
        // A good size line starts a new figure, so the one data line replaces the example rows.
        EXPECT_EQ(figure.rows, (std::vector<FigureRow>{{"1", "1", "2", "2"}}));
        return;
    }
    // Reading stops at the size line: nothing after it is read, nothing is
    // completed, the grid and the tile stay as they were.
    EXPECT_EQ(read.outcome, CoordinateListRead::Outcome::Failed);
    ASSERT_TRUE(read.message.has_value());
    EXPECT_EQ(read.message->box, FigureMessage::Box::Warning);
    EXPECT_EQ(read.message->caption, "");
    EXPECT_EQ(read.message->text, c.message);
    EXPECT_FALSE(read.completed);
    EXPECT_FALSE(read.newFigure);
    EXPECT_EQ(figure.tileWidth, 40);
    EXPECT_EQ(figure.tileHeight, 30);
    EXPECT_EQ(figure.units, "MM");
    EXPECT_EQ(figure.rows, rowsBefore);
}

// Each case is named by its name field. Of those refused, "12.5001" has four decimals, "0.0004" is
// below a thousandth, "1e12" is beyond 32 bits and "1e999" does not fit a double. When both items
// are bad, the width is reported. A third item, as in "12,5,10", is ignored.
INSTANTIATE_TEST_SUITE_P(
    Lists, SizeLines,
    ::testing::Values(SizeCase{"Plain", ";%SIZE=150,75", 150, 75, ""},
                      SizeCase{"LowerCaseWithBlanks", ";%size= 150 , 75", 150, 75, ""},
                      // Up to three decimals, as the coordinates have, are
                      // read exactly; more are refused, not rounded.
                      SizeCase{"HexagonTile", ";%SIZE=12,6.928", 12, 6.928, ""},
                      SizeCase{"HerringboneTile", ";%SIZE=141.42,989.95", 141.42, 989.95, ""},
                      SizeCase{"Thousandths", ";%SIZE=2.001,7.5", 2.001, 7.5, ""},
                      SizeCase{"TrailingZerosDoNotCount", ";%SIZE=12.50000,7.2500", 12.5, 7.25, ""},
                      SizeCase{"WidthWithFourDecimals", ";%SIZE=12.5001,10", 0, 0, "Incorrect X-SIZE in file"},
                      SizeCase{"HeightWithFourDecimals", ";%SIZE=12,6.9282", 0, 0, "Incorrect Y-SIZE in file"},
                      SizeCase{"BelowAThousandth", ";%SIZE=40,0.0004", 0, 0, "Incorrect Y-SIZE in file"},
                      SizeCase{"TinyFraction", ";%SIZE=40,30.000001", 0, 0, "Incorrect Y-SIZE in file"},
                      SizeCase{"WholeWithDecimals", ";%SIZE=12.000,7", 12, 7, ""},
                      SizeCase{"CommaOnlySeparates", ";%SIZE=12,5,10", 12, 5, ""},
                      SizeCase{"ExponentAfterUpperCasing", ";%SIZE=1e2,2E1", 100, 20, ""},
                      SizeCase{"NoSecondItem", ";%SIZE=150", 0, 0, "Incorrect Y-SIZE in file"},
                      SizeCase{"EmptySecondItem", ";%SIZE=150,", 0, 0, "Incorrect Y-SIZE in file"},
                      SizeCase{"WidthNotANumber", ";%SIZE=abc,10", 0, 0, "Incorrect X-SIZE in file"},
                      SizeCase{"WidthEmpty", ";%SIZE=,10", 0, 0, "Incorrect X-SIZE in file"},
                      SizeCase{"BothBadReportsWidth", ";%SIZE=x,y", 0, 0, "Incorrect X-SIZE in file"},
                      SizeCase{"ZeroWidth", ";%SIZE=0,10", 0, 0, "Incorrect X-SIZE in file"},
                      SizeCase{"NegativeHeight", ";%SIZE=10,-10", 0, 0, "Incorrect Y-SIZE in file"},
                      SizeCase{"BeyondThirtyTwoBits", ";%SIZE=1e12,10", 0, 0, "Incorrect X-SIZE in file"},
                      SizeCase{"HeightTooLargeForADouble", ";%SIZE=10,1e999", 0, 0,
                               "Incorrect Y-SIZE in file"}),
    [](const ::testing::TestParamInfo<SizeCase>& row) { return std::string(row.param.name); });

TEST(CoordinateListReading, AFailedSizeAfterAGoodOneKeepsTheNewFigure) {
    FigureModel figure = ExampleFigure();
    // The first size line starts a new 50 by 60 figure with one empty row. The second is refused,
    // so the data line after it is never read.
    CoordinateListRead read = ReadCoordinateList(";%SIZE=50,60\r\n;%SIZE=50\r\n1,2,3,4\r\n", figure);
    EXPECT_EQ(read.outcome, CoordinateListRead::Outcome::Failed);
    EXPECT_TRUE(read.newFigure);
    EXPECT_EQ(figure.tileWidth, 50);
    EXPECT_EQ(figure.tileHeight, 60);
    EXPECT_EQ(figure.rows, std::vector<FigureRow>{FigureRow{}});
}

struct HeaderCase {
    const char* line;
    const char* units;
    const char* type;
};

// Known values are upper-cased; any other value is kept as the file has
// it, to be shown and written again unchanged.
TEST(CoordinateListReading, UnitsAndTypeKeepTheFilesValue) {
    // A value with a leading blank, such as " MM", is not recognised, so it is kept as written. An
    // empty units value leaves INCH in place. None of these lines ends in a line break, yet each
    // is still read.
    for (HeaderCase c : {HeaderCase{";%UNITS=inch", "INCH", "MODEL"},
                         HeaderCase{";%units=Mm", "MM", "MODEL"},
                         HeaderCase{";%UNITS=feet", "feet", "MODEL"},
                         HeaderCase{";%UNITS= MM", " MM", "MODEL"},
                         HeaderCase{";%UNITS=", "INCH", "MODEL"},
                         HeaderCase{";%TYPE=drafting", "INCH", "DRAFTING"},
                         HeaderCase{";%TYPE=sketch", "INCH", "sketch"}}) {
        FigureModel figure = StartFigure();
        ReadCoordinateList(c.line, figure);
        EXPECT_EQ(figure.units, c.units) << c.line;
        EXPECT_EQ(figure.type, c.type) << c.line;
    }
}

TEST(CoordinateListReading, ALoneStarAndSemicolonLinesAreIgnored) {
    FigureModel figure = StartFigure();
    // An empty size value neither sets the tile nor stops the reading, since the later name line
    // still takes effect.
    ReadCoordinateList("*\r\n;\r\n;;\r\n;%SIZE=\r\n*named\r\n", figure);
    EXPECT_EQ(figure.name, "named");
    EXPECT_EQ(figure.tileWidth, 0);
}

struct DataCase {
    const char* line;
    FigureRow row;
};

TEST(CoordinateListReading, DataLinesGiveUpToFourTrimmedItems) {
    // Items are trimmed only at their ends, so blanks and tabs inside stay. Items after the fourth
    // are dropped, and missing ones are left empty. A tile is set so the "abc" row, not being a
    // segment, can be checked kept as is.
    for (DataCase c : {DataCase{"1, 2 ,3", {"1", "2", "3", ""}},
                       DataCase{"1,2,3,4,5,6", {"1", "2", "3", "4"}},
                       DataCase{",,,", {"", "", "", ""}},
                       DataCase{"  ", {"", "", "", ""}},
                       DataCase{"abc", {"abc", "", "", ""}},
                       DataCase{"a b , c\td ,,x", {"a b", "c\td", "", "x"}}}) {
        FigureModel figure = StartFigure();
        figure.tileWidth = 100;
        figure.tileHeight = 100;
        ReadCoordinateList(std::string(c.line) + "\r\n", figure);
        EXPECT_EQ(figure.rows, std::vector<FigureRow>{c.row}) << '"' << c.line << '"';
    }
}

TEST(CoordinateListReading, WithoutSizeLineTheDataGoesAfterTheCurrentRows) {
    FigureModel figure = ExampleFigure();
    figure.rows = {{"1", "1", "2", "2"}, {"3", "3", "", ""}};
    // Without a size line, the grid's last row, here the incomplete "3,3", is dropped before the
    // two data rows are added, which leaves three rows.
    CoordinateListRead read = ReadCoordinateList("5,5,6,6\n7,7,8,8\n", figure);
    EXPECT_FALSE(read.newFigure);
    EXPECT_EQ(figure.rows,
              (std::vector<FigureRow>{{"1", "1", "2", "2"}, {"5", "5", "6", "6"}, {"7", "7", "8", "8"}}));
}

TEST(CoordinateListReading, WithoutDataTheLastRowOfTheGridGoes) {
    FigureModel figure = ExampleFigure();
    // With no data lines, only the grid's last row goes; the header line still renames the figure.
    ReadCoordinateList("*renamed\r\n", figure);
    EXPECT_EQ(figure.name, "renamed");
    EXPECT_EQ(figure.rows, (std::vector<FigureRow>{{"10.000", "20.000", "60.000", "20.000"}}));
}

TEST(CoordinateListReading, LinesEndAtCarriageReturnLineFeedOrBoth) {
    // The lists end lines with CR alone, LF alone, and a mix with blank lines. Blank lines give no
    // rows here, and a last line without an ending is still read.
    for (const char* bytes : {";%SIZE=100,100\r*n\r1,2,3,4\r5,6,7,8", ";%SIZE=100,100\n*n\n1,2,3,4\n5,6,7,8\n",
                              ";%SIZE=100,100\r\n*n\n\r1,2,3,4\n\n5,6,7,8\r\n\r\n"}) {
        FigureModel figure = StartFigure();
        ReadCoordinateList(bytes, figure);
        EXPECT_EQ(figure.name, "n");
        EXPECT_EQ(figure.rows, (std::vector<FigureRow>{{"1", "2", "3", "4"}, {"5", "6", "7", "8"}}));
    }
}

TEST(CoordinateListReading, RowsOutsideTheTileAreClippedOrRemoved) {
    FigureModel figure = StartFigure();
    CoordinateListRead read = ReadCoordinateList(
        ";%SIZE=100,100\r\n120,10,150,90\r\n-10,50,50,50\r\n200,110,300,300\r\n", figure);
    EXPECT_TRUE(read.completed);
    EXPECT_EQ(read.dataLines, 3u);
    EXPECT_EQ(figure.rows, (std::vector<FigureRow>{{"0.000", "50.000", "50.000", "50.000"}}));

    FigureModel single = StartFigure();
    ReadCoordinateList(";%SIZE=100,100\r\n120,10,150,90\r\n", single);
    // With every row removed, the grid keeps one empty row.
    EXPECT_EQ(single.rows, std::vector<FigureRow>{FigureRow{}});
}

TEST(CoordinateListReading, RowsInsideKeepTheirOrderAmongManyOutside) {
    // Rows inside and outside the tile taking turns: every inside row stays,
    // in file order, and every outside row goes.
    std::string list = ";%SIZE=100,100\r\n";
    std::vector<FigureRow> inside;
    // With y = i % 100, rows 100, 200 and 300 lie on the tile's bottom edge and still count as
    // inside.
    for (int i = 1; i <= 300; ++i) {
        const std::string y = std::to_string(i % 100);
        list += "10," + y + ",60," + y + "\r\n";
        list += "200,200,300,300\r\n";
        inside.push_back({"10", y, "60", y});
    }
    FigureModel figure = StartFigure();
    CoordinateListRead read = ReadCoordinateList(list, figure);
    EXPECT_TRUE(read.completed);
    EXPECT_EQ(read.dataLines, 600u);
    EXPECT_EQ(figure.rows, inside);
}

TEST(CoordinateListReading, EmptyAndBinaryInputDoNoHarm) {
    FigureModel figure = ExampleFigure();
    CoordinateListRead read = ReadCoordinateList("", figure);
    // Empty input counts as completed with no data, so the example's last row goes and one row is
    // left.
    EXPECT_EQ(read.outcome, CoordinateListRead::Outcome::Completed);
    EXPECT_EQ(figure.rows.size(), 1u);

    FigureModel other = StartFigure();
    other.rows.clear();  // a grid without rows gets its one row back
    // The length is given explicitly so the embedded zero byte does not end the string. The size
    // line comes after a data line, so it changes nothing.
    const std::string binary("\0\x01\xff,\x80\r\n;%SIZE=\xff,1\r\n", 16);
    ReadCoordinateList(binary, other);
    EXPECT_EQ(other.rows.size(), 1u);
    // Bytes that are not text are kept in the cell as they stand.
    EXPECT_EQ(other.rows[0][0], std::string("\0\x01\xff", 3));
}

TEST(CoordinateListMessages, QuestionsAndWarningsOfTheWindow) {
    EXPECT_EQ(OpenListQuestion(), (FigureMessage{FigureMessage::Box::Question, "Open",
                                                 "Open list and drop current figure?"}));
    // The question and the file path are joined with a carriage return.
    EXPECT_EQ(OverwriteListQuestion("/home/ann/figure.txt"),
              (FigureMessage{FigureMessage::Box::Question, "Question",
                             "File already exists Overwrite?\r/home/ann/figure.txt"}));
    EXPECT_EQ(ListNotErasedWarning(),
              (FigureMessage{FigureMessage::Box::Warning, "", "File can not be erased"}));
    EXPECT_EQ(ListSaveFailedWarning("Disk full"),
              (FigureMessage{FigureMessage::Box::Warning, "", "Disk full"}));
}

}  // namespace
}  // namespace quiltmark
