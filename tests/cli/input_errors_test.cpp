// Inputs no command can use: too large, unreadable standard input, numbers
// longer than the reader looks at. Each ends with a message and its status,
// never with an abort.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "cli_runner.h"

namespace quiltmark {
namespace {

using testing::RunCli;
using testing::RunCliWithInputFrom;
using testing::ShellQuote;
using testing::TempFolder;
using testing::WriteWholeFile;

// A file of 200 MB that takes no room on the disk.
std::filesystem::path SparseFile(const TempFolder& folder) {
    // Writes a short header, then resize_file extends the file to 200u << 20 = 200 × 1,048,576 =
    // 209,715,200 bytes, well past the 64 MiB limit. The added part reads as zero bytes.
    const auto path = folder / "huge.pat";
    WriteWholeFile(path, "*HUGE\n");
    std::filesystem::resize_file(path, 200u << 20);
    return path;
}

TEST(InputErrors, InputsLargerThanTheLimitAreRefused) {
    TempFolder folder;
    const std::string huge = SparseFile(folder).string();
    const std::string out = (folder / "out.pat").string();
    const std::string tooLarge = "File too large (more than 64 MiB)";
    // Each case pairs arguments with a shell redirection. /dev/zero and the sparse file are given
    // once as a named file and once on standard input. Only lines puts "Error reading hatchfile"
    // before the message.
    const struct {
        std::initializer_list<std::string> arguments;
        std::string input;  // the shell's redirection of standard input
        std::string err;
    } cases[] = {
        {{"lines", "/dev/zero"}, "</dev/null",
         "Error reading hatchfile\nquiltmark-cli: Cannot read file \"/dev/zero\". " + tooLarge + "\n"},
        {{"lines", huge, "-o", out}, "</dev/null",
         "Error reading hatchfile\nquiltmark-cli: Cannot read file \"" + huge + "\". " + tooLarge + "\n"},
        {{"render", huge, "-o", out + ".png"}, "</dev/null",
         "quiltmark-cli: Cannot read file \"" + huge + "\". " + tooLarge + "\n"},
        {{"figure", "-"}, "</dev/zero", "quiltmark-cli: Cannot read standard input. " + tooLarge + "\n"},
        {{"render", "-", "-o", out + ".svg"}, "<" + ShellQuote(huge),
         "quiltmark-cli: Cannot read standard input. " + tooLarge + "\n"},
    };
    for (const auto& c : cases) {
        auto run = RunCliWithInputFrom(c.arguments, c.input);
        // Every refusal exits 1 and writes nothing to standard output.
        EXPECT_EQ(run.status, 1) << *c.arguments.begin();
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
    // None of the -o targets may exist afterwards, so a refused input must leave no partial file.
    for (const char* written : {"out.pat", "out.pat.png", "out.pat.svg"})
        EXPECT_FALSE(std::filesystem::exists(folder / written)) << written;
}

TEST(InputErrors, UnreadableStandardInputGivesAMessage) {
    TempFolder folder;
    const struct {
        std::string input;
        const char* cause;
    } cases[] = {{"<" + ShellQuote(folder.path().string()), "Is a directory"},
                 {"<&-", "Bad file descriptor"}};
    for (const auto& c : cases) {
        auto lines = RunCliWithInputFrom({"lines", "-"}, c.input);
        EXPECT_EQ(lines.status, 1);
        EXPECT_EQ(lines.err, std::string("Error reading hatchfile\nquiltmark-cli: Cannot read standard input. ") +
                                 c.cause + "\n");
        auto figure = RunCliWithInputFrom({"figure", "-"}, c.input);
        EXPECT_EQ(figure.status, 1);
        EXPECT_EQ(figure.err, std::string("quiltmark-cli: Cannot read standard input. ") + c.cause + "\n");
    }
}

TEST(InputErrors, NumbersLongerThanTheReaderLooksAtAreUsageErrors) {
    // 300 characters: the reader would see only the first 255 of them.
    const std::string longNumber = "1" + std::string(299, '0');
    const std::initializer_list<std::string> refused[] = {
        {"brick", "--length", longNumber},
        {"brick", "--height-joint", longNumber},
        {"brick", "--angle", longNumber},
        {"render", "-", "-o", "x.svg", "--window", "0,0," + longNumber + ",1"},
    };
    for (const auto& arguments : refused) {
        // The one-family pattern on standard input is there for render, which reads "-". Each
        // over-long value must exit 2 and name the 255-character limit before any output.
        auto run = RunCli(arguments, "*A\n0,0,0,0,1\n");
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find("255 characters"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // 255 characters are still read whole.
    auto fits = RunCli({"brick", "--angle", std::string(253, ' ') + "30"});
    EXPECT_EQ(fits.status, 0) << fits.err;
    EXPECT_NE(fits.out.find("\n30.000, "), std::string::npos);
}

TEST(InputErrors, AWindowOfInfiniteWidthIsAUsageError) {
    TempFolder folder;
    const auto out = folder / "blank.png";
    // Each window spans from -1e308 to 1e308 in at least one direction, and 2e308 exceeds the
    // largest double. Render must refuse the window with status 2 and write no PNG.
    for (const char* window : {"-1e308,-1e308,1e308,1e308", "-1e308,0,1e308,1", "0,-1e308,1,1e308"}) {
        auto run = RunCli({"render", "-", "-o", out.string(), "--window", window}, "*A\n0,0,0,0,1\n");
        EXPECT_EQ(run.status, 2) << window << ": " << run.err;
        EXPECT_NE(run.err.find("finite width"), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

}  // namespace
}  // namespace quiltmark
