// Every writing command asks the one gate before it writes: the same
// refusal gives the same message and status, and no file; notes do not stop
// the writing. Each case writes to -o OUT (and `add` into a library that
// holds a pattern already) so that "nothing written" is seen on disk.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_runner.h"

namespace {

using quiltmark::testing::ReadWholeFile;
using quiltmark::testing::RunCliArguments;
using quiltmark::testing::TempFolder;
using quiltmark::testing::WriteWholeFile;

constexpr const char* kBlankName =
    "The hatch has no name: type a name for the pattern, a drawing program lists it by that name.\n";
constexpr const char* kLibrary = "*Kept, a pattern the library holds\n0, 0, 0, 0, 10\n";

struct GateCase {
    const char* what;
    std::vector<std::string> arguments;  // OUT stands for the output file, IN for the input file
    std::string input;                   // the input file's bytes
    int status;
    std::string err;
};

void PrintTo(const GateCase& c, std::ostream* os) { *os << c.what; }

class WriteGate : public ::testing::TestWithParam<GateCase> {};

TEST_P(WriteGate, RefusesAloneAndWritesNothing) {
    const GateCase& c = GetParam();
    TempFolder folder;
    const auto in = folder / "in.txt";
    const auto out = folder / "out.pat";
    WriteWholeFile(in, c.input);
    const bool intoLibrary = c.arguments.front() == "add";
    if (intoLibrary)
        WriteWholeFile(out, kLibrary);
    std::vector<std::string> arguments;
    for (const std::string& argument : c.arguments)
        arguments.push_back(argument == "OUT" ? out.string() : argument == "IN" ? in.string() : argument);
    const auto run = RunCliArguments(arguments);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
    if (intoLibrary)
        EXPECT_EQ(ReadWholeFile(out), kLibrary);
    else
        EXPECT_FALSE(std::filesystem::exists(out));
}

const std::string kCellRefusal = "A cell does not hold a number, so nothing was written:\n";

INSTANTIATE_TEST_SUITE_P(
    EveryWriter, WriteGate,
    ::testing::Values(
        // A pattern without a name, from each writer.
        GateCase{"brick_blank_name", {"brick", "--name", "  ", "-o", "OUT"}, "", 2, kBlankName},
        GateCase{"lines_blank_name", {"lines", "IN", "-o", "OUT"}, "*  \n0, 0, 0, 0, 10\n", 2, kBlankName},
        GateCase{"figure_blank_name",
                 {"figure", "IN", "--name", " ", "-o", "OUT"},
                 ";%SIZE=10,20\n1,2,3,4\n",
                 2,
                 kBlankName},
        // A value that is no number: each writer names it its own way.
        GateCase{"brick_stone_value", {"brick", "--length", "abc", "-o", "OUT"}, "", 2, "Wrong value input\n"},
        GateCase{"lines_field_abc",
                 {"lines", "IN", "-o", "OUT"},
                 "*Wall, a wall\n0, 0, 0, 0, abc\n",
                 1,
                 kCellRefusal + "Row 1, Y shift: \"abc\"\n"},
        GateCase{"lines_second_row_pen_up",
                 {"lines", "IN", "-o", "OUT"},
                 "*Wall\n0, 0, 0, 0, 10\n90, 0, 0, 0, 10, 5, -x\n",
                 1,
                 kCellRefusal + "Row 2, Pen Up: \"-x\"\n"},
        GateCase{"figure_cell_abc",
                 {"figure", "IN", "-o", "OUT"},
                 ";%SIZE=10,20\n1,2,3,4\n5,abc,7,8\n",
                 1,
                 kCellRefusal + "Row 2, Y start: \"abc\"\n"},
        GateCase{"add_field_abc",
                 {"add", "OUT", "IN"},
                 "*Other, a new one\n0, 0, 0, 0, abc\n",
                 1,
                 "Line 2: Line family 1: the offset (field 5) is no number a reader takes: \"abc\".\n"},
        // Both a blank name and a bad value: both are said, the name first.
        GateCase{"brick_blank_name_and_value",
                 {"brick", "--name", "", "--height", "x", "-o", "OUT"},
                 "",
                 2,
                 std::string(kBlankName) + "Wrong value input\n"}));

TEST(WriteGateNotes, DoNotStopTheWriting) {
    // A family with too few fields is the check's error, not a field that is
    // no number: the tool says it and writes, as the window lists it.
    TempFolder folder;
    WriteWholeFile(folder / "lib.pat", kLibrary);
    WriteWholeFile(folder / "in.pat", "*Short, too few fields\n0, 0, 0, 0, 10\n0, 0, 0, 0\n");
    const auto run = RunCliArguments({"add", (folder / "lib.pat").string(), (folder / "in.pat").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
              "Line 3: error: Line family 2 has 4 fields; a line family needs at least 5: angle, "
              "origin x, origin y, shift and offset.\n");
    EXPECT_NE(ReadWholeFile(folder / "lib.pat").find("*Short"), std::string::npos);
}

}  // namespace
