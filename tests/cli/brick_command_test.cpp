/*
 * Runs the brick command and compares its bytes with what GenerateBrickPattern and PatFileBytes
 * produce for the same inputs, so the command and the library writer must stay byte-identical. The
 * tests cover the bond by index or by name, stone sizes given as text, the angle, the name, the
 * target and an output file. Failures are checked for their exit status (2 for usage and value
 * errors, 1 for an unwritable target), their message, an empty standard output and an untouched
 * target file.
 */
#include <string>

#include <gtest/gtest.h>

#include "cli_runner.h"
#include "core/bricks/brick_generator.h"
#include "core/pat_layout.h"

namespace quiltmark {
namespace {

using testing::ReadWholeFile;
using testing::RunCli;
using testing::TempFolder;
using testing::WriteWholeFile;

// Each horizontal family repeats every 125 (two courses of 62.5) with a dash of 210 and a gap of
// 10, whose sum 220 is stone length plus joint. The second course starts at x 110, half of 220.
// The vertical families repeat every 220 with a dash of 50 and a gap of 75, which sum to 125.
const char* const kHalfstoneFile =
    ";%UNITS=MM\r\n"
    ";\r\n"
    "*Halfstone pattern, Halfstone pattern 210 x 50 joints 10 and 12.5\r\n"
    ";%TYPE=MODEL\r\n"
    "0.000, 0, 0, 0, 125.000, 210.000, -10.000\r\n"
    "0.000, 0.000, 50.000, 0, 125.000, 210.000, -10.000\r\n"
    "0.000, 110.000, 62.500, 0, 125.000, 210.000, -10.000\r\n"
    "0.000, 110.000, 112.500, 0, 125.000, 210.000, -10.000\r\n"
    "90.000, 0, 0, 0, 220.000, 50.000, -75.000\r\n"
    "90.000, 210.000, 0.000, 0, 220.000, 50.000, -75.000\r\n"
    "90.000, 110.000, 62.500, 0, 220.000, 50.000, -75.000\r\n"
    "90.000, 320.000, 62.500, 0, 220.000, 50.000, -75.000\r\n"
    ";\r\n";

TEST(BrickCommand, DefaultsWriteTheHalfstoneExample) {
    auto run = RunCli({"brick"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, kHalfstoneFile);
    EXPECT_EQ(run.err, "");
}

// The command without size options must match the generator given empty stone texts and the angle
// text "0", for every bond index below kBondCount.
TEST(BrickCommand, WritesTheSameBytesAsTheTabForEveryBond) {
    for (int bond = 0; bond < kBondCount; ++bond) {
        auto run = RunCli({"brick", "--bond", std::to_string(bond)});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, PatFileBytes(GenerateBrickPattern(bond, kBondNames[bond], {}, "0").lines))
            << "bond " << bond;
    }
}

TEST(BrickCommand, TakesTheBondByNameAndEveryValueAsText) {
    auto run = RunCli({"brick", "--bond", "Flemish pattern", "--length", "200,5", "--length-joint=210",
                       "--height", "48", "--height-joint", "60", "--angle", "30", "--name", "Gevel één"});
    ASSERT_EQ(run.status, 0) << run.err;
    StoneTexts stones{"200,5", "210", "48", "60"};
    EXPECT_EQ(run.out, PatFileBytes(GenerateBrickPattern(8, "Gevel één", stones, "30").lines));
    EXPECT_NE(run.out.find("*Gevel één, Flemish pattern 200.5 x 48 joints 9.5 and 12 turned 30\r\n"),
              std::string::npos);
}

// For autocad the name's blanks become underscores while the description keeps them, and the file
// ends with an extra empty line after the closing ";". "revit" is no target of brick, though check
// takes it.
TEST(BrickCommand, WritesForAutoCadOnRequest) {
    auto run = RunCli({"brick", "--bond", "Three kwartstone pattern", "--angle", "30", "--target", "autocad"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, PatFileBytes(GenerateBrickPattern(6, "Three kwartstone pattern", {}, "30",
                                                         PatTarget::AutoCad).lines));
    EXPECT_EQ(run.out.rfind(";%UNITS=MM\r\n;\r\n*Three_kwartstone_pattern, Three kwartstone pattern 210 "
                            "x 50 joints 10 and 12.5\r\n", 0), 0u);
    EXPECT_EQ(run.out.substr(run.out.size() - 5), ";\r\n\r\n");
    auto bad = RunCli({"brick", "--target", "revit"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("unknown target 'revit' (any, autocad or freecad)"), std::string::npos);
}

TEST(BrickCommand, WritesToAFile) {
    TempFolder folder;
    auto target = folder / "wild.pat";
    auto run = RunCli({"brick", "--bond", "9", "-o", target.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadWholeFile(target), PatFileBytes(GenerateBrickPattern(9, "Wild pattern", {}, "0").lines));
}

// "5o" holds a letter and is no number, so the run fails with 2 and the target keeps its old
// content.
TEST(BrickCommand, BadStoneValueWritesNothing) {
    TempFolder folder;
    auto target = folder / "kept.pat";
    WriteWholeFile(target, "old content");
    auto run = RunCli({"brick", "--height", "5o", "-o", target.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "Wrong value input\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadWholeFile(target), "old content");
}

// The missing folder is not created. Status 1 marks the failed write, apart from 2 for bad input,
// and the message names the path.
TEST(BrickCommand, UnwritableTargetFailsAndLeavesNothing) {
    TempFolder folder;
    auto run = RunCli({"brick", "-o", (folder / "missing-folder" / "x.pat").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("missing-folder"), std::string::npos) << run.err;
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

struct UsageCase {
    std::initializer_list<std::string> arguments;
    const char* expectedInError;
};

// Every usage error exits with 2, prints nothing to standard output and points to --help. Bond
// names must match in full: "Wild" fails, though bond 9 writes "Wild pattern".
TEST(BrickCommand, UsageErrorsExitWithTwo) {
    const UsageCase cases[] = {
        {{"brick", "--colour", "red"}, "unknown option '--colour'"},
        {{"brick", "--length"}, "option '--length' needs a value"},
        {{"brick", "-o"}, "option '-o' needs a value"},
        {{"brick", "--bond", "10"}, "unknown bond '10'"},
        {{"brick", "--bond", "Wild"}, "unknown bond 'Wild'"},
        {{"brick", "extra"}, "unexpected argument 'extra'"},
        {{"paint"}, "unknown command 'paint'"},
        {{}, "missing command"},
    };
    for (const UsageCase& c : cases) {
        auto run = RunCli(c.arguments);
        EXPECT_EQ(run.status, 2) << c.expectedInError;
        EXPECT_NE(run.err.find(c.expectedInError), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// The command's help lists each option, -o under its long name; --help without a command also
// exits with 0.
TEST(BrickCommand, HelpListsTheOptions) {
    auto run = RunCli({"brick", "--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--bond", "--length", "--length-joint", "--height", "--height-joint",
                               "--angle", "--name", "--output"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    EXPECT_EQ(RunCli({"--help"}).status, 0);
}

}  // namespace
}  // namespace quiltmark
