/*
 * Runs the command-line tool's render command and checks what lands on disk: PNG files through
 * their signature and the size in their header chunk, SVG files through their text. Pattern text
 * reaches the tool from a file, from "-" or from /dev/stdin, and some patterns come from the
 * tool's own brick command. Unreadable or too costly patterns exit with 1 and leave no output
 * file, while wrong arguments exit with 2. Lines too dense for a PNG window are drawn zoomed in,
 * with a note on standard error.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_runner.h"

namespace quiltmark {
namespace {

using testing::ReadWholeFile;
using testing::RunCli;
using testing::TempFolder;
using testing::WriteWholeFile;

// The eight bytes that every PNG file starts with, by the PNG standard.
const std::string kPngSignature("\x89PNG\r\n\x1a\n", 8);

// Width and height from a PNG's header chunk.
std::pair<int, int> PngSize(const std::string& bytes) {
    // Reads a four-byte big-endian number; each byte goes through unsigned char so that a byte
    // above 127 is not sign-extended before the shift.
    auto number = [&](std::size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    // The 8-byte signature is followed by the header chunk's length and type, 4 bytes each, so the
    // width starts at byte 16 and the height at byte 20.
    return {number(16), number(20)};
}

TEST(RenderCommand, DrawsABrickPatternFromStandardInputToPng) {
    TempFolder folder;
    std::string pattern = RunCli({"brick", "--bond", "9"}).out;
    auto run = RunCli({"render", "/dev/stdin", "-o", (folder / "wild.png").string()}, pattern);
    ASSERT_EQ(run.status, 0) << run.err;
    std::string png = ReadWholeFile(folder / "wild.png");
    ASSERT_GT(png.size(), 100u);
    EXPECT_EQ(png.substr(0, 8), kPngSignature);
    auto [width, height] = PngSize(png);
    // Without --size, only the longer side is fixed at 800 pixels, and the other side follows the
    // shape of the picture.
    EXPECT_EQ(std::max(width, height), 800);
}

TEST(RenderCommand, SizeAndWindowAreHonoured) {
    TempFolder folder;
    WriteWholeFile(folder / "lines.pat", "*LINES, horizontal lines\n0, 0, 0, 0, 10\n");
    auto run = RunCli({"render", (folder / "lines.pat").string(), "-o", (folder / "out.png").string(),
                       "--size", "120x40", "--window", "-5,-5,55,15"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(PngSize(ReadWholeFile(folder / "out.png")), std::make_pair(120, 40));
}

// The upper-case .SVG extension still selects SVG output.
TEST(RenderCommand, WritesSvg) {
    TempFolder folder;
    WriteWholeFile(folder / "lines.pat", "*LINES\r\n0, 0, 0, 0, 10, 5, -5\r\n");
    auto run = RunCli({"render", (folder / "lines.pat").string(), "-o", (folder / "out.SVG").string(),
                       "--window", "0,0,20,20", "--size", "200x200"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::string svg = ReadWholeFile(folder / "out.SVG");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

struct FailureCase {
    const char* fileText;  // nullptr: no such file
    const char* expectedInError;
};

TEST(RenderCommand, UnreadablePatternsFailWithAClearMessage) {
    const FailureCase cases[] = {
        {nullptr, "missing.pat"},
        {"; only a comment\n", "no pattern"},
        {"", "no pattern"},
        {"*BAD\n0, 0, 0, 0, 10\n0, 0, zero, 0, 10\n", ":3:"},
    };
    for (const FailureCase& c : cases) {
        // A fresh folder for each case keeps an earlier case's output file from hiding a later
        // failure; a null text leaves the input missing.
        TempFolder folder;
        auto input = folder / "missing.pat";
        if (c.fileText != nullptr)
            WriteWholeFile(input, c.fileText);
        auto output = folder / "out.png";
        auto run = RunCli({"render", input.string(), "-o", output.string()});
        EXPECT_EQ(run.status, 1) << c.expectedInError << ": " << run.err;
        EXPECT_NE(run.err.find(c.expectedInError), std::string::npos) << run.err;
        // A failed render must leave no output file behind.
        EXPECT_FALSE(std::filesystem::exists(output)) << c.expectedInError;
    }
}

// Lines closer than a pixel: the PNG shows the corner of the window where
// they lie a pixel apart, and says so; the picture is the one of that window.
TEST(RenderCommand, DrawsAFamilyTooDenseForTheWindowZoomedIn) {
    TempFolder folder;
    const struct {
        const char* pattern;
        const char* window;
        const char* note;
    } cases[] = {
        // Lines 0.000001 apart, 1 pixel is 0.125: zoomed in 125125 times.
        {"*DENSE\n0, 0, 0, 0, 0.000001\n", "0,0,100,100",
         "quiltmark-cli: note: lines lie closer than a pixel in this window; drawn instead is the "
         "window 0,0,0.000799,0.000799, zoomed in 125125 times from its lower left corner, where "
         "they lie a pixel apart.\n"},
        // A dash list repeating every 0.151 where a pixel is 0.1875, from a
        // corner away from the origin.
        {"*AMP\n0,0,0,0,1000\n0,0,0,0,3,0.0755,-0.0755\n", "-50,10,100,160",
         "drawn instead is the window -50,10,70.679321,130.679321, zoomed in 1.242964 times"},
    };
    for (const auto& c : cases) {
        const auto out = folder / "out.png";
        auto run = testing::RunCliArguments({"render", "-", "-o", out.string(), "--window", c.window,
                                             "--size", "800x800"},
                                            c.pattern);
        // In the second case the window is 150 units over 800 pixels; shrunk 1.242964 times, it is
        // about 120.679 wide, and its lower left corner stays at -50,10.
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.err.find(c.note), std::string::npos) << run.err;
        EXPECT_TRUE(std::filesystem::exists(out));
        // Removing the file lets the next case's existence check show that case's own write.
        std::filesystem::remove(out);
    }
    // SVG draws the window asked for.
    auto svg = RunCli({"render", "-", "-o", (folder / "out.svg").string(), "--window", "0,0,1,1"},
                      "*DENSE\n0, 0, 0, 0, 0.01\n");
    EXPECT_EQ(svg.status, 0) << svg.err;
    EXPECT_EQ(svg.err, "");
}

TEST(RenderCommand, CostlyPatternsAreRefusedBeforeTheyAreDrawn) {
    TempFolder folder;
    std::string gaps = "*SLOW\n0,0,0,0,10000000\n0,0,0,0,0,1.5";
    // The second family's dash list gets 3999 gaps of 0.00001 appended one by one.
    for (int i = 0; i < 3999; ++i)
        gaps += ",-0.00001";
    const struct {
        std::string pattern;
        const char* output;
        std::initializer_list<std::string> extra;
        const char* err;
    } cases[] = {
        // One dash and thousands of gaps along a line 30 million units long.
        {gaps + "\n", "out.svg", {}, "Too many segments to draw: more than 2000000"},
        {gaps + "\n", "out.svg", {"--window", "0,-1,400000,1"}, "Too much to draw: more than 200000000 steps"},
        // 43 bytes that would make 20 million dashes.
        {"*AMP\n0,0,0,0,1000\n0,0,0,0,3,0.0755,-0.0755\n", "out.svg", {}, "Too many segments to draw"},
        {"*HUGE\n30,1e3,-1e15,1e15,1.0000001e15,1e8\n", "out.svg", {}, "Too many segments to draw"},
        // Lines a pixel apart in all four directions: too much to paint.
        {"*GRID\n0,0,0,0,1\n45,0,0,0,1\n90,0,0,0,1\n135,0,0,0,1\n", "out.png",
         {"--window", "0,0,4000,4000", "--size", "4000x4000"},
         "million pixels of lines (at most 20 million)."},
    };
    for (const auto& c : cases) {
        const auto out = folder / c.output;
        std::vector<std::string> arguments = {"render", "-", "-o", out.string()};
        // Each case's extra options are appended after -o and the output path.
        arguments.insert(arguments.end(), c.extra);
        auto run = testing::RunCliArguments(arguments, c.pattern);
        EXPECT_EQ(run.status, 1) << c.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    // The same grid with lines two pixels apart is drawn.
    auto run = RunCli({"render", "-", "-o", (folder / "grid.png").string(), "--window", "0,0,2000,2000",
                       "--size", "1000x1000"},
                      "*GRID\n0,0,0,0,2\n90,0,0,0,2\n");
    // This grid has two families instead of four and 1000 by 1000 pixels instead of 4000 by 4000,
    // and it is drawn.
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST(RenderCommand, UsageErrorsExitWithTwo) {
    // Each case fails at the arguments: no -o, no input, a .gif output, a zero or non-numeric
    // size, a width of 4097, a window of three numbers or with its first x above its second, and
    // an unknown option.
    const std::initializer_list<std::string> cases[] = {
        {"render", "a.pat"},
        {"render", "-o", "x.png"},
        {"render", "a.pat", "-o", "x.gif"},
        {"render", "a.pat", "-o", "x.png", "--size", "0x10"},
        {"render", "a.pat", "-o", "x.png", "--size", "big"},
        {"render", "a.pat", "-o", "x.png", "--size", "4097x4096"},
        {"render", "a.pat", "-o", "x.png", "--window", "1,2,3"},
        {"render", "a.pat", "-o", "x.png", "--window", "5,0,1,1"},
        {"render", "a.pat", "-o", "x.png", "--frame"},
    };
    for (const auto& arguments : cases) {
        auto run = RunCli(arguments);
        EXPECT_EQ(run.status, 2) << run.err;
        // Every usage error points the user to --help.
        EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace quiltmark
