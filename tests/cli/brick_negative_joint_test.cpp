/*
 * Checks that brick refuses a stone-plus-joint value below the stone size with exit 2 and both
 * values in the message, writing neither the target file nor standard output.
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

TEST(BrickCommand, NegativeJointIsRefusedAndWritesNothing) {
    TempFolder folder;
    auto target = folder / "kept.pat";
    WriteWholeFile(target, "old content");
    // A length plus joint of 210 below a length of 220 would give a joint of -10.
    auto run = RunCli({"brick", "--length", "220", "--length-joint", "210", "-o", target.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "\"Stone length + joint\" (210) is smaller than \"Stone length\" (220): the joint "
              "between the stones would be negative.\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadWholeFile(target), "old content");

    // Only the height joint is given, and 40 lies below the default thickness, so the same refusal
    // applies to the height.
    auto toStandardOutput = RunCli({"brick", "--bond", "9", "--height-joint", "40"});
    EXPECT_EQ(toStandardOutput.status, 2);
    EXPECT_EQ(toStandardOutput.out, "");
    EXPECT_NE(toStandardOutput.err.find("\"Stone thickness + joint\" (40)"), std::string::npos)
        << toStandardOutput.err;
}

}  // namespace
}  // namespace quiltmark
