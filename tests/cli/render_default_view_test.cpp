#include <string>

#include <gtest/gtest.h>

#include "cli_runner.h"

namespace quiltmark {
namespace {

using testing::ReadWholeFile;
using testing::RunCli;
using testing::TempFolder;
using testing::WriteWholeFile;

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// A figure pattern in a 100 by 100 tile: its rising family repeats along the
// line only every 23689 units, with lines 0.42 apart. Without a window the
// picture shows the 3 by 3 tiles, not a grey square of 70000 units.
TEST(RenderCommand, WithoutAWindowAFigureShowsThreeByThreeTiles) {
    TempFolder folder;
    WriteWholeFile(folder / "figure.pat",
                   ";%UNITS=MM\r\n;\r\n*figure\r\n;%TYPE=MODEL\r\n;\r\n"
                   "0.0000000000, 10.0000000000, 20.0000000000, 0.0000000000, 100.0000000000, "
                   "50.0000000000, -50.0000000000\r\n"
                   "17.4405958817, 0.0000000000, 0.0000000000, 3668.7872412830, 0.4221363757, "
                   "104.8186947677, -23584.2083008689\r\n;\r\n");
    auto run = RunCli({"render", (folder / "figure.pat").string(), "-o", (folder / "figure.svg").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string svg = ReadWholeFile(folder / "figure.svg");
    EXPECT_NE(svg.find("width=\"800\" height=\"800\""), std::string::npos) << svg.substr(0, 300);
    // 800 pixels for 300 units: the dash from (10, 20) to (60, 20) in the
    // first tile and in the last.
    EXPECT_NE(svg.find("<line x1=\"26.67\" y1=\"746.67\" x2=\"160\" y2=\"746.67\"/>"), std::string::npos);
    EXPECT_NE(svg.find("<line x1=\"560\" y1=\"213.33\" x2=\"693.33\" y2=\"213.33\"/>"), std::string::npos);
    // Nine horizontal dashes and about two pieces of the rising one per tile.
    EXPECT_LT(Count(svg, "<line"), 40u);
}

TEST(RenderCommand, WithoutAWindowABondShowsThreeByThreeTiles) {
    TempFolder folder;
    std::string pattern = RunCli({"brick", "--bond", "1"}).out;
    auto run = RunCli({"render", "-", "-o", (folder / "tile.svg").string()}, pattern);
    ASSERT_EQ(run.status, 0) << run.err;
    // The tile bond repeats every 220 by 62.5: 660 by 187.5 shown in 800 by
    // 227 pixels.
    EXPECT_NE(ReadWholeFile(folder / "tile.svg").find("width=\"800\" height=\"227\""), std::string::npos);
}

}  // namespace
}  // namespace quiltmark
