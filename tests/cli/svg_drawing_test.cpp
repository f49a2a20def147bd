// `figure DRAWING.svg` and `render --tile`: SVG drawings in, SVG tiles out.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "cli_runner.h"

namespace quiltmark {
namespace {

using testing::ReadWholeFile;
using testing::RunCli;
using testing::TempFolder;
using testing::WriteWholeFile;

// The full path of a drawing under the svg folder of the test data that QUILTMARK_TEST_DATA names.
std::string Data(const std::string& name) {
    return std::string(QUILTMARK_TEST_DATA) + "/svg/" + name;
}

TEST(SvgDrawing, AnSvgDrawingIsReadAsTheFigure) {
    auto run = RunCli({"figure", Data("use.svg"), "--accuracy", "exact"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The figure's summary goes to standard output; the notes on how the drawing was read go to
    // standard error.
    EXPECT_NE(run.out.find("Figure tile 4 x 2 with 3 segments at accuracy exact"), std::string::npos)
        << run.out;
    EXPECT_NE(run.err.find("the tile is the viewBox, 4 by 2 INCH"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("3 segments read.\n"), std::string::npos) << run.err;
}

TEST(SvgDrawing, ADamagedDrawingNamesTheFileAndTheLine) {
    TempFolder folder;
    auto run = RunCli({"figure", Data("damaged.svg"), "-o", (folder / "out.pat").string()});
    EXPECT_EQ(run.status, 1);
    // find returning 0 means the message starts with the path of the file.
    EXPECT_EQ(run.err.find(Data("damaged.svg") + ": line 6: the file is no readable SVG drawing"), 0u) << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "out.pat"));
}

// The tile of a figure's pattern, read back as a figure, gives the pattern
// again.
TEST(SvgDrawing, AFiguresTileReadsBackAsTheFigure) {
    TempFolder folder;
    const std::string pattern = (folder / "figure.pat").string();
    // A round trip: drawing to pattern, pattern to an SVG tile, then tile back to a pattern.
    auto figure = RunCli({"figure", Data("inkscape.svg"), "--accuracy", "exact", "-o", pattern});
    ASSERT_EQ(figure.status, 0) << figure.err;
    const std::string tile = (folder / "tile.svg").string();
    auto rendered = RunCli({"render", pattern, "--tile", "-o", tile});
    ASSERT_EQ(rendered.status, 0) << rendered.err;
    const std::string svg = ReadWholeFile(tile);
    // The tile holds the figure as an SVG pattern element in user units, 100 by 50 from the
    // origin, while the document's own size is given in millimetres to match.
    EXPECT_NE(svg.find("<pattern id=\"hatch\" patternUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"100\" "
                       "height=\"50\">"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("width=\"100mm\" height=\"50mm\""), std::string::npos) << svg;
    // (The core's tests compare the segments the two patterns draw.)
    auto back = RunCli({"figure", tile, "--accuracy", "exact", "-o", (folder / "back.pat").string()});
    ASSERT_EQ(back.status, 0) << back.err;
    // The size and units survive the round trip: on reading back, the rect named "tile" is found
    // as 100 by 50 MM.
    EXPECT_NE(back.err.find("The tile is the rect named \"tile\": 100 by 50 MM, its lower left corner at (0, 0)."),
              std::string::npos)
        << back.err;
    EXPECT_NE(ReadWholeFile(folder / "back.pat").find("Figure tile 100 x 50 with "), std::string::npos);
}

TEST(SvgDrawing, TileRefusals) {
    TempFolder folder;
    const std::string turned = (folder / "turned.pat").string();
    // A brick pattern at 30 degrees has a family that repeats on no rectangle with upright sides,
    // so no tile can be drawn.
    WriteWholeFile(turned, RunCli({"brick", "--angle", "30"}).out);
    const std::string out = (folder / "out.svg").string();
    auto run = RunCli({"render", turned, "--tile", "-o", out});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no SVG tile: Line family 1 (angle 30.000) does not repeat on an axis-parallel "
                           "rectangle"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(out));

    const std::string upright = (folder / "upright.pat").string();
    WriteWholeFile(upright, RunCli({"brick"}).out);
    // --tile writes only SVG and takes neither --window nor --all, so each of these three runs is
    // an argument error with status 2.
    EXPECT_EQ(RunCli({"render", upright, "--tile", "-o", (folder / "out.png").string()}).status, 2);
    EXPECT_EQ(RunCli({"render", upright, "--tile", "--window", "0,0,1,1", "-o", out}).status, 2);
    EXPECT_EQ(RunCli({"render", "--all", upright, "--tile", "-o", folder.path().string()}).status, 2);
    auto tile = RunCli({"render", upright, "--tile", "-o", out});
    EXPECT_EQ(tile.status, 0) << tile.err;
    // The unturned brick's tile is 220 by 125 mm.
    EXPECT_NE(ReadWholeFile(out).find("width=\"220mm\" height=\"125mm\""), std::string::npos);
}

}  // namespace
}  // namespace quiltmark
