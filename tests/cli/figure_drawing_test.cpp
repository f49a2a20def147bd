/*
 * Runs the figure command of quiltmark-cli on drawings and coordinate lists, and checks the exit
 * status, the output and the messages on standard error. Each test passes an argument list to
 * RunCli and compares the status, out and err of the result. Drawings come from the dxf folder of
 * the test data through Data. Files written by --dxf and -o go into a TempFolder, so a drawing the
 * command wrote can be fed back into it. In these tests 0 is success, 1 is a drawing that does not
 * read, and 2 is a refused option.
 */
#include <string>

#include <gtest/gtest.h>

#include "cli_runner.h"

namespace quiltmark {
namespace {

using testing::ReadWholeFile;
using testing::RunCli;
using testing::TempFolder;
using testing::WriteWholeFile;

// Joins the test data folder named by QUILTMARK_TEST_DATA with "dxf" and the file name. For
// example, Data("herringbone.dxf") gives "<data>/dxf/herringbone.dxf".
std::string Data(const std::string& name) {
    return std::string(QUILTMARK_TEST_DATA) + "/dxf/" + name;
}

TEST(FigureDrawing, ADrawingConvertsAsItsCoordinateListDoes) {
    // The drawing and the coordinate list hold the same figure, so with exact accuracy both runs
    // must print identical output. The drawing's messages must also show that the tile came from
    // the rectangle on layer TILE and that 40 segments were read.
    auto drawing = RunCli({"figure", Data("herringbone.dxf"), "--accuracy", "exact"});
    auto list = RunCli({"figure", Data("herringbone.txt"), "--accuracy", "exact"});
    EXPECT_EQ(drawing.status, 0) << drawing.err;
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(drawing.out, list.out);
    EXPECT_NE(drawing.err.find("The tile is the rectangle on layer TILE: 200 by 200 MM"), std::string::npos)
        << drawing.err;
    EXPECT_NE(drawing.err.find("40 segments read.\n"), std::string::npos) << drawing.err;
}

TEST(FigureDrawing, EntitiesLeftOutInTheTileAreCountedByKind) {
    auto run = RunCli({"figure", Data("unread_kinds.dxf")});
    EXPECT_EQ(run.status, 0) << run.err;
    // The kinds are listed in sorted order with their counts, so a change in either order or count
    // breaks the match.
    EXPECT_NE(run.err.find("Left out in the tile, as a figure holds lines only: 1 3DSOLID, 2 ATTRIB, 1 BODY, "
                           "1 MLINE, 1 POLYLINE mesh, 1 REGION, 1 TEXT, 3 WIPEOUT.\n"),
              std::string::npos)
        << run.err;
}

TEST(FigureDrawing, ABadDrawingNamesTheFileAndTheLine) {
    TempFolder folder;
    WriteWholeFile(folder / "CUT.DXF", ReadWholeFile(Data("truncated.dxf")));
    const std::string path = (folder / "CUT.DXF").string();
    auto run = RunCli({"figure", path, "-o", (folder / "out.pat").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, path + ": line 2348: the file ends without its end marker (0 / EOF): it is cut off\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "out.pat"));
}

TEST(FigureDrawing, ExportedDrawingReadsBackToTheSameFigure) {
    TempFolder folder;
    const std::string out = (folder / "out.dxf").string();
    // With --dxf and no -o, the drawing is written to the file and nothing goes to standard
    // output.
    auto exported = RunCli({"figure", Data("herringbone.txt"), "--dxf", out});
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, "");
    // Read back and written again: the same drawing, the same pattern.
    const std::string again = (folder / "again.dxf").string();
    // Reads the exported drawing and writes it again. Identical files mean export and import give
    // back the same drawing, and the pattern must equal what figure prints for the original list.
    auto back = RunCli({"figure", out, "--dxf", again, "-o", (folder / "back.pat").string()});
    EXPECT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(ReadWholeFile(again), ReadWholeFile(out));
    EXPECT_EQ(ReadWholeFile(folder / "back.pat"), RunCli({"figure", Data("herringbone.txt")}).out);
}

TEST(FigureDrawing, TileSizeAndChordOptions) {
    TempFolder folder;
    const std::string out = (folder / "sized.dxf").string();
    // no_tile.dxf has no tile rectangle, so the tile comes from the two size options. When the
    // written drawing is read back, it must report that tile as a rectangle on layer TILE.
    auto sized = RunCli({"figure", Data("no_tile.dxf"), "--tile-width", "100", "--tile-height", "50",
                         "--dxf", out});
    EXPECT_EQ(sized.status, 0) << sized.err;
    EXPECT_NE(sized.err.find("The tile is 100 by 50 MM as given"), std::string::npos) << sized.err;
    auto back = RunCli({"figure", out});
    EXPECT_NE(back.err.find("rectangle on layer TILE: 100 by 50 MM"), std::string::npos) << back.err;

    // A tile of decimals is taken as given, and written so.
    auto hexagon = RunCli({"figure", Data("no_tile.dxf"), "--tile-width", "12", "--tile-height", "6.928",
                           "--dxf", out});
    EXPECT_EQ(hexagon.status, 0) << hexagon.err;
    EXPECT_NE(hexagon.err.find("The tile is 12 by 6.928 MM as given"), std::string::npos) << hexagon.err;
    EXPECT_NE(RunCli({"figure", out}).err.find("rectangle on layer TILE: 12 by 6.928 MM"), std::string::npos);

    // With chords of at most 2 MM, the 8 arcs and circles of grid_circles.dxf must become 56
    // chords in all.
    auto coarse = RunCli({"figure", Data("grid_circles.dxf"), "--chord", "2"});
    EXPECT_NE(coarse.err.find("8 arcs and circles became 56 chords, each at most 2 MM"), std::string::npos)
        << coarse.err;
}

TEST(FigureDrawing, DrawingOptionsAreChecked) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // Each case must exit 2 and show its message. The cases are a zero and a non-numeric chord, a
    // width without a height, four decimals, a zero height, and --chord on a .txt coordinate list.
    const Case cases[] = {
        {{"figure", Data("grid_circles.dxf"), "--chord", "0"}, "bad chord tolerance '0'"},
        {{"figure", Data("grid_circles.dxf"), "--chord", "x"}, "bad chord tolerance 'x'"},
        {{"figure", Data("grid_circles.dxf"), "--tile-width", "10"}, "--tile-width and --tile-height go together"},
        {{"figure", Data("grid_circles.dxf"), "--tile-width", "1.5001", "--tile-height", "2"},
         "bad --tile-width '1.5001' (a number above 0 with at most 3 decimals)"},
        {{"figure", Data("grid_circles.dxf"), "--tile-width", "10", "--tile-height", "0"},
         "bad --tile-height '0'"},
        {{"figure", Data("herringbone.txt"), "--chord", "1"}, "--chord is for drawings (.dxf, .svg) only"},
    };
    for (const Case& c : cases) {
        auto run = testing::RunCliArguments(c.arguments);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace quiltmark
