/*
 * Checks the SVG reader end to end. ImportSvg parses the bytes, converts lengths to the figure's
 * units, finds the tile and places the drawing in tile coordinates with y upward. It returns
 * figure rows plus notes, or fails with a message that starts with the file name. Fixture files
 * and inline snippets pin down tile sizes, units, sample rows and notes. Further tests cover curve
 * chords and their tolerance, error messages, size limits and the choice between the SVG and DXF
 * readers by file name.
 */
#include "core/svg/svg_reader.h"

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixture_files.h"

#include "core/dxf/drawing_file.h"
#include "core/dxf/drawing_import.h"
#include "core/numbers.h"

namespace quiltmark {
namespace {

// Joins the four cells with commas, in the three-decimal form the reader writes, so a whole row
// can be compared as one string.
std::string Row(const FigureRow& row) {
    return row[0] + "," + row[1] + "," + row[2] + "," + row[3];
}

bool HasRow(const FigureModel& figure, const std::string& text) {
    for (const FigureRow& row : figure.rows)
        if (Row(row) == text)
            return true;
    return false;
}

// True if either end of any row equals the point, which shows that some chord passes through it.
bool HasEnd(const FigureModel& figure, const std::string& point) {
    for (const FigureRow& row : figure.rows)
        if (row[0] + "," + row[1] == point || row[2] + "," + row[3] == point)
            return true;
    return false;
}

// Puts each note on its own line, so failures print them all and HasNote can search across them.
std::string AllNotes(const DrawingImport& import) {
    std::string all;
    for (const std::string& note : import.notes)
        all += note + "\n";
    return all;
}

bool HasNote(const DrawingImport& import, const std::string& part) {
    return AllNotes(import).find(part) != std::string::npos;
}

// currentUnits is the unit assumed when the drawing names none, as the paths and no_units cases
// show.
DrawingImport Import(const std::string& bytes, const std::string& name, const char* units = "INCH") {
    DrawingImportOptions options;
    options.currentUnits = units;
    return ImportSvg(bytes, name, options);
}

// --- The fixtures -----------------------------------------------------------

struct FixtureCase {
    const char* file;
    // The expected tile size, in the units named below.
    std::int32_t width, height;
    const char* units;
    std::size_t rows;
    std::vector<const char*> someRows;  // rows that must be there, as written
    std::vector<const char*> notes;     // parts of notes that must be there
};

// ctest names each case after what it holds.
inline void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.file; }

class SvgFixtures : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(SvgFixtures, ReadAsTheDrawingShows) {
    const FixtureCase& c = GetParam();
    // Fixtures are read from the svg folder but reported under their bare file name.
    const DrawingImport import = Import(testing::FixtureBytes(std::string("svg/") + c.file), c.file);
    ASSERT_TRUE(import.ok) << import.error;
    EXPECT_EQ(import.figure.tileWidth, c.width);
    EXPECT_EQ(import.figure.tileHeight, c.height);
    EXPECT_EQ(import.figure.units, c.units);
    EXPECT_EQ(import.figure.rows.size(), c.rows) << AllNotes(import);
    for (const char* row : c.someRows)
        EXPECT_TRUE(HasRow(import.figure, row)) << row;
    for (const char* note : c.notes)
        EXPECT_TRUE(HasNote(import, note)) << note << " not in\n" << AllNotes(import);
    // Every row must lie inside the tile: x cells (even indices) from 0 to the width, and y cells
    // from 0 to the height.
    for (const FigureRow& row : import.figure.rows) {
        for (int i = 0; i < 4; ++i) {
            const double v = ParseNumber(row[i]).value;
            EXPECT_TRUE(v >= 0 && v <= (i % 2 == 0 ? c.width : c.height)) << Row(row);
        }
    }
}

// Each case gives the file, tile width and height, units, row count, rows that must appear and
// note fragments that must appear. 254 by 127 MM is 10 by 5 inches, which is 960 by 480 pixels at
// 96 to the inch.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, SvgFixtures,
    ::testing::Values(
        // Layers as groups, the tile on a layer named "Tile", a group turned
        // and moved, a text; millimetres.
        FixtureCase{"inkscape.svg", 100, 50, "MM", 3,
                    {"0.000,0.000,100.000,0.000", "0.000,50.000,50.000,50.000", "0.000,0.000,50.000,50.000"},
                    {"The tile is the rectangle in the layer TILE: 100 by 50 MM, its lower left corner at "
                     "(10, 20).",
                     "1 <text> element left out: it is not read."}},
        // Pixels, a viewBox half the size, classes and data attributes.
        FixtureCase{"illustrator.svg", 254, 127, "MM", 6,
                    {"0.000,0.000,254.000,127.000", "0.000,63.500,127.000,63.500",
                     "127.000,63.500,127.000,127.000", "127.000,0.000,254.000,0.000",
                     "254.000,0.000,254.000,63.500", "254.000,63.500,127.000,0.000"},
                    {"The drawing is in pixels (96 to the inch): its lengths were converted to millimetres",
                     "the tile is the viewBox, 254 by 127 MM, lower left corner at (0, 0)",
                     "1 <image> element left out", "2 <text> elements left out: they are not read."}},
        // Relative commands, implicit repeats, H and V, an arc, cubic and
        // quadratic curves with their smooth mirrors; no units.
        FixtureCase{"paths.svg", 100, 100, "INCH", 70,
                    {"10.000,90.000,30.000,90.000", "30.000,90.000,30.000,70.000", "30.000,70.000,10.000,70.000",
                     "10.000,70.000,10.000,90.000", "50.000,90.000,50.000,70.000", "50.000,70.000,70.000,70.000",
                     "70.000,70.000,90.000,90.000", "90.000,90.000,90.000,70.000"},
                    {"The drawing names no units: its lengths are taken as INCH",
                     "1 arc or circle became 16 chords, each at most 0.1 INCH from its curve.",
                     "4 Bezier curves became 46 chords, each at most 0.1 INCH from its curve."}},
        // <use> of a group, moved and scaled, and of a symbol with its own
        // viewBox; a use of itself and one of nothing; inches.
        FixtureCase{"use.svg", 4, 2, "INCH", 3,
                    {"0.000,1.000,1.000,1.000", "2.000,2.000,4.000,2.000", "3.000,0.000,4.000,1.000"},
                    {"1 <use> element nested deeper than 32 or inside what it draws left out",
                     "1 <use> element of an element the drawing does not have left out"}},
        // The rect named "Tile" among others, skewX and a matrix.
        FixtureCase{"tile_rect.svg", 200, 100, "MM", 30,
                    {"0.000,50.000,200.000,50.000", "0.000,100.000,100.000,0.000", "10.000,90.000,20.000,90.000"},
                    {"The tile is the rect named \"tile\": 200 by 100 MM, its lower left corner at (50, 50).",
                     "arcs and circles became 24 chords"}}),
    [](const ::testing::TestParamInfo<FixtureCase>& row) {
        // Names each instance after the file name up to its first dot, so the name holds only
        // letters and underscores.
        std::string name = row.param.file;
        return name.substr(0, name.find('.'));
    });

TEST(SvgImport, ArcsAndCurvesBecomeChordsThroughTheirPoints) {
    // Reads the same paths fixture as the table above and checks points that lie on its curves.
    const DrawingImport import = Import(testing::FixtureBytes("svg/paths.svg"), "paths.svg");
    ASSERT_TRUE(import.ok) << import.error;
    // The half circle from (10, 50) over (30, 70) to (50, 50).
    EXPECT_TRUE(HasEnd(import.figure, "10.000,50.000"));
    EXPECT_TRUE(HasEnd(import.figure, "30.000,70.000"));
    EXPECT_TRUE(HasEnd(import.figure, "50.000,50.000"));
    // The cubic curves end where they should; the quadratic one passes
    // (20, 10) halfway.
    EXPECT_TRUE(HasEnd(import.figure, "75.000,40.000"));
    EXPECT_TRUE(HasEnd(import.figure, "95.000,40.000"));
    EXPECT_TRUE(HasEnd(import.figure, "20.000,10.000"));
    EXPECT_TRUE(HasEnd(import.figure, "50.000,5.000"));
}

// Every chord of a curve lies within the tolerance of it.
TEST(SvgImport, CurveChordsStayWithinTheTolerance) {
    // One cubic curve inside a 100 by 100 tile in millimetres. Reading the first braces as x and
    // the second as y, its control points are (0,0), (0,100), (100,100) and (100,0).
    Drawing drawing;
    drawing.units = DrawingUnits{"MM", 1, "millimetres"};
    drawing.curves.push_back(DrawingCurve{{0, 0, 100, 100}, {0, 100, 100, 0}});
    drawing.tileRectangles.push_back({0, 0, 100, 100});
    DrawingImportOptions options;
    // No chord may stray more than 0.5 from the curve.
    options.chordTolerance = 0.5;
    const DrawingImport import = ImportDrawing(drawing, options);
    ASSERT_TRUE(import.ok) << import.error;
    const std::size_t n = import.figure.rows.size();
    // A single chord would mean the curve was not split at all.
    ASSERT_GT(n, 1u);
    for (std::size_t i = 0; i < n; ++i) {
        const FigureRow& row = import.figure.rows[i];
        const double x1 = ParseNumber(row[0]).value, y1 = ParseNumber(row[1]).value;
        const double x2 = ParseNumber(row[2]).value, y2 = ParseNumber(row[3]).value;
        // The curve at the middle of the chord's parameters, and its
        // distance from the chord's line.
        const double t = (i + 0.5) / n, s = 1 - t;
        // These give the x and y of that cubic at parameter t. The check therefore assumes that
        // chord i spans t from i/n to (i+1)/n.
        const double x = 3 * s * t * t * 100 + t * t * t * 100;
        const double y = 3 * s * s * t * 100 + 3 * s * t * t * 100;
        // The distance from the curve point to the chord's line: the cross product of the chord
        // and the offset, divided by the chord's length.
        const double distance = std::fabs((x2 - x1) * (y1 - y) - (x1 - x) * (y2 - y1)) / std::hypot(x2 - x1, y2 - y1);
        // The extra 1e-3 allows for cells rounded to three decimals.
        EXPECT_LE(distance, 0.5 + 1e-3) << i;
    }
}

// One inline snippet, with its tile, units, one row that must appear and a note fragment.
struct InlineCase {
    const char* name;
    const char* svg;
    std::int32_t width, height;
    const char* units;
    const char* row;
    const char* note;  // "" for none
};

// ctest names each case after what it holds.
inline void PrintTo(const InlineCase& c, std::ostream* os) { *os << c.name; }

class SvgInline : public ::testing::TestWithParam<InlineCase> {};

// 5 cm becomes 50 MM, and 720 pt is 10 inches, or 254 MM. A 100 by 50 page with no units over a 10
// by 5 viewBox scales each unit by 10 and keeps INCH. SVG y points down, so in the mm case (0, 25)
// at the page bottom becomes the row start (0, 0).
TEST_P(SvgInline, UnitsAndTransforms) {
    const InlineCase& c = GetParam();
    const DrawingImport import = Import(c.svg, "inline.svg");
    ASSERT_TRUE(import.ok) << import.error;
    // With meet, the 10 by 10 viewBox stays square at 5 MM per unit, giving 50 by 50. That leaves
    // (100 − 50)/2 = 25 MM on each side when centred, and none with xMinYMin. With none, it
    // stretches to 100 by 50.
    EXPECT_EQ(import.figure.tileWidth, c.width);
    EXPECT_EQ(import.figure.tileHeight, c.height);
    EXPECT_EQ(import.figure.units, c.units);
    EXPECT_TRUE(HasRow(import.figure, c.row)) << c.row << " not in " << import.figure.rows.size() << " rows";
    // The label TILE is reported as "tile", and the id "tile" as layer TILE, so the tile's name
    // matches whatever its case.
    if (*c.note) {
        EXPECT_TRUE(HasNote(import, c.note)) << c.note << " not in\n" << AllNotes(import);
    }
}

// Opens the svg element with its namespace and leaves the tag open, so each case appends its own
// attributes and content.
#define SVG_OPEN "<svg xmlns=\"http://www.w3.org/2000/svg\" "
// matrix(0,1,-1,0,10,0) maps (x, y) to (10 − y, x), so (5, 0) goes to (10, 5), and (0, 0) goes to
// (10, 0), which flips to (10, 10) in a 10-high tile. rotate turns (9, 5) about (5, 5) to (5, 9),
// which flips to (5, 1). In the nested case, (3, 1) scales to (6, 2) and then moves to (8, 2),
// flipping to (8, 8). In the label case, the line at y 15 is cut to the tile from x 10 to 30,
// whose bottom is at y 20, giving height 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgInline,
    ::testing::Values(
        InlineCase{"mm", SVG_OPEN "width=\"50mm\" height=\"25mm\" viewBox=\"0 0 50 25\"><line x2=\"50\" y1=\"25\"/></svg>",
                   50, 25, "MM", "0.000,0.000,50.000,25.000", "the tile is the viewBox, 50 by 25 MM"},
        InlineCase{"cm", SVG_OPEN "width=\"5cm\" height=\"2.5cm\" viewBox=\"0 0 5 2.5\"><line x2=\"5\" y1=\"2.5\"/></svg>",
                   50, 25, "MM", "0.000,0.000,50.000,25.000", "centimetres: its lengths were converted"},
        InlineCase{"inches", SVG_OPEN "width=\"2in\" height=\"1in\" viewBox=\"0 0 20 10\"><line x2=\"20\" y1=\"10\"/></svg>",
                   2, 1, "INCH", "0.000,0.000,2.000,1.000", ""},
        InlineCase{"pixels", SVG_OPEN "width=\"960px\" height=\"480px\"><line x2=\"960\" y1=\"480\"/></svg>",
                   254, 127, "MM", "0.000,0.000,254.000,127.000", "the tile is the page (its width and height)"},
        InlineCase{"points", SVG_OPEN "width=\"720pt\" height=\"360pt\" viewBox=\"0 0 720 360\"><line x2=\"720\" y1=\"360\"/></svg>",
                   254, 127, "MM", "0.000,0.000,254.000,127.000", "points (72 to the inch)"},
        InlineCase{"no_units", SVG_OPEN "width=\"100\" height=\"50\" viewBox=\"0 0 10 5\"><line x2=\"10\" y1=\"5\"/></svg>",
                   100, 50, "INCH", "0.000,0.000,100.000,50.000", "names no units"},
        // The viewBox kept square inside a page twice as wide: centred.
        InlineCase{"meet_centred", SVG_OPEN "width=\"100mm\" height=\"50mm\" viewBox=\"0 0 10 10\"><line x2=\"10\" y2=\"10\"/></svg>",
                   50, 50, "MM", "0.000,50.000,50.000,0.000", "lower left corner at (25, 0)"},
        InlineCase{"meet_left", SVG_OPEN "width=\"100mm\" height=\"50mm\" viewBox=\"0 0 10 10\" preserveAspectRatio=\"xMinYMin meet\"><line x2=\"10\" y2=\"10\"/></svg>",
                   50, 50, "MM", "0.000,50.000,50.000,0.000", "lower left corner at (0, 0)"},
        InlineCase{"stretched", SVG_OPEN "width=\"100mm\" height=\"50mm\" viewBox=\"0 0 10 10\" preserveAspectRatio=\"none\"><line x2=\"10\" y2=\"10\"/></svg>",
                   100, 50, "MM", "0.000,50.000,100.000,0.000", ""},
        // matrix(0 1 -1 0 10 0) turns a quarter and moves.
        InlineCase{"matrix", SVG_OPEN "viewBox=\"0 0 10 10\"><g transform=\"matrix(0,1,-1,0,10,0)\"><line x2=\"5\"/></g></svg>",
                   10, 10, "INCH", "10.000,10.000,10.000,5.000", ""},
        InlineCase{"rotate_about", SVG_OPEN "viewBox=\"0 0 10 10\"><line x1=\"5\" y1=\"5\" x2=\"9\" y2=\"5\" transform=\"rotate(90 5 5)\"/></svg>",
                   10, 10, "INCH", "5.000,5.000,5.000,1.000", ""},
        // Nested groups: scale inside translate.
        InlineCase{"nested", SVG_OPEN "viewBox=\"0 0 10 10\"><g transform=\"translate(2,0)\"><g transform=\"scale(2)\"><line x2=\"3\" y1=\"1\" y2=\"1\"/></g></g></svg>",
                   10, 10, "INCH", "2.000,8.000,8.000,8.000", ""},
        // A rect named by its Inkscape label, a group named TILE.
        InlineCase{"label", SVG_OPEN "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" viewBox=\"0 0 30 30\"><rect inkscape:label=\"TILE\" x=\"10\" y=\"10\" width=\"20\" height=\"10\"/><line x1=\"0\" y1=\"15\" x2=\"30\" y2=\"15\"/></svg>",
                   20, 10, "INCH", "0.000,5.000,20.000,5.000", "the rect named \"tile\": 20 by 10"},
        InlineCase{"tile_group", SVG_OPEN "viewBox=\"0 0 30 30\"><g id=\"tile\"><rect x=\"0\" y=\"20\" width=\"15\" height=\"10\"/></g><line x1=\"0\" y1=\"30\" x2=\"15\" y2=\"20\"/></svg>",
                   15, 10, "INCH", "0.000,0.000,15.000,10.000", "the rectangle in the layer TILE: 15 by 10"}),
    [](const ::testing::TestParamInfo<InlineCase>& row) { return std::string(row.param.name); });

struct FailureCase {
    const char* name;
    std::string bytes;
    const char* start;  // the message starts with this
    const char* part;   // and holds this
};

// ctest names each case after what it holds.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class SvgFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SvgFailures, NamedWithTheLine) {
    const FailureCase& c = GetParam();
    const DrawingImport import = Import(c.bytes, "drawing.svg");
    ASSERT_FALSE(import.ok);
    // The message starts with the file name and, for parse errors, the line where reading stopped.
    EXPECT_EQ(import.error.substr(0, std::string(c.start).size()), c.start) << import.error;
    EXPECT_NE(import.error.find(c.part), std::string::npos) << import.error;
}

// A tile must measure from 0.001 to 2147483647 units on each side. Bytes that are not XML, XML
// with an html root, and an svg that draws nothing are all refused.
INSTANTIATE_TEST_SUITE_P(
    Files, SvgFailures,
    ::testing::Values(
        FailureCase{"damaged_xml", testing::FixtureBytes("svg/damaged.svg"), "drawing.svg: line 6: ",
                    "the file is no readable SVG drawing"},
        FailureCase{"bad_path", testing::FixtureBytes("svg/bad_path.svg"), "drawing.svg: line 4: ",
                    "<path> the value of its d attribute does not read"},
        FailureCase{"png_named_svg", testing::FixtureBytes("svg/picture.svg"), "drawing.svg: line 1: ",
                    "the file is no readable SVG drawing"},
        FailureCase{"huge_viewbox", testing::FixtureBytes("svg/huge_viewbox.svg"), "drawing.svg: the tile would be ",
                    "a tile is from 0.001 to 2147483647 units wide and high"},
        FailureCase{"not_svg", "<?xml version=\"1.0\"?>\n<html/>\n", "drawing.svg: line 2: ", "no SVG drawing"},
        FailureCase{"nothing_drawn", SVG_OPEN "viewBox=\"0 0 10 10\"><text>x</text></svg>", "drawing.svg: ",
                    "the drawing has no lines, polylines, polygons, rects, paths, circles or ellipses to read"},
        FailureCase{"empty", "", "drawing.svg: line 1: ", "the file is no readable SVG drawing"}),
    [](const ::testing::TestParamInfo<FailureCase>& row) { return std::string(row.param.name); });

// A path of a million commands reads, and is refused by the figure's limit.
TEST(SvgImport, APathOfAMillionCommands) {
    // 500000 repeats of h1 v1 make a million commands: a staircase across the 500000-unit viewBox,
    // far beyond the 100000 segments a tile may hold.
    std::string svg = SVG_OPEN "viewBox=\"0 0 500000 500000\"><path d=\"M0 0";
    for (int i = 0; i < 500000; ++i)
        svg += " h1 v1";
    svg += "\"/></svg>";
    const DrawingImport import = Import(svg, "steps.svg");
    ASSERT_FALSE(import.ok);
    EXPECT_EQ(import.error, "steps.svg: the drawing has more than 100000 segments in its tile: it is not imported");
}

// <use> of <use> of ... stops at the drawing's limit instead of expanding
// without end.
TEST(SvgImport, UsesOfUsesStopAtTheLimit) {
    std::string svg = SVG_OPEN "xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"0 0 10 10\"><defs>"
                      "<g id=\"g0\"><line x2=\"1\"/></g>";
    // g0 draws one line, and each level uses the level below ten times, so g8 would expand to 10^8
    // lines, well past the 2000000 limit.
    for (int level = 1; level <= 8; ++level) {
        svg += "<g id=\"g" + std::to_string(level) + "\">";
        for (int i = 0; i < 10; ++i)
            svg += "<use xlink:href=\"#g" + std::to_string(level - 1) + "\"/>";
        svg += "</g>";
    }
    svg += "</defs><use xlink:href=\"#g8\"/></svg>";
    const DrawingImport import = Import(svg, "bomb.svg");
    ASSERT_FALSE(import.ok);
    EXPECT_EQ(import.error, "bomb.svg: the drawing has more than 2000000 lines and curves with its <use> "
                            "elements expanded: it is not imported");
}

TEST(DrawingFile, ChoosesTheReaderByTheName) {
    EXPECT_TRUE(IsSvgDrawingName("a.svg"));
    EXPECT_TRUE(IsSvgDrawingName("A.SVG"));
    EXPECT_FALSE(IsSvgDrawingName("a.dxf"));
    // A name without a dot and extension is not an SVG name. The case of the extension does not
    // matter.
    EXPECT_FALSE(IsSvgDrawingName("svg"));
    const std::string svg = testing::FixtureBytes("svg/use.svg");
    EXPECT_TRUE(ImportDrawingFile(svg, "use.svg", {}).ok);
    // The same bytes named .dxf go to the DXF reader, which refuses them.
    const DrawingImport dxf = ImportDrawingFile(svg, "use.dxf", {});
    EXPECT_FALSE(dxf.ok);
    // The DXF reader's error also starts with the file name and a line number.
    EXPECT_EQ(dxf.error.find("use.dxf: line "), 0u) << dxf.error;
}

}  // namespace
}  // namespace quiltmark
