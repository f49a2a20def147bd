/*
 * Runs the lines command, which reads a pattern and writes it back in one fixed form: CRLF line
 * ends, a units header (INCH for these inputs, which give none), a bare ";", the name line, a type
 * header, the families with ", " separators and a closing ";". The tests cover a library of two
 * patterns, dash lengths that are dropped, a brick pattern read back, a file without families, and
 * paths that cannot be read.
 */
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

TEST(LinesCommand, TakesTheFirstPatternOutOfALibrary) {
    TempFolder folder;
    WriteWholeFile(folder / "library.pat",
                   ";; two patterns\n*ANSI31, ANSI Iron, Brick, Stone masonry\n"
                   "45, 0,0, 0,3.175\n*ANSI32, ANSI Steel\n45, 0,0, 0,9.525\n");
    // Only the first pattern is written. A warning goes to standard error, and the status stays 0.
    auto run = RunCli({"lines", (folder / "library.pat").string(), "-o", (folder / "first.pat").string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err,
              "This file contans more than one hatch, only the first is loaded others are lost!\n");
    EXPECT_EQ(ReadWholeFile(folder / "first.pat"),
              ";%UNITS=INCH\r\n;\r\n*ANSI31, ANSI Iron, Brick, Stone masonry\r\n;%TYPE=MODEL\r\n"
              "45, 0, 0, 0, 3.175\r\n;\r\n");
}

TEST(LinesCommand, NamesTheFamiliesThatLoseDashes) {
    // The family has six dash lengths, but only 6 and -1 are kept, and the message names it as row
    // 1.
    auto run = RunCli({"lines", "-"}, "*FL4,x\n30, 0,0, 0,8, 6,-1,0,-1,2,-2\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err,
              "The grid holds one pen-down and one pen-up length per line family, so the further "
              "dash lengths of these families were left out: row 1.\n");
    EXPECT_EQ(run.out, ";%UNITS=INCH\r\n;\r\n*FL4,x\r\n;%TYPE=MODEL\r\n30, 0, 0, 0, 8, 6, -1\r\n;\r\n");
}

TEST(LinesCommand, RewritesABrickFileUnchanged) {
    // The brick output must come back unchanged, apart from the spaces before commas that the
    // lambda strips.
    std::string brick = RunCli({"brick", "--bond", "3"}).out;
    auto run = RunCli({"lines", "-"}, brick);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Spaced separators are trimmed away, so compare field by field.
    auto withoutSpacedSeparators = [](std::string text) {
        for (std::size_t at; (at = text.find(" ,")) != std::string::npos;)
            text.erase(at, 1);
        return text;
    };
    EXPECT_EQ(run.out, withoutSpacedSeparators(brick));
}

TEST(LinesCommand, AFileWithoutFamiliesGivesOneEmptyLine) {
    // With no family, the name line is a placeholder counting 0 families and an empty line stands
    // for the families. The DRAFTING type is kept.
    auto run = RunCli({"lines", "-"}, ";%TYPE=DRAFTING\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, ";%UNITS=INCH\r\n;\r\n*Name hatch, 0 line families\r\n;%TYPE=DRAFTING\r\n\r\n;\r\n");
}

TEST(LinesCommand, AnUnreadableFileFailsWithItsPathAndCause) {
    TempFolder folder;
    const struct {
        std::filesystem::path path;
        const char* cause;
    } cases[] = {{folder / "missing.pat", "No such file or directory"},
                 {folder.path(), "Is a directory"}};
    for (const auto& c : cases) {
        auto run = RunCli({"lines", c.path.string()});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "Error reading hatchfile\nquiltmark-cli: Cannot read file \"" +
                               c.path.string() + "\". " + c.cause + "\n");
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace quiltmark
