// --target autocad: every line the tool writes, name lines included, holds
// at most the 80 characters AutoCAD reads, for every command and level.

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_runner.h"

namespace quiltmark {
namespace {

using testing::RunCliArguments;

// One parameterized case: a label, the tool's arguments, and the text given on standard input.
struct ToolCase {
    const char* what;
    std::vector<std::string> arguments;
    std::string input;
};

// googletest prints a parameter through PrintTo, so a failing case is named by its label.
void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.what; }

// A figure whose rows give long numbers at every level, with a long name.
const std::string kFigureList =
    ";%SIZE=150,75\n;%UNITS=MM\n*South wall of the old town hall\n"
    "10,20,61,37\n140,5,3,70\n0,75,150,0\n0,10,150,10\n";

const ToolCase kTools[] = {
    {"brick, wild bond turned",
     {"brick", "--bond", "9", "--angle", "-112.5", "--name",
      "South wall of the old town hall seen from the market square"},
     ""},
    {"lines",
     {"lines", "-"},
     "*South wall of the old town hall, seen from the market square\n"
     "33.6900675259798, 12.3456789012, 45.6789012345, 70.7106781187, 7.0710678119, 141.4213562373, "
     "-0.1413505748\n"},
    {"figure, accurate", {"figure", "-", "--accuracy", "0"}, kFigureList},
    {"figure, middle", {"figure", "-", "--accuracy", "1"}, kFigureList},
    {"figure, low", {"figure", "-", "--accuracy", "2"}, kFigureList},
    {"figure, exact", {"figure", "-", "--accuracy", "exact"}, kFigureList},
};

// Splits output on CR LF. "a\r\nb\r\n" gives {"a", "b"} with start ending at 8, the size. Text
// after the last CR LF is dropped, and the check below flags it.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "a last line without CR LF";
    return lines;
}

class AutoCadTarget : public ::testing::TestWithParam<ToolCase> {};

TEST_P(AutoCadTarget, KeepsEveryLineWithin80Characters) {
    const ToolCase& c = GetParam();
    const testing::CliRun any = RunCliArguments(c.arguments, c.input);
    ASSERT_EQ(any.status, 0) << any.err;
    std::size_t longest = 0;
    for (const std::string& line : Lines(any.out))
        longest = std::max(longest, line.size());
    // Without the target, the same input must produce a line over 80 characters, or the limit
    // below would test nothing.
    EXPECT_GT(longest, 80u);  // the input makes long lines: the case tests the layout

    std::vector<std::string> arguments = c.arguments;
    // The same command and input as above, with --target autocad added at the end.
    arguments.insert(arguments.end(), {"--target", "autocad"});
    const testing::CliRun autocad = RunCliArguments(arguments, c.input);
    ASSERT_EQ(autocad.status, 0) << autocad.err;
    const std::vector<std::string> lines = Lines(autocad.out);
    // More than five lines, so the name check can index the third line.
    ASSERT_GT(lines.size(), 5u);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_LE(lines[i].size(), 80u) << "line " << i + 1 << ": " << lines[i];
    // rfind at position 0 tests a prefix: the third line must start with the name, its spaces
    // written as underscores.
    EXPECT_EQ(lines[2].rfind("*South_wall_of_the_old_town_hall", 0), 0u) << lines[2];
    // The last line is empty, so the output ends with an empty line and its CR LF.
    EXPECT_EQ(lines.back(), "");
}

// The test runs once for each of the six cases in kTools.
INSTANTIATE_TEST_SUITE_P(Commands, AutoCadTarget, ::testing::ValuesIn(kTools));

}  // namespace
}  // namespace quiltmark
