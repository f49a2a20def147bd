// transform and tidy: one pattern as a file of its own, or the whole library
// in place with --all; refusals leave nothing written.

#include <string>

#include <gtest/gtest.h>

#include "cli_runner.h"

namespace quiltmark {
namespace {

using testing::ReadWholeFile;
using testing::RunCli;
using testing::TempFolder;

// Two patterns with CRLF line ends and INCH units: LINES, whose two families are the same line,
// and DASH, which has its own TYPE line. The tests expect these bytes back, changed only where the
// command changes them.
const std::string kLibrary =
    ";; two patterns\r\n"
    ";%UNITS=INCH\r\n"
    "*LINES, lines at 45\r\n"
    "45, 0, 0, 0, .125\r\n"
    "45, 0, 0, 0, .125\r\n"
    "*DASH, dashed\r\n"
    ";%TYPE=MODEL\r\n"
    "0, 0, 0, 0.5, -0.25, 0.25, -0.125\r\n";

TEST(TransformCommand, WritesTheWholeLibraryInPlace) {
    auto run = RunCli({"transform", "-", "--all", "--units", "mm"}, kLibrary);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // .125 inch times 25.4 gives 3.175 mm. In the dash family, delta-y turns from -0.25 to 0.25
    // and delta-x from 0.5 to -0.5, which is then reduced by the dash repeat of 0.375 to -0.125
    // inch. The duplicate LINES family is kept.
    EXPECT_EQ(run.out,
              ";; two patterns\r\n"
              ";%UNITS=MM\r\n"
              "*LINES, lines at 45\r\n"
              "45, 0, 0, 0, 3.175\r\n"
              "45, 0, 0, 0, 3.175\r\n"
              "*DASH, dashed\r\n"
              ";%TYPE=MODEL\r\n"
              "0, 0, 0, -3.175, 6.35, 6.35, -3.175\r\n");
}

TEST(TransformCommand, WritesOnePatternAsAFileOfItsOwn) {
    // The lower-case "dash" picks the pattern named DASH, and the file written puts its own units
    // and TYPE lines before the pattern.
    auto run = RunCli({"transform", "-", "-p", "dash", "--rotate", "90", "--mirror", "y", "--scale", "2"}, kLibrary);
    EXPECT_EQ(run.status, 0) << run.err;
    // Turned to 90 and mirrored about y: 90 again, the offset turned twice.
    EXPECT_EQ(run.out,
              ";%UNITS=INCH\r\n"
              ";%TYPE=MODEL\r\n"
              "*DASH, dashed\r\n"
              ";%TYPE=MODEL\r\n"
              "90, 0, 0, 0.25, 0.5, 0.5, -0.25\r\n");
}

TEST(TransformCommand, RefusesWhatAReaderCannotTake) {
    struct Refusal {
        std::initializer_list<std::string> arguments;
        const char* message;
    };
    const Refusal refusals[] = {
        {{"transform", "-", "--scale", "0"}, "the scale must be a number above 0"},
        {{"transform", "-", "--scale", "abc"}, "--scale needs a number"},
        {{"transform", "-", "--mirror", "z"}, "--mirror takes x or y"},
        {{"transform", "-", "--units", "cm"}, "--units takes MM or INCH"},
        {{"transform", "-", "--all", "-p", "DASH"}, "--all and --pattern exclude each other"},
        {{"transform", "-", "--scale", "1e-9"}, "within a millionth of the pattern's repeat"},
        {{"transform", "-", "-p", "nothing"}, "no pattern named \"nothing\""},
    };
    for (const Refusal& r : refusals) {
        auto run = RunCli(r.arguments, kLibrary);
        // Every refusal exits with 2 and writes nothing to standard output.
        EXPECT_EQ(run.status, 2) << r.message;
        EXPECT_EQ(run.out, "") << r.message;
        EXPECT_NE(run.err.find(r.message), std::string::npos) << run.err;
    }
    // This input has no units line, so there is nothing to convert from.
    auto noUnits = RunCli({"transform", "-", "--units", "MM"}, "*A, a\n0,0,0,0,1\n");
    EXPECT_EQ(noUnits.status, 2);
    EXPECT_NE(noUnits.err.find("sets no units"), std::string::npos) << noUnits.err;
    // A library with one damaged line is refused as a whole, and the message names both the file
    // and the line.
    auto damaged = RunCli({"transform", std::string(QUILTMARK_TEST_DATA) + "/library/office.pat", "--all"});
    EXPECT_EQ(damaged.status, 2);
    EXPECT_NE(damaged.err.find("office.pat: Line 18: "), std::string::npos) << damaged.err;
}

TEST(TidyCommand, WritesTheFewestFamiliesAndTellsWhatWasDone) {
    auto run = RunCli({"tidy", "-", "--all"}, kLibrary);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              ";; two patterns\r\n"
              ";%UNITS=INCH\r\n"
              "*LINES, lines at 45\r\n"
              "45, 0, 0, 0, .125\r\n"
              "*DASH, dashed\r\n"
              ";%TYPE=MODEL\r\n"
              "0, 0, 0, -0.125, 0.25, 0.25, -0.125\r\n");
    // The pattern goes to standard output: the summary to standard error.
    EXPECT_EQ(run.err,
              "LINES: 2 families -> 1: 1 duplicate dropped, 0 families folded, 0 delta-x reduced, 0 delta-y "
              "turned\n"
              "DASH: 1 family -> 1: 0 duplicates dropped, 0 families folded, 1 delta-x reduced, 1 delta-y "
              "turned\n");

    TempFolder folder;
    const std::string out = (folder / "tidy.pat").string();
    // Without --all or -p, the file holds only the first pattern, LINES, as a file of its own. The
    // summary moves to standard output, since the pattern no longer uses it.
    auto toFile = RunCli({"tidy", "-", "-o", out}, kLibrary);
    EXPECT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_EQ(toFile.out,
              "LINES: 2 families -> 1: 1 duplicate dropped, 0 families folded, 0 delta-x reduced, 0 delta-y "
              "turned\n");
    EXPECT_EQ(ReadWholeFile(out), ";%UNITS=INCH\r\n*LINES, lines at 45\r\n45, 0, 0, 0, .125\r\n");
}

}  // namespace
}  // namespace quiltmark
