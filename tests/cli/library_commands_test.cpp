// The tool on a library of many patterns: list, add, render --all and the
// --pattern choice of render, lines and check.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "cli_runner.h"

namespace quiltmark {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::RunCli;
using testing::TempFolder;
using testing::WriteWholeFile;

const std::string kOfficePath = std::string(QUILTMARK_TEST_DATA) + "/library/office.pat";

// Reads the file anew on each call, so tests compare against its bytes as they are on disk.
std::string Office() { return ReadWholeFile(kOfficePath); }

// Every pattern is listed with its name, description, family count and start line. BROKEN keeps
// its place and carries its error, while the run still exits 0 with nothing on standard error. The
// Latin-1 é of Tegel is shown as UTF-8 bytes.
TEST(ListCommand, ListsEveryPatternTheDamagedOneWithItsError) {
    auto run = RunCli({"list", kOfficePath});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "BRICK    Brick courses 210 x 50       2 families  line 5\n"
              "Tegel    Carrel\xc3\xa9 30 x 30 (Latin-1)    2 families  line 10\n"
              "DASHES   Dash dot \xe2\x80\x93 UTF-8             1 family    line 14\n"
              "BROKEN   a family that does not read  1 family    line 16  error: Line 18: Line "
              "family 2: the shift (field 4) is no number a reader takes: \"x\".\n"
              "STRIPES                               1 family    line 21\n");
}

TEST(ListCommand, GivesTabSeparatedColumns) {
    auto run = RunCli({"list", "--format", "tsv", "-"},
                      "*A,one\ttab\n0,0,0,0,1\n;%UNITS=MM\n*B\n0,0,0,0,1\n90,0,0,0,1\n*C\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "A\tone tab\t1\t1\t\n"
              "B\t\t2\t4\t\n"
              "C\t\t0\t7\tLine 7: Pattern \"C\" has no line family: it draws nothing, and readers "
              "refuse or skip it.\n");
    // csv is refused with status 2. A file holding only a comment lists nothing and still exits 0.
    EXPECT_EQ(RunCli({"list", "-f", "csv", kOfficePath}).status, 2);
    auto empty = RunCli({"list", "-"}, ";nothing\n");
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
}

// The new pattern has CRLF line ends, its own units and type headers, and a bare ";" after the
// units and at the end.
const std::string kNewPattern =
    ";%UNITS=MM\r\n;\r\n*Stripes, wider\r\n;%TYPE=DRAFTING\r\n0, 0, 0, 0, 20.000\r\n;\r\n";

TEST(AddCommand, RefusesANameThatIsThereAndReplacesItWhenAsked) {
    TempFolder folder;
    const fs::path library = folder / "office.pat";
    const fs::path pattern = folder / "stripes.pat";
    WriteWholeFile(library, Office());
    WriteWholeFile(pattern, kNewPattern);

    auto refused = RunCli({"add", library.string(), pattern.string()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "quiltmark-cli: " + library.string() +
                               ":21: the library holds a pattern named \"STRIPES\" already; give "
                               "--replace to replace it\n");
    EXPECT_EQ(ReadWholeFile(library), Office());

    auto replaced = RunCli({"add", library.string(), pattern.string(), "--replace"});
    ASSERT_EQ(replaced.status, 0) << replaced.err;
    const std::string office = Office();
    // The expected file keeps everything before *STRIPES and then holds the new pattern, minus the
    // bare ";" that followed its units header.
    const std::size_t at = office.find("*STRIPES");
    // STRIPES was the last pattern: its units become the pattern's own and
    // stay so after it; its type line, the type in force, stays; the
    // closing ";" of the library is kept.
    EXPECT_EQ(ReadWholeFile(library),
              office.substr(0, at) +
                  ";%UNITS=MM\r\n*Stripes, wider\r\n;%TYPE=DRAFTING\r\n0, 0, 0, 0, 20.000\r\n;\r\n");
}

TEST(AddCommand, AppendsANewPatternAndMakesAMissingLibrary) {
    TempFolder folder;
    const fs::path library = folder / "office.pat";
    WriteWholeFile(library, Office());
    const std::string herringbone =
        ";%UNITS=MM\r\n;\r\n*HERRINGBONE\r\n;%TYPE=MODEL\r\n45, 0, 0, 0, 10\r\n;\r\n";
    // The appended pattern keeps its units and type headers. Its two bare ";" lines are dropped,
    // and nothing is added after it.
    auto run = RunCli({"add", library.string(), "-"}, herringbone);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadWholeFile(library),
              Office() + ";%UNITS=MM\r\n*HERRINGBONE\r\n;%TYPE=MODEL\r\n45, 0, 0, 0, 10\r\n");

    const fs::path fresh = folder / "fresh.pat";
    // A library path that does not exist yet is created, holding only the added pattern.
    ASSERT_EQ(RunCli({"add", fresh.string(), "-"}, herringbone).status, 0);
    EXPECT_EQ(ReadWholeFile(fresh), ";%UNITS=MM\r\n*HERRINGBONE\r\n;%TYPE=MODEL\r\n45, 0, 0, 0, 10\r\n");
}

TEST(AddCommand, RefusesANamelessPatternAndAFileWithoutOne) {
    TempFolder folder;
    const fs::path library = folder / "lib.pat";
    WriteWholeFile(library, "*A\n0,0,0,0,1\n");
    // Four refusals, each with status 2: an empty name, input with no pattern (";"), no pattern
    // argument, and "-" as the library. The library file must be unchanged after all of them.
    auto nameless = RunCli({"add", library.string(), "-"}, "*\n0,0,0,0,2\n");
    EXPECT_EQ(nameless.status, 2);
    EXPECT_EQ(nameless.err,
              "quiltmark-cli: -: The pattern has no name: a library finds its patterns by name.\n");
    EXPECT_EQ(RunCli({"add", library.string(), "-"}, ";\n").status, 2);
    EXPECT_EQ(RunCli({"add", library.string()}).status, 2);
    EXPECT_EQ(RunCli({"add", "-", "-"}).status, 2);
    EXPECT_EQ(ReadWholeFile(library), "*A\n0,0,0,0,1\n");
}

// rfind from position 0 only tests whether the file begins with the PNG signature.
bool IsPng(const fs::path& path) { return ReadWholeFile(path).rfind("\x89PNG\r\n", 0) == 0; }

TEST(RenderAll, DrawsEveryPatternIntoAFileNamedAfterIt) {
    TempFolder folder;
    const fs::path out = folder / "pictures";
    // "/" becomes "_" in file names. brick_stone then meets Brick_Stone when case is ignored and
    // takes "-2". CON, a reserved device name on Windows, gets a trailing "_", and the nameless
    // pattern is called "pattern". BAD has a non-number shift.
    const std::string library =
        "*Brick/Stone\n0,0,0,0,10\n*brick_stone, same file name\n90,0,0,0,10\n*CON\n45,0,0,0,5\n"
        "*BAD\n0,0,0,x,1\n*\n0,0,0,0,3,2,-1\n";
    auto run = RunCli({"render", "--all", "-", "-o", out.string(), "--size", "40x30"}, library);
    // The damaged pattern is named and left out; the others are drawn.
    EXPECT_EQ(run.status, 1);
    // One damaged pattern makes the run exit 1, and the message names both its failing line (8)
    // and its start (7).
    EXPECT_EQ(run.err, "quiltmark-cli: -:8: Line 8: the shift (field 4) is not a number. The pattern "
                       "\"BAD\" (line 7) is not drawn.\n");
    const std::string names[] = {"Brick_Stone.png", "brick_stone-2.png", "CON_.png", "pattern.png"};
    std::string listed;
    for (const std::string& name : names) {
        EXPECT_TRUE(IsPng(out / name)) << name;
        listed += (out / name).string() + "\n";
    }
    EXPECT_EQ(run.out, listed);
    // Exactly four files, so BAD left no picture behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 4);

    // Each picture is the one render draws of that pattern alone.
    auto alone = RunCli({"render", "-", "-o", (folder / "one.png").string(), "--size", "40x30"},
                        "*\n0,0,0,0,3,2,-1\n");
    ASSERT_EQ(alone.status, 0) << alone.err;
    // The batch picture of the nameless pattern must be byte-identical to rendering it alone at
    // the same size.
    EXPECT_EQ(ReadWholeFile(out / "pattern.png"), ReadWholeFile(folder / "one.png"));

    auto svg = RunCli({"render", "--all", kOfficePath, "-o", (folder / "svg").string(), "--format", "svg"});
    // office.pat holds BROKEN, so this run exits 1 too, yet the other patterns are still written
    // as SVG.
    EXPECT_EQ(svg.status, 1);
    EXPECT_TRUE(fs::exists(folder / "svg" / "Tegel.svg"));
    EXPECT_EQ(ReadWholeFile(folder / "svg" / "DASHES.svg").rfind("<?xml", 0), 0u);
}

TEST(RenderAll, RefusesWhatDoesNotFit) {
    // Each of these is refused with 2: --all without -o, --all with --pattern, format jpg, and a
    // .png name with --format svg.
    EXPECT_EQ(RunCli({"render", "--all", kOfficePath}).status, 2);
    EXPECT_EQ(RunCli({"render", "--all", kOfficePath, "-o", "x", "--pattern", "BRICK"}).status, 2);
    EXPECT_EQ(RunCli({"render", "--all", kOfficePath, "-o", "x", "--format", "jpg"}).status, 2);
    EXPECT_EQ(RunCli({"render", kOfficePath, "-o", "x.png", "--format", "svg"}).status, 2);
    TempFolder folder;
    WriteWholeFile(folder / "file", "");
    // -o names an existing regular file, which cannot become the folder, so the run exits 1.
    auto blocked = RunCli({"render", "--all", kOfficePath, "-o", (folder / "file").string()});
    EXPECT_EQ(blocked.status, 1);
    EXPECT_NE(blocked.err.find("Cannot make folder"), std::string::npos) << blocked.err;
}

TEST(PatternOption, ChoosesThePatternByNameInRenderLinesAndCheck) {
    TempFolder folder;
    // lines: the pattern with the headers that apply to it, its Latin-1
    // description written back as the bytes it came in.
    auto lines = RunCli({"lines", kOfficePath, "--pattern", "TEGEL"});
    EXPECT_EQ(lines.status, 0) << lines.err;
    EXPECT_EQ(lines.err, "");
    EXPECT_EQ(lines.out, ";%UNITS=MM\r\n;\r\n*Tegel, Carrel\xe9 30 x 30 (Latin-1)\r\n;%TYPE=MODEL\r\n"
                         "0, 0, 0, 0, 300\r\n90, 0, 0, 0, 300\r\n;\r\n");

    // render: the same picture as the pattern in a file of its own.
    const std::string alone = (folder / "alone.pat").string();
    WriteWholeFile(alone, "*DASHES\n0, 0,0, 2.5,5, 6,-2,0,-2\n");
    ASSERT_EQ(RunCli({"render", alone, "-o", (folder / "a.svg").string()}).status, 0);
    // -p is the short form of --pattern. DASHES taken from the library must render the same SVG as
    // the file holding it alone.
    auto render = RunCli({"render", kOfficePath, "-p", "dashes", "-o", (folder / "b.svg").string()});
    EXPECT_EQ(render.status, 0) << render.err;
    EXPECT_EQ(ReadWholeFile(folder / "a.svg"), ReadWholeFile(folder / "b.svg"));
    // The damaged pattern elsewhere is a warning only; drawing it fails.
    EXPECT_NE(render.err.find("warning"), std::string::npos);
    EXPECT_EQ(RunCli({"render", kOfficePath, "-p", "Broken", "-o", (folder / "c.svg").string()}).status, 1);

    // check: the findings of that pattern only.
    auto sound = RunCli({"check", kOfficePath, "--pattern", "stripes"});
    EXPECT_EQ(sound.status, 0);
    auto broken = RunCli({"check", kOfficePath, "--pattern", "broken"});
    EXPECT_EQ(broken.status, 4);
    EXPECT_EQ(broken.out, kOfficePath + ":18: error: Line family 2: the shift (field 4) is no number "
                                        "a reader takes: \"x\".\n");
    EXPECT_EQ(RunCli({"check", kOfficePath}).status, 4);

    for (const char* command : {"render", "lines", "check"}) {
        auto missing = RunCli({command, kOfficePath, "--pattern", "NOPE", "-o", (folder / "x.png").string()});
        // check takes no -o, so it is run again without one. Every command must refuse the unknown
        // name with status 2.
        if (std::string(command) == "check")
            missing = RunCli({command, kOfficePath, "--pattern", "NOPE"});
        EXPECT_EQ(missing.status, 2) << command;
        EXPECT_EQ(missing.err, "quiltmark-cli: " + kOfficePath + ": no pattern named \"NOPE\"\n") << command;
    }
}

}  // namespace
}  // namespace quiltmark
