#include "core/dxf/drawing_import.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixture_files.h"

#include "core/dxf/dxf_groups.h"
#include "core/dxf/dxf_reader.h"
#include "core/dxf/dxf_writer.h"
#include "core/figure/coordinate_list.h"
#include "core/file_io.h"
#include "core/numbers.h"

namespace quiltmark {
namespace {

std::string Fixture(const std::string& name) {
    return testing::FixtureBytes("dxf/" + name);
}

std::string Row(const FigureRow& row) {
    return row[0] + "," + row[1] + "," + row[2] + "," + row[3];
}

bool HasRow(const FigureModel& figure, const std::string& text) {
    for (const FigureRow& row : figure.rows)
        if (Row(row) == text)
            return true;
    return false;
}

bool HasNote(const DrawingImport& import, const std::string& part) {
    for (const std::string& note : import.notes)
        if (note.find(part) != std::string::npos)
            return true;
    return false;
}

std::string AllNotes(const DrawingImport& import) {
    std::string all;
    for (const std::string& note : import.notes)
        all += note + "\n";
    return all;
}

// A drawing of nothing but the given entity lines, as the smallest DXF that
// CAD programs write by hand: an ENTITIES section and the end marker.
std::string MinimalDxf(const std::string& entities, const std::string& header = "") {
    std::string text;
    if (!header.empty())
        text += "0\nSECTION\n2\nHEADER\n" + header + "0\nENDSEC\n";
    return text + "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

std::string DxfLine(double x1, double y1, double x2, double y2, const std::string& layer = "0") {
    return "0\nLINE\n8\n" + layer + "\n10\n" + FormatNumber(x1, 6) + "\n20\n" + FormatNumber(y1, 6) +
           "\n11\n" + FormatNumber(x2, 6) + "\n21\n" + FormatNumber(y2, 6) + "\n";
}

std::string DxfTile(double x0, double y0, double x1, double y1, const std::string& layer = "TILE") {
    const auto vertex = [](double x, double y) {
        return "10\n" + FormatNumber(x, 6) + "\n20\n" + FormatNumber(y, 6) + "\n";
    };
    return "0\nLWPOLYLINE\n8\n" + layer + "\n90\n4\n70\n1\n" + vertex(x0, y0) + vertex(x1, y0) +
           vertex(x1, y1) + vertex(x0, y1);
}

// --- The fixtures, made with ezdxf ------------------------------------------

struct FixtureCase {
    const char* file;
    const char* currentUnits;
    double width, height;
    const char* units;
    std::size_t rows;
    std::vector<const char*> someRows;  // rows that must be there, as written
    std::vector<const char*> notes;     // parts of notes that must be there
};

void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.file; }

class DrawingFixtures : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(DrawingFixtures, ReadAsTheDrawingShows) {
    const FixtureCase& c = GetParam();
    DrawingImportOptions options;
    options.currentUnits = c.currentUnits;
    const DrawingImport import = ImportDxf(Fixture(c.file), c.file, options);
    ASSERT_TRUE(import.ok) << import.error;
    EXPECT_EQ(import.figure.tileWidth, c.width);
    EXPECT_EQ(import.figure.tileHeight, c.height);
    EXPECT_EQ(import.figure.units, c.units);
    EXPECT_EQ(import.figure.name, kStartFigureName);
    EXPECT_EQ(import.figure.type, kStartFigureType);
    EXPECT_EQ(import.figure.rows.size(), c.rows);
    for (const char* row : c.someRows)
        EXPECT_TRUE(HasRow(import.figure, row)) << row;
    for (const char* note : c.notes)
        EXPECT_TRUE(HasNote(import, note)) << note << " not in\n" << AllNotes(import);
    // Every row lies in the tile, with length.
    for (const FigureRow& row : import.figure.rows) {
        const double x1 = ParseNumber(row[0]).value, y1 = ParseNumber(row[1]).value;
        const double x2 = ParseNumber(row[2]).value, y2 = ParseNumber(row[3]).value;
        for (double x : {x1, x2})
            EXPECT_TRUE(0 <= x && x <= c.width) << Row(row);
        for (double y : {y1, y2})
            EXPECT_TRUE(0 <= y && y <= c.height) << Row(row);
        EXPECT_FALSE(row[0] == row[2] && row[1] == row[3]) << Row(row);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, DrawingFixtures,
    ::testing::Values(
        // Closed polylines (planks) across the tile and beyond, the tile at
        // (10, 20): shared plank sides read once, sides along the border kept.
        FixtureCase{"herringbone.dxf", "INCH", 200, 200, "MM", 40,
                    {"0.000,0.000,100.000,0.000", "0.000,200.000,50.000,200.000",
                     "200.000,100.000,200.000,150.000"},
                    {"rectangle on layer TILE: 200 by 200 MM, its lower left corner at (10, 20)",
                     "5 segments were drawn twice", "40 segments read"}},
        // Grid lines drawn past the border are cut back; 8 circles as chords
        // within 0.2 (a thousandth of 200); the layer is "tile".
        FixtureCase{"grid_circles.dxf", "INCH", 200, 100, "MM", 8 + 160,
                    {"0.000,50.000,200.000,50.000", "150.000,0.000,150.000,100.000",
                     "40.000,25.000,39.266,29.635", "190.000,75.000,189.266,79.635"},
                    {"8 arcs and circles became 160 chords, each at most 0.2 MM",
                     "8 cut back at its border"}},
        // The block's line (5,5)-(25,5) from base (5,5), inserted at (50,40),
        // x scaled 2 and turned 30 degrees, ends at (50 + 40 cos 30, 40 + 40
        // sin 30); its quarter arc from (67.321, 50) to (45, 48.660). The text
        // and the dimension are passed over.
        FixtureCase{"block_rotated.dxf", "INCH", 120, 90, "MM", 1 + 8,
                    {"50.000,40.000,84.641,60.000", "67.321,50.000,66.012,51.497",
                     "48.475,50.445,45.000,48.660"},
                    {"1 arc or circle became 8 chords"}},
        FixtureCase{"inches.dxf", "MM", 6, 4, "INCH", 3,
                    {"0.000,0.000,6.000,4.000", "0.000,4.000,6.000,0.000", "0.250,2.000,5.750,2.000"},
                    {"rectangle on layer TILE: 6 by 4 INCH"}},
        // Centimetres to millimetres; the extents (1,2)-(31,22) cm are the tile.
        FixtureCase{"no_tile.dxf", "INCH", 300, 200, "MM", 2,
                    {"0.000,0.000,300.000,200.000", "0.000,200.000,300.000,0.000"},
                    {"in centimetres: its lengths were converted to millimetres (times 10)",
                     "no rectangle on layer TILE: the tile is its extents, 300 by 200 MM, lower left "
                     "corner at (10, 20)",
                     "1 ellipse and 1 spline left out"}},
        // Centimetres with a tile rectangle: the tile is converted as the
        // rows are, 300 by 200 from its corner at (10, 20) mm.
        FixtureCase{"centimetres.dxf", "INCH", 300, 200, "MM", 3,
                    {"0.000,200.000,300.000,0.000", "30.000,50.000,240.000,75.000",
                     "200.000,0.000,300.000,50.000"},
                    {"in centimetres: its lengths were converted to millimetres (times 10)",
                     "rectangle on layer TILE: 300 by 200 MM, its lower left corner at (10, 20)",
                     "1 cut back at its border"}},
        // No units: the figure's own stay. The bulge (-1) is a half circle
        // bulging left of (30,10)->(30,30); the closed POLYLINE has its closing
        // side; the arc mirrored by its extrusion lies at (50, 60).
        FixtureCase{"polylines.dxf", "INCH", 100, 80, "INCH", 1 + 3 + 12 + 6,
                    {"10.000,10.000,30.000,10.000", "70.000,40.000,50.000,10.000",
                     "30.000,10.000,27.412,10.341", "20.341,17.412,20.000,20.000",
                     "40.000,60.000,40.341,62.588", "47.412,69.659,50.000,70.000"},
                    {"names no units: its lengths are taken as INCH"}}));

// The herringbone in full, as a coordinate list: the plank sides cut to the
// tile, each once (checked against the planks' own sides by hand).
TEST(DrawingImport, HerringboneGivesItsCoordinateList) {
    DrawingImportOptions options;
    options.currentUnits = "INCH";
    const DrawingImport import = ImportDxf(Fixture("herringbone.dxf"), "herringbone.dxf", options);
    ASSERT_TRUE(import.ok) << import.error;
    EXPECT_EQ(CoordinateListBytes(import.figure), Fixture("herringbone.txt"));
}

struct BadFile {
    const char* file;
    const char* message;
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.file; }

class BadDrawings : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadDrawings, NameTheFileAndTheLine) {
    const DrawingImport import = ImportDxf(Fixture(GetParam().file), GetParam().file, {});
    EXPECT_FALSE(import.ok);
    EXPECT_EQ(import.error, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, BadDrawings,
    ::testing::Values(
        BadFile{"truncated.dxf",
                "truncated.dxf: line 2348: the file ends without its end marker (0 / EOF): it is cut off"},
        BadFile{"binary.dxf",
                "binary.dxf: line 1: a binary DXF; only text (ASCII) DXF files can be read: save the "
                "drawing as an ASCII DXF"},
        BadFile{"herringbone.txt",
                "herringbone.txt: line 1: a group code (a whole number) was expected, found "
                "\";%SIZE=200,200\": this is no DXF file, or a damaged one"}));

// --- The first look at the pairs -------------------------------------------

struct GroupCase {
    std::string bytes;
    std::size_t line;
    const char* reason;  // part of it
};

TEST(DxfGroups, StopWhereTheFileStopsMakingSense) {
    const GroupCase cases[] = {
        {"", 1, "the file is empty"},
        {"  \n\n", 1, "the file is empty"},
        {"0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nabc\n", 8, "\"abc\" is not a number (group code 10)"},
        {"0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n20\r\n1.5e400\r\n", 8, "is not a number"},
        {"0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n", 7, "without its value: it is cut off"},
        {"0\nSECTION\n2\nENTITIES\n0\nLINE\n", 6, "without its end marker"},
        {"0\nSECTION\nx\nENTITIES\n", 3, "a group code (a whole number) was expected, found \"x\""},
        {"0\nSECTION\n2000\nENTITIES\n", 3, "found \"2000\""},
        {std::string("0\nSECTION\n2\nENT\0TIES\n", 20), 4, "a zero byte"},
        {"0\nSECTION\n999\n" + std::string(kMaxDxfLineLength + 1, 'x') + "\n", 4, "longer than"},
        {"AutoCAD Binary DXF\r\n\x1a", 1, "a binary DXF"},
        // A count dxflib would set aside room for, beyond what the file holds.
        {"0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n90\n2000000000\n", 8,
         "the LWPOLYLINE counts \"2000000000\" parts (group code 90): more than the file can hold"},
        {"0\nSECTION\n2\nENTITIES\n0\nSPLINE\n73\n-1\n", 8, "the SPLINE counts \"-1\" parts"},
        {"0\nSECTION\n2\nENTITIES\n0\nHATCH\n91\n1.5\n", 8, "the HATCH counts \"1.5\" parts"},
    };
    for (const GroupCase& c : cases) {
        const DxfGroupCheck check = CheckDxfGroups(c.bytes);
        EXPECT_FALSE(check.ok) << c.bytes;
        EXPECT_EQ(check.line, c.line) << c.bytes;
        EXPECT_NE(check.reason.find(c.reason), std::string::npos) << check.reason;
    }
}

TEST(DxfGroups, ReadUpToTheEndMarkerOnly) {
    const std::string bytes = " 0\r\nSECTION\r\n  2\r\nENTITIES\r\n0\nENDSEC\n0\nEOF\ngarbage after it";
    const DxfGroupCheck check = CheckDxfGroups(bytes);
    ASSERT_TRUE(check.ok) << check.reason;
    EXPECT_EQ(check.lines, 8u);
    EXPECT_EQ(bytes.substr(check.size), "garbage after it");
}

// --- The tile ------------------------------------------------------------------

TEST(DrawingImport, GivenSizeStartsAtTheDrawingsLowerLeftCorner) {
    // The extents run from (10, 20) to (310, 220) mm; a 100 by 50 tile from
    // (10, 20) keeps the first part of each diagonal.
    DrawingImportOptions options;
    options.tileWidth = 100;
    options.tileHeight = 50;
    const DrawingImport import = ImportDxf(Fixture("no_tile.dxf"), "no_tile.dxf", options);
    ASSERT_TRUE(import.ok) << import.error;
    EXPECT_EQ(import.figure.tileWidth, 100);
    EXPECT_EQ(import.figure.tileHeight, 50);
    ASSERT_EQ(import.figure.rows.size(), 1u);
    EXPECT_EQ(Row(import.figure.rows[0]), "0.000,0.000,75.000,50.000");
    EXPECT_TRUE(HasNote(import, "100 by 50 MM as given, its lower left corner at the drawing's lower "
                                "left corner (10, 20)"))
        << AllNotes(import);
}

TEST(DrawingImport, TheTileRectangleComesBeforeAGivenSize) {
    DrawingImportOptions options;
    options.tileWidth = 10;
    options.tileHeight = 10;
    const DrawingImport import = ImportDxf(Fixture("inches.dxf"), "inches.dxf", options);
    ASSERT_TRUE(import.ok) << import.error;
    EXPECT_EQ(import.figure.tileWidth, 6);
    EXPECT_EQ(import.figure.tileHeight, 4);
    EXPECT_TRUE(HasNote(import, "were not used")) << AllNotes(import);
}

TEST(DrawingImport, TileTakenOnlyFromAClosedAxisParallelRectangle) {
    // Each of these on layer TILE is no tile: the extents are used instead.
    const std::string notTiles[] = {
        // open
        "0\nLWPOLYLINE\n8\nTILE\n90\n4\n70\n0\n10\n0\n20\n0\n10\n50\n20\n0\n10\n50\n20\n30\n10\n0\n20\n30\n",
        // turned
        "0\nLWPOLYLINE\n8\nTILE\n90\n4\n70\n1\n10\n0\n20\n0\n10\n50\n20\n10\n10\n40\n20\n60\n10\n-10\n20\n50\n",
        // three corners
        "0\nLWPOLYLINE\n8\nTILE\n90\n3\n70\n1\n10\n0\n20\n0\n10\n50\n20\n0\n10\n50\n20\n30\n",
    };
    for (const std::string& polyline : notTiles) {
        const DrawingImport import =
            ImportDxf(MinimalDxf(polyline + DxfLine(0, 0, 80, 70)), "x.dxf", {});
        ASSERT_TRUE(import.ok) << import.error;
        EXPECT_TRUE(HasNote(import, "no rectangle on layer TILE")) << AllNotes(import);
    }
    // A rectangle closed by repeating its first corner is one; on another
    // layer it is not.
    const std::string repeated =
        "0\nLWPOLYLINE\n8\nTile\n90\n5\n70\n0\n10\n5\n20\n5\n10\n45\n20\n5\n10\n45\n20\n35\n10\n5\n20\n35\n10\n5\n20\n5\n";
    DrawingImport import = ImportDxf(MinimalDxf(repeated + DxfLine(0, 0, 80, 70)), "x.dxf", {});
    ASSERT_TRUE(import.ok) << import.error;
    EXPECT_EQ(import.figure.tileWidth, 40);
    EXPECT_EQ(import.figure.tileHeight, 30);
    import = ImportDxf(MinimalDxf(DxfTile(5, 5, 45, 35, "WALLS") + DxfLine(0, 0, 80, 70)), "x.dxf", {});
    ASSERT_TRUE(import.ok) << import.error;
    EXPECT_EQ(import.figure.tileWidth, 80);
    EXPECT_EQ(import.figure.tileHeight, 70);
}

TEST(DrawingImport, TileKeepsUpToThreeDecimals) {
    // A herringbone's tile of 141.42 by 989.95 mm is taken as it is drawn.
    DrawingImport import =
        ImportDxf(MinimalDxf(DxfTile(0, 0, 141.42, 989.95) + DxfLine(0, 1, 141.42, 1)), "x.dxf", {});
    ASSERT_TRUE(import.ok) << import.error;
    EXPECT_EQ(import.figure.tileWidth, 141.42);
    EXPECT_EQ(import.figure.tileHeight, 989.95);
    EXPECT_FALSE(HasNote(import, "rounded")) << AllNotes(import);
    EXPECT_EQ(CoordinateListLines(import.figure).front(), ";%SIZE=141.42,989.95");
    // Extents of more decimals are rounded to three, with a note.
    import = ImportDxf(MinimalDxf(DxfLine(0, 0, 141.4213562, 989.9494937)), "x.dxf", {});
    ASSERT_TRUE(import.ok) << import.error;
    EXPECT_EQ(import.figure.tileWidth, 141.421);
    EXPECT_EQ(import.figure.tileHeight, 989.949);
    EXPECT_TRUE(HasNote(import, "The tile was rounded to thousandths of INCH: 141.421 by 989.949."))
        << AllNotes(import);
    // A given size with decimals is the tile.
    DrawingImportOptions options;
    options.tileWidth = 12;
    options.tileHeight = 6.928;
    import = ImportDxf(MinimalDxf(DxfLine(0, 0, 12, 3.464)), "x.dxf", options);
    ASSERT_TRUE(import.ok) << import.error;
    EXPECT_EQ(import.figure.tileHeight, 6.928);
    EXPECT_TRUE(HasNote(import, "The tile is 12 by 6.928 INCH as given")) << AllNotes(import);
}

TEST(DrawingImport, CountsEveryKindLeftOutInTheTile) {
    const auto corners = [](const char* kind, double x, double y) {
        std::string text = std::string("0\n") + kind + "\n8\n0\n";
        const double xs[] = {x, x + 2, x, x + 2}, ys[] = {y, y, y + 2, y + 2};
        for (int i = 0; i < 4; ++i)
            text += std::to_string(10 + i) + "\n" + FormatNumber(xs[i], 3) + "\n" + std::to_string(20 + i) +
                    "\n" + FormatNumber(ys[i], 3) + "\n" + std::to_string(30 + i) + "\n0\n";
        return text;
    };
    const std::string leader = "0\nLEADER\n8\n0\n76\n2\n10\n5\n20\n5\n30\n0\n10\n8\n20\n9\n30\n0\n";
    const std::string xline = "0\nXLINE\n8\n0\n10\n500\n20\n500\n30\n0\n11\n1\n21\n0\n31\n0\n";
    const std::string text = "0\nTEXT\n8\n0\n10\n3\n20\n3\n30\n0\n40\n1\n1\nnote\n";
    // Two solids in the tile, one far outside it; a 3DFACE, a LEADER and a
    // TEXT in it; an XLINE runs through the whole plane.
    const std::string entities = DxfTile(0, 0, 40, 30) + DxfLine(0, 10, 40, 10) + corners("SOLID", 1, 1) +
                                 corners("SOLID", 30, 20) + corners("SOLID", 400, 400) +
                                 corners("3DFACE", 10, 12) + leader + xline + text;
    const DrawingImport import = ImportDxf(MinimalDxf(entities), "x.dxf", {});
    ASSERT_TRUE(import.ok) << import.error;
    EXPECT_TRUE(HasNote(import, "Left out in the tile, as a figure holds lines only: 1 3DFACE, 1 LEADER, "
                                "2 SOLID, 1 TEXT, 1 XLINE."))
        << AllNotes(import);
    // A drawing of lines only has no such note.
    const DrawingImport lines = ImportDxf(MinimalDxf(DxfTile(0, 0, 40, 30) + DxfLine(0, 10, 40, 10)), "x.dxf", {});
    EXPECT_FALSE(HasNote(lines, "Left out in the tile")) << AllNotes(lines);
}

TEST(DrawingImport, CountsTheKindsDxflibPassesOver) {
    // Made with ezdxf (make_fixtures.py, unread_kinds): the far MLINE and the
    // block that is never inserted stay out; the solids without a position
    // count; the block's WIPEOUT counts once per insert, its ATTDEF not (the
    // inserts' ATTRIBs show it).
    const DrawingImport import = ImportDxf(Fixture("unread_kinds.dxf"), "unread_kinds.dxf", {});
    ASSERT_TRUE(import.ok) << import.error;
    EXPECT_TRUE(HasNote(import, "Left out in the tile, as a figure holds lines only: 1 3DSOLID, 2 ATTRIB, "
                                "1 BODY, 1 MLINE, 1 POLYLINE mesh, 1 REGION, 1 TEXT, 3 WIPEOUT."))
        << AllNotes(import);
    EXPECT_EQ(import.figure.rows.size(), 1u);

    // Unknown kinds too, by their first point; lower case is another kind,
    // as dxflib reads it; a second block of the same name adds nothing.
    const std::string blocks =
        "0\nSECTION\n2\nBLOCKS\n"
        "0\nBLOCK\n2\ncell\n10\n0\n20\n0\n0\nSHAPE\n10\n1\n20\n1\n0\nENDBLK\n"
        "0\nBLOCK\n2\nCELL\n10\n0\n20\n0\n0\nREGION\n0\nENDBLK\n0\nENDSEC\n";
    const std::string entities = DxfTile(0, 0, 40, 30) + DxfLine(0, 10, 40, 10) +
                                 "0\nGADGET\n8\n0\n10\n39\n20\n29\n0\nGADGET\n10\n-5\n20\n1\n"
                                 "0\nline\n10\n2\n20\n2\n0\nINSERT\n2\nCell\n10\n5\n20\n5\n"
                                 // On a layout's paper: not counted.
                                 "0\nVIEWPORT\n67\n1\n10\n5\n20\n5\n";
    const std::string bytes = blocks + "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
    const DrawingImport unknown = ImportDxf(bytes, "x.dxf", {});
    ASSERT_TRUE(unknown.ok) << unknown.error;
    EXPECT_TRUE(HasNote(unknown, "Left out in the tile, as a figure holds lines only: 1 GADGET, 1 SHAPE, 1 line."))
        << AllNotes(unknown);
}

TEST(DrawingImport, RefusesWhatGivesNoFigure) {
    struct Case {
        std::string bytes;
        const char* message;
    };
    const Case cases[] = {
        {MinimalDxf(""), "x.dxf: the drawing has no lines, polylines, arcs or circles to read"},
        {MinimalDxf(DxfLine(0, 0, 100, 0)), "x.dxf: the tile would be 100 by 0 INCH"},
        {MinimalDxf(DxfTile(0, 0, 10, 10) + DxfLine(20, 20, 30, 30)),
         "x.dxf: none of the drawing's segments lies in the tile (10 by 10 INCH)"},
    };
    for (const Case& c : cases) {
        const DrawingImport import = ImportDxf(c.bytes, "x.dxf", {});
        EXPECT_FALSE(import.ok);
        EXPECT_EQ(import.error.rfind(c.message, 0), 0u) << import.error;
    }
}

// --- Arcs as chords ------------------------------------------------------------

TEST(DrawingImport, ChordsStayWithinTheTolerance) {
    for (double tolerance : {2.0, 0.5, 0.01}) {
        DrawingImportOptions options;
        options.chordTolerance = tolerance;
        const DrawingImport import = ImportDxf(Fixture("grid_circles.dxf"), "grid_circles.dxf", options);
        ASSERT_TRUE(import.ok) << import.error;
        std::size_t chords = 0;
        for (const FigureRow& row : import.figure.rows) {
            const double x1 = ParseNumber(row[0]).value, y1 = ParseNumber(row[1]).value;
            const double x2 = ParseNumber(row[2]).value, y2 = ParseNumber(row[3]).value;
            if (std::hypot(x2 - x1, y2 - y1) >= 50)
                continue;  // grid lines
            ++chords;
            // Each circle has radius 15 and its centre in the middle of a cell.
            const double cx = std::floor(x1 / 50) * 50 + 25, cy = std::floor(y1 / 50) * 50 + 25;
            EXPECT_NEAR(std::hypot(x1 - cx, y1 - cy), 15, 0.001) << Row(row);
            EXPECT_NEAR(std::hypot(x2 - cx, y2 - cy), 15, 0.001) << Row(row);
            const double middle = std::hypot((x1 + x2) / 2 - cx, (y1 + y2) / 2 - cy);
            EXPECT_LE(15 - middle, tolerance + 0.001) << Row(row);
        }
        // As few chords as the tolerance allows: fewer for a larger one.
        const double angle = 2 * std::acos(1 - tolerance / 15);
        EXPECT_EQ(chords, 8 * static_cast<std::size_t>(std::ceil(2 * 3.141592653589793 / angle)));
    }
}

TEST(DrawingImport, RefusesMoreSegmentsThanAFigureHolds) {
    std::string entities = DxfTile(0, 0, 1000, 1000);
    for (std::size_t i = 0; i < kMaxImportedSegments; ++i)
        entities += DxfLine(0, i * 0.005, 1000, i * 0.005 + 1);
    DrawingImport import = ImportDxf(MinimalDxf(entities), "many.dxf", {});
    ASSERT_TRUE(import.ok) << import.error;
    EXPECT_EQ(import.figure.rows.size(), kMaxImportedSegments);
    entities += DxfLine(0, 999, 1000, 1000);
    import = ImportDxf(MinimalDxf(entities), "many.dxf", {});
    EXPECT_FALSE(import.ok);
    EXPECT_EQ(import.error,
              "many.dxf: the drawing has more than 100000 segments in its tile: it is not imported");
}

TEST(DrawingImport, RefusesChordsBeyondTheLimit) {
    DrawingImportOptions options;
    options.chordTolerance = 1e-9;
    const DrawingImport import = ImportDxf(Fixture("grid_circles.dxf"), "grid_circles.dxf", options);
    EXPECT_FALSE(import.ok);
    EXPECT_NE(import.error.find("choose a larger chord tolerance"), std::string::npos) << import.error;
}

// --- Blocks ------------------------------------------------------------------------

std::string BlockSection(const std::string& blocks) {
    return "0\nSECTION\n2\nBLOCKS\n" + blocks + "0\nENDSEC\n";
}

std::string Block(const std::string& name, const std::string& entities) {
    return "0\nBLOCK\n8\n0\n2\n" + name + "\n70\n0\n10\n0\n20\n0\n30\n0\n3\n" + name + "\n" + entities +
           "0\nENDBLK\n8\n0\n";
}

std::string DxfInsert(const std::string& name, double x, double y, const std::string& more = "") {
    return "0\nINSERT\n8\n0\n2\n" + name + "\n10\n" + FormatNumber(x, 6) + "\n20\n" + FormatNumber(y, 6) +
           "\n" + more;
}

std::string WithBlocks(const std::string& blocks, const std::string& entities) {
    return BlockSection(blocks) + "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

TEST(DrawingImport, InsertsArePlacedAndNestedOnes) {
    // B holds a 10 long line; A holds B twice; the drawing holds A at
    // (20, 30), turned 90 degrees, and an array of B in 2 columns 40 apart.
    const std::string blocks =
        Block("B", DxfLine(0, 0, 10, 0)) +
        Block("A", DxfInsert("b", 0, 0) + DxfInsert("B", 0, 5));
    const std::string entities = DxfTile(0, 0, 100, 100) + DxfInsert("A", 20, 30, "50\n90\n") +
                                 DxfInsert("B", 50, 70, "70\n2\n44\n40\n");
    const DrawingImport import = ImportDxf(WithBlocks(blocks, entities), "x.dxf", {});
    ASSERT_TRUE(import.ok) << import.error;
    std::vector<std::string> rows;
    for (const FigureRow& row : import.figure.rows)
        rows.push_back(Row(row));
    EXPECT_EQ(rows, (std::vector<std::string>{"20.000,30.000,20.000,40.000", "15.000,30.000,15.000,40.000",
                                              "50.000,70.000,60.000,70.000", "90.000,70.000,100.000,70.000"}));
}

TEST(DrawingImport, InsertArraysRepeatInRowsAndColumns) {
    // B: a 10 long line. An array of 3 columns 30 apart and 2 rows 25 apart
    // at (5, 10); the same array turned 90 degrees at (90, 20), 2 by 2: its
    // columns run up, its rows to the left.
    const std::string blocks = Block("B", DxfLine(0, 0, 10, 0));
    const std::string entities = DxfTile(0, 0, 100, 100) +
                                 DxfInsert("B", 5, 10, "70\n3\n71\n2\n44\n30\n45\n25\n") +
                                 DxfInsert("B", 90, 20, "50\n90\n70\n2\n71\n2\n44\n30\n45\n25\n");
    const DrawingImport import = ImportDxf(WithBlocks(blocks, entities), "x.dxf", {});
    ASSERT_TRUE(import.ok) << import.error;
    std::vector<std::string> rows;
    for (const FigureRow& row : import.figure.rows)
        rows.push_back(Row(row));
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "5.000,10.000,15.000,10.000", "35.000,10.000,45.000,10.000", "65.000,10.000,75.000,10.000",
                        "5.000,35.000,15.000,35.000", "35.000,35.000,45.000,35.000", "65.000,35.000,75.000,35.000",
                        "90.000,20.000,90.000,30.000", "90.000,50.000,90.000,60.000",
                        "65.000,20.000,65.000,30.000", "65.000,50.000,65.000,60.000"}));
}

TEST(DrawingImport, ATileRectangleInABlockSetsNoTile) {
    // TILE's rectangle in a block that is never inserted: the drawing's
    // extents are the tile; with one in the drawing too, that one is the
    // tile and no other is said to be left out.
    const std::string blocks = Block("UNUSED", DxfTile(0, 0, 20, 10));
    DrawingImport import = ImportDxf(WithBlocks(blocks, DxfLine(0, 0, 80, 70)), "x.dxf", {});
    ASSERT_TRUE(import.ok) << import.error;
    EXPECT_EQ(import.figure.tileWidth, 80);
    EXPECT_EQ(import.figure.tileHeight, 70);
    EXPECT_TRUE(HasNote(import, "no rectangle on layer TILE")) << AllNotes(import);

    import = ImportDxf(WithBlocks(blocks, DxfTile(0, 0, 60, 40) + DxfLine(0, 0, 80, 70)), "x.dxf", {});
    ASSERT_TRUE(import.ok) << import.error;
    EXPECT_EQ(import.figure.tileWidth, 60);
    EXPECT_EQ(import.figure.tileHeight, 40);
    EXPECT_FALSE(HasNote(import, "left out: the first one is the tile")) << AllNotes(import);
}

TEST(DrawingImport, InsertsOfMissingOrLoopingBlocksAreLeftOut) {
    const std::string blocks = Block("LOOP", DxfLine(0, 0, 1, 1) + DxfInsert("LOOP", 1, 1));
    const std::string entities =
        DxfTile(0, 0, 100, 100) + DxfInsert("LOOP", 0, 0) + DxfInsert("NOWHERE", 5, 5);
    const DrawingImport import = ImportDxf(WithBlocks(blocks, entities), "x.dxf", {});
    ASSERT_TRUE(import.ok) << import.error;
    EXPECT_EQ(import.figure.rows.size(), 1u);
    EXPECT_TRUE(HasNote(import, "1 insert of a block the drawing does not define")) << AllNotes(import);
    EXPECT_TRUE(HasNote(import, "1 insert nested deeper than 32 levels or inside their own block"))
        << AllNotes(import);
}

TEST(DrawingImport, ExpandingStopsAtItsLimit) {
    // Ten levels of ten inserts each: ten billion lines.
    std::string blocks = Block("L0", DxfLine(0, 0, 1, 1));
    for (int level = 1; level <= 10; ++level) {
        std::string inserts;
        for (int i = 0; i < 10; ++i)
            inserts += DxfInsert("L" + std::to_string(level - 1), i, 0);
        blocks += Block("L" + std::to_string(level), inserts);
    }
    const DrawingImport import =
        ImportDxf(WithBlocks(blocks, DxfInsert("L10", 0, 0)), "bomb.dxf", {});
    EXPECT_FALSE(import.ok);
    EXPECT_NE(import.error.find("lines and arcs with its blocks expanded"), std::string::npos)
        << import.error;
}

// --- Units ---------------------------------------------------------------------------

TEST(DrawingImport, UnitsOfTheHeader) {
    struct Case {
        int code;
        const char* units;
        double factor;
    };
    for (const Case& c : {Case{1, "INCH", 1}, Case{4, "MM", 1}, Case{5, "MM", 10}, Case{6, "MM", 1000},
                          Case{2, "MM", 304.8}, Case{9, "MM", 0.0254}, Case{13, "MM", 0.001}}) {
        const std::optional<DrawingUnits> units = UnitsOfInsunits(c.code);
        ASSERT_TRUE(units) << c.code;
        EXPECT_EQ(units->figureUnits, c.units) << c.code;
        EXPECT_DOUBLE_EQ(units->factor, c.factor) << c.code;
    }
    EXPECT_FALSE(UnitsOfInsunits(0));
    EXPECT_FALSE(UnitsOfInsunits(25));
    EXPECT_FALSE(UnitsOfInsunits(-1));

    // An unknown code keeps the figure's units, with a note.
    DrawingImportOptions options;
    options.currentUnits = "MM";
    const DrawingImport import = ImportDxf(
        MinimalDxf(DxfTile(0, 0, 10, 10) + DxfLine(0, 0, 10, 10), "9\n$INSUNITS\n70\n99\n"), "x.dxf", options);
    ASSERT_TRUE(import.ok) << import.error;
    EXPECT_EQ(import.figure.units, "MM");
    EXPECT_TRUE(HasNote(import, "($INSUNITS 99)")) << AllNotes(import);
}

// --- Export and the way back ------------------------------------------------------

FigureModel ExampleFigure(const std::string& units) {
    FigureModel figure = StartFigure();
    figure.units = units;
    figure.tileWidth = 150;
    figure.tileHeight = 40;
    figure.rows = {
        {"10.000", "20.000", "60.000", "25.500"},     // x != y everywhere
        {"150.000", "40.000", "0.000", "0.000"},      // right to left, corner to corner
        {"0.000", "40.000", "150.000", "40.000"},     // along the top border
        {"150.000", "0.000", "150.000", "40.000"},    // along the right border
        {"75.125", "0.001", "74.875", "39.999"},
    };
    return figure;
}

TEST(DxfExport, ReadsBackToTheSameRows) {
    for (const char* units : {"MM", "INCH"}) {
        const FigureModel figure = ExampleFigure(units);
        DrawingImportOptions options;
        options.currentUnits = std::string(units) == "MM" ? "INCH" : "MM";
        const DrawingImport import = ImportDxf(FigureDxfBytes(figure), "back.dxf", options);
        ASSERT_TRUE(import.ok) << import.error;
        EXPECT_EQ(import.figure.units, units);
        EXPECT_EQ(import.figure.tileWidth, 150);
        EXPECT_EQ(import.figure.tileHeight, 40);
        EXPECT_EQ(import.figure.rows, figure.rows);
        EXPECT_TRUE(HasNote(import, "rectangle on layer TILE: 150 by 40")) << AllNotes(import);
    }
}

TEST(DxfExport, WritesLayersUnitsAndTile) {
    FigureModel figure = ExampleFigure("INCH");
    figure.rows.push_back({"1", "", "2", "3"});  // incomplete: left out
    const std::string bytes = FigureDxfBytes(figure);
    EXPECT_NE(bytes.find("  9\n$INSUNITS\n 70\n1\n"), std::string::npos);
    EXPECT_TRUE(bytes.ends_with("  0\nEOF\n"));
    const DxfRead read = ReadDxfDrawing(bytes, "x.dxf");
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.drawing.lines.size(), 5u);
    ASSERT_EQ(read.drawing.tileRectangles.size(), 1u);
    EXPECT_EQ(read.drawing.tileRectangles[0].x1, 150);
    EXPECT_EQ(read.drawing.tileRectangles[0].y1, 40);
    EXPECT_EQ(InsunitsOfFigureUnits("MM"), 4);
    EXPECT_EQ(InsunitsOfFigureUnits("INCH"), 1);
    EXPECT_EQ(InsunitsOfFigureUnits("FEET"), 0);
    // Every line on FIGURE, the tile on TILE.
    std::size_t figureLayer = 0, position = 0;
    while ((position = bytes.find("\nLINE\n  5\n", position)) != std::string::npos) {
        ++position;
        const std::size_t layer = bytes.find("  8\n", position);
        EXPECT_EQ(bytes.substr(layer + 4, 7), "FIGURE\n");
        ++figureLayer;
    }
    EXPECT_EQ(figureLayer, 5u);
    const std::size_t polyline = bytes.find("LWPOLYLINE\n");
    ASSERT_NE(polyline, std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.find("  8\n", polyline) + 4, 5), "TILE\n");
}

// --- The transfer from the helper program ------------------------------------

TEST(DrawingImportTransfer, CarriesFigureNotesAndErrors) {
    DrawingImportOptions options;
    const DrawingImport import = ImportDxf(Fixture("polylines.dxf"), "polylines.dxf", options);
    ASSERT_TRUE(import.ok);
    const std::optional<DrawingImport> back = ReadDrawingImportBytes(DrawingImportBytes(import));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->ok);
    EXPECT_EQ(back->notes, import.notes);
    EXPECT_EQ(back->figure.rows, import.figure.rows);
    EXPECT_EQ(back->figure.tileWidth, 100);
    EXPECT_EQ(back->figure.tileHeight, 80);
    EXPECT_EQ(back->figure.units, import.figure.units);

    DrawingImport failed;
    failed.error = "x.dxf: line 3: two\nlines";
    const std::optional<DrawingImport> error = ReadDrawingImportBytes(DrawingImportBytes(failed));
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->ok);
    EXPECT_EQ(error->error, "x.dxf: line 3: two lines");

    for (const char* garbage : {"", "QUILTMARK DRAWING IMPORT 1\n", "QUILTMARK DRAWING IMPORT 1\nWHAT\n",
                                "QUILTMARK DRAWING IMPORT 1\nFIGURE\n1,2,3,4\n", "PNG"})
        EXPECT_FALSE(ReadDrawingImportBytes(garbage)) << garbage;
}

}  // namespace
}  // namespace quiltmark
