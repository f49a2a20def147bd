/*
 * Runs the check command on files and on standard input, named "-", and compares the report it
 * writes to standard output, one finding per line as file:line: level: text. The exit status gives
 * the worst outcome: 0 when there are no findings or only warnings and notes, 4 when any error is
 * found, 1 when a file cannot be read and 2 for bad arguments. A target option adds notes for one
 * reader.
 */
#include <string>

#include <gtest/gtest.h>

#include "cli_runner.h"

namespace quiltmark {
namespace {

using testing::RunCli;
using testing::TempFolder;
using testing::WriteWholeFile;

// A file the brick command writes, here the Wild bond turned 15 degrees, must pass with no output
// at all, so writer and checker agree.
TEST(CheckCommand, ASoundFileFromTheProgramPrintsNothing) {
    TempFolder folder;
    WriteWholeFile(folder / "wild.pat", RunCli({"brick", "--bond", "9", "--angle", "15"}).out);
    auto run = RunCli({"check", (folder / "wild.pat").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

TEST(CheckCommand, PrintsFileLineLevelAndTextForEveryPatternOfEveryFile) {
    TempFolder folder;
    const std::string bad = (folder / "bad.pat").string();
    const std::string dense = (folder / "dense.pat").string();
    WriteWholeFile(bad, ";%UNITS=MM\r\n;\r\n*NEG, d\r\n;%TYPE=MODEL\r\n"
                        "0.000, 0, 0, 0, 125.000, 210.000, --10.000\r\n;\r\n"
                        "*ANGLE ONLY, d\r\n45\r\n;\r\n");
    WriteWholeFile(dense, "*DENSE, d\n0, 0, 0, 0, 0.001\n");
    auto run = RunCli({"check", bad, dense});
    // Errors in the first file do not stop the second. Status 4 reflects an error anywhere, and
    // the report leaves standard error empty.
    EXPECT_EQ(run.status, 4) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              bad + ":5: error: Line family 1: dash length 2 (field 7) is no number a reader takes: "
                    "\"--10.000\".\n" +
                  bad + ":8: error: Line family 1 has 1 field; a line family needs at least 5: "
                        "angle, origin x, origin y, shift and offset.\n" +
                  dense + ":2: warning: Line family 1 is so dense that readers refuse it or crawl: "
                          "its lines lie 0.001 apart, so a hatch 10000 units wide (10 m in "
                          "millimetres) holds more than 1000000 of them, the most AutoCAD draws "
                          "in one hatch (HPMAXLINES).\n");
}

TEST(CheckCommand, WarningsAndNotesAloneExitWithZero) {
    // A length plus joint equal to the default length of 210 makes a zero joint, which raises
    // nothing under the default target.
    std::string brick = RunCli({"brick", "--length-joint", "210", "--height-joint", "50"}).out;
    auto any = RunCli({"check", "-"}, brick);
    EXPECT_EQ(any.status, 0) << any.err;
    EXPECT_EQ(any.out, "");

    // An offset of 0 in the fifth field is only a warning, so the status stays 0.
    auto zero = RunCli({"check", "-"}, "*Z\n0, 0, 0, 0, 0, 1, -1\n");
    EXPECT_EQ(zero.status, 0) << zero.err;
    EXPECT_NE(zero.out.find("-:2: warning: Line family 1 has offset 0"), std::string::npos) << zero.out;

    // With the revit target the same input gets that reader's note as well, still with status 0.
    auto revit = RunCli({"check", "--target", "revit", "-"}, "*Z\n0, 0, 0, 0, 0, 1, -1\n");
    EXPECT_EQ(revit.status, 0);
    EXPECT_NE(revit.out.find("-:2: note: Revit: a line family with offset 0 is refused"),
              std::string::npos)
        << revit.out;
}

TEST(CheckCommand, TargetAutoCadAddsItsNotes) {
    std::string brick = RunCli({"brick"}).out;
    auto any = RunCli({"check", "-"}, brick);
    EXPECT_EQ(any.out, "");
    auto autocad = RunCli({"check", "-t", "autocad", "-"}, brick);
    EXPECT_EQ(autocad.status, 0);
    EXPECT_EQ(autocad.out.rfind("-:3: note: AutoCAD: a pattern name holds only letters", 0), 0u)
        << autocad.out;
}

TEST(CheckCommand, UnreadableFilesAndBadArguments) {
    TempFolder folder;
    const std::string good = (folder / "good.pat").string();
    WriteWholeFile(good, "*GOOD\n0, 0, 0, 0, 10\n");
    // The good file is checked, but the missing one gives status 1 and is named in standard error.
    auto missing = RunCli({"check", good, (folder / "missing.pat").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("missing.pat"), std::string::npos) << missing.err;

    auto none = RunCli({"check"});
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("missing pattern file"), std::string::npos);

    // check takes more targets than brick does, revit and ezdxf among them, and refuses others
    // with 2.
    auto target = RunCli({"check", "--target", "archicad", good});
    EXPECT_EQ(target.status, 2);
    EXPECT_NE(target.err.find("unknown target 'archicad' (any, autocad, revit, freecad or ezdxf)"), std::string::npos);

    auto help = RunCli({"check", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--target any|autocad|revit|freecad|ezdxf"), std::string::npos);
    // The tool's overall help lists check as a command.
    auto overview = RunCli({"--help"});
    EXPECT_NE(overview.out.find("  check "), std::string::npos);
}

}  // namespace
}  // namespace quiltmark
