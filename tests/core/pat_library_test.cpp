/*
 * Tests ReadPatLibrary on its own: names and descriptions, family fields and dashes, line ends,
 * version lines, and where reading stops on a bad line. Describe turns what was read into one
 * string, so each table case compares a single line. Cases with an errorLine also check the
 * message's "Line N: " prefix. Fixture tests pin line numbers and messages, and the last tests
 * feed very long lines and random bytes to check that reading keeps its invariants.
 */
#include "core/pat_library.h"

#include <cstdio>
#include <random>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "fixture_files.h"

#include "core/file_io.h"

namespace quiltmark {
namespace {

using namespace std::string_literals;

// A compact picture of what was read: "*name|description{angle x y shift
// offset : dashes}...", patterns separated by blanks.
std::string Describe(const PatLibrary& library) {
    // %g prints six significant digits, so 7.0710678 shows as 7.07107; the fixture test checks
    // exact values separately.
    std::string out;
    for (const PatPattern& p : library.patterns) {
        if (!out.empty())
            out += ' ';
        out += "*" + p.name + "|" + p.description;
        for (const LineFamily& f : p.families) {
            // Room for five %g numbers.
            char buffer[160];
            std::snprintf(buffer, sizeof buffer, "{%g %g %g %g %g", f.angle, f.x, f.y, f.shift,
                          f.offset);
            out += buffer;
            // " :" separates the dashes from the five base fields and appears only when there are
            // dashes.
            if (!f.dashes.empty())
                out += " :";
            for (double d : f.dashes) {
                std::snprintf(buffer, sizeof buffer, " %g", d);
                out += buffer;
            }
            out += "}";
        }
    }
    return out;
}

std::string ReadFixture(const std::string& name) {
    // These fixtures live under render/.
    return testing::FixtureBytes("render/" + name);
}

struct ReadCase {
    const char* what;
    std::string bytes;
    std::string expected;       // Describe() of the patterns read
    // A case without an errorLine expects no error.
    std::size_t errorLine = 0;  // 0: no error
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class ReadPatLibraryTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadPatLibraryTest, ReadsPatternsAndStopsAtTheFirstBadLine) {
    const ReadCase& c = GetParam();
    PatLibrary library = ReadPatLibrary(c.bytes);
    EXPECT_EQ(Describe(library), c.expected) << c.what;
    EXPECT_EQ(library.errorLine, c.errorLine) << c.what << ": " << library.error;
    // An error message is set exactly when errorLine is nonzero.
    EXPECT_EQ(library.error.empty(), c.errorLine == 0) << c.what << ": " << library.error;
    if (c.errorLine != 0) {
        // rfind from position 0 returning 0 checks that the message starts with this prefix.
        EXPECT_EQ(library.error.rfind("Line " + std::to_string(c.errorLine) + ": ", 0), 0u)
            << c.what << ": " << library.error;
    }
}

// A bad family line drops only that family, leaving "*A|". One trailing comma is allowed, two are
// not. A field over 255 characters, or holding NUL, does not read. CR LF counts as one line end
// and LF CR as two, which shifts the reported line.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadPatLibraryTest,
    ::testing::Values(
        ReadCase{"empty file", "", ""},
        ReadCase{"only comments and blanks", ";a\r\n\r\n  \t\r\n;b", ""},
        ReadCase{"name without description", "*A\n0,0,0,0,1\n", "*A|{0 0 0 0 1}"},
        ReadCase{"description keeps its commas", "*  NAME , Iron, brick ,stone  \n",
                 "*NAME|Iron, brick ,stone"},
        ReadCase{"lone star", "*\n", "*|"},
        ReadCase{"description only", "*,desc\n", "*|desc"},
        ReadCase{"every dash field", "*A\n0,1,2,3,4,5,-6,0,-7,8.5,-9,10,-11\n",
                 "*A|{0 1 2 3 4 : 5 -6 0 -7 8.5 -9 10 -11}"},
        ReadCase{"blanks and tabs around fields", "*A\n\t45 ,\t-1.5, 2 ,0,  10\t, 5 ,\t-5 \n",
                 "*A|{45 -1.5 2 0 10 : 5 -5}"},
        ReadCase{"number forms", "*A\n1e1,.5,-.25,5.,1E-1\n", "*A|{10 0.5 -0.25 5 0.1}"},
        ReadCase{"one trailing comma", "*A\n0,0,0,0,10,\n0,0,0,0,10,5,-5,\n",
                 "*A|{0 0 0 0 10}{0 0 0 0 10 : 5 -5}"},
        ReadCase{"two trailing commas", "*A\n0,0,0,0,10,,\n", "*A|", 2},
        ReadCase{"trailing comma does not make a fifth field", "*A\n0,0,0,0,\n", "*A|", 2},
        ReadCase{"four fields", "*A\n\n0,0,0,10\n", "*A|", 3},
        ReadCase{"empty field inside", "*A\n0,,0,0,10\n", "*A|", 2},
        ReadCase{"bad number", "*A\n0,0,abc,0,10\n", "*A|", 2},
        ReadCase{"bad dash", "*A\n0,0,0,0,10,5,-5x\n", "*A|", 2},
        ReadCase{"number beyond the double range", "*A\n0,0,0,0,1e400\n", "*A|", 2},
        ReadCase{"family before any name", ";c\n0,0,0,0,10\n*A\n", "*A|", 2},
        ReadCase{"LF, CR and CR LF line ends", "*A\n0,0,0,0,1\r\n0,0,0,0,2\r0,0,0,0,3",
                 "*A|{0 0 0 0 1}{0 0 0 0 2}{0 0 0 0 3}"},
        ReadCase{"CR LF counts as one line end", "*A\r\n\r\n;c\r1,x,0,0,1\n", "*A|", 4},
        ReadCase{"LF CR counts as two", "*A\n\r1,2\n", "*A|", 3},
        ReadCase{"version lines in any case", "%VERSION=3\n*A\n%version=1.0\n0,0,0,0,1\n",
                 "*A|{0 0 0 0 1}"},
        ReadCase{"a near-version line is a family", "*A\n%VERSON=3\n", "*A|", 2},
        ReadCase{"comment and name lines may be indented", "  ;c\n\t*A, d\n 0,0,0,0,1\n",
                 "*A|d{0 0 0 0 1}"},
        ReadCase{"several patterns, one without families",
                 "*A,a\n0,0,0,0,1\n*B,b\n*C,c\n90,0,0,0,2,1,-1\n",
                 "*A|a{0 0 0 0 1} *B|b *C|c{90 0 0 0 2 : 1 -1}"},
        ReadCase{"field of more than 255 characters", "*A\n0,0,0,0," + std::string(300, '1') + "\n",
                 "*A|", 2},
        ReadCase{"NUL inside a field", "*A\n0,0,\0,0,1\n"s, "*A|", 2}));

TEST(ReadPatLibrary, ReadsTheLibraryFixture) {
    PatLibrary library = ReadPatLibrary(ReadFixture("library.pat"));
    EXPECT_EQ(library.error, "");
    EXPECT_EQ(Describe(library),
              "*STRIPES|Plain horizontal stripes{0 0 0 0 10} "
              "*Crosshatch|Two diagonal families, at right angles{45 0 0 0 7.07107}"
              "{135 0 0 0 7.07107} "
              "*DASHDOT|Dash, dot, dash{0 0 0 2.5 5 : 6 -2 0 -2} "
              "*MANYDASHES|{30 1.5 -2.25 0 12.5 : 4 -1 3 -1 2 -1 1 -1 0 -1 0.5 -1} "
              "*EMPTY|a pattern without families "
              "*BOX|Squares of 20 with an open corner{0 0 0 0 20 : 15 -5}{90 0 0 0 20 : 15 -5}");
    ASSERT_EQ(library.patterns.size(), 6u);
    // The line of each pattern's name line in the fixture.
    const std::size_t lines[] = {5, 8, 12, 14, 16, 18};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(library.patterns[i].line, lines[i]) << library.patterns[i].name;
    // Checks the full value, which Describe's six digits hide.
    EXPECT_EQ(library.patterns[1].families[0].offset, 7.0710678);
}

TEST(ReadPatLibrary, ADamagedPatternKeepsWhatWasReadAndHidesNoOther) {
    PatLibrary library = ReadPatLibrary(ReadFixture("bad_family.pat"));
    EXPECT_EQ(library.errorLine, 5u);
    EXPECT_EQ(library.error, "Line 5: dash length 2 (field 7) is not a number.");
    EXPECT_EQ(Describe(library),
              "*GOOD|read before the error{0 0 0 0 10} "
              "*HALF|cut short by the error{90 0 0 0 10 : 5 -5} "
              "*NEVER|after the error{0 0 0 0 10}");
    ASSERT_EQ(library.patterns.size(), 3u);
    EXPECT_EQ(library.patterns[0].error, "");
    // The damaged pattern carries the same message as the library, whose error is the first in the
    // file.
    EXPECT_EQ(library.patterns[1].error, library.error);
    EXPECT_EQ(library.patterns[1].errorLine, 5u);
    // The line after the bad one is the damaged pattern's, unread.
    EXPECT_EQ(library.patterns[1].lastLine, 6u);
    EXPECT_EQ(library.patterns[2].error, "");
}

TEST(ReadPatLibrary, EveryDamagedPatternHasItsOwnError) {
    // Errors in A and C; B between them reads normally.
    PatLibrary library = ReadPatLibrary("*A\n0,0,0,0\n*B\n0,0,0,0,1\n*C\n1,2,3,y,5\n0,0,0,0,1\n");
    ASSERT_EQ(library.patterns.size(), 3u);
    EXPECT_EQ(library.patterns[0].errorLine, 2u);
    EXPECT_EQ(library.patterns[1].errorLine, 0u);
    EXPECT_EQ(library.patterns[1].families.size(), 1u);
    EXPECT_EQ(library.patterns[2].errorLine, 6u);
    EXPECT_EQ(library.patterns[2].error, "Line 6: the shift (field 4) is not a number.");
    // C's bad family comes first, and its valid line after it is not read, so C has no families.
    EXPECT_EQ(library.patterns[2].families.size(), 0u);
    EXPECT_EQ(library.errorLine, 2u);
}

TEST(ReadPatLibrary, MessagesNameTheProblem) {
    EXPECT_EQ(ReadPatLibrary("*A\n0,0,0,10\n").error,
              "Line 2: a line family needs at least 5 fields (angle, origin x, origin y, shift, "
              "offset), this one has 4.");
    EXPECT_EQ(ReadPatLibrary("*A\n0,0,0,x,10\n").error, "Line 2: the shift (field 4) is not a number.");
    EXPECT_EQ(ReadPatLibrary("0,0,0,0,10\n").error,
              "Line 1: a line family before the first pattern name (a line starting with \"*\").");
}

TEST(ReadPatLibrary, ReadsAVeryLongFamilyLine) {
    std::string bytes = "*LONG\n0,0,0,0,1";
    // 200000 dashes make a line far longer than the field limit; only fields are limited, not
    // lines.
    for (int i = 0; i < 200000; ++i)
        bytes += (i % 2) ? ",-1" : ",2";
    // A trailing comma and CR LF, both allowed.
    bytes += ",\r\n";
    PatLibrary library = ReadPatLibrary(bytes);
    ASSERT_EQ(library.error, "");
    ASSERT_EQ(library.patterns.size(), 1u);
    ASSERT_EQ(library.patterns[0].families.size(), 1u);
    const std::vector<double>& dashes = library.patterns[0].families[0].dashes;
    ASSERT_EQ(dashes.size(), 200000u);
    EXPECT_EQ(dashes.front(), 2);
    EXPECT_EQ(dashes.back(), -1);
}

TEST(ReadPatLibrary, SurvivesBinaryJunk) {
    std::mt19937 random(20240611);
    // Bytes weighted towards the ones the reader looks at.
    const std::string likely = "*;,\r\n\t -.0123456789e%VERSION=\0"s;
    for (int round = 0; round < 300; ++round) {
        // The first 250 rounds use up to 400 bytes, the last 50 up to 100000.
        std::size_t size = random() % (round < 250 ? 400 : 100000);
        std::string bytes(size, '\0');
        for (char& c : bytes)
            c = (random() % 2) ? likely[random() % likely.size()] : static_cast<char>(random() % 256);
        PatLibrary library = ReadPatLibrary(bytes);
        std::size_t lineEnds = 0;
        for (char c : bytes)
            lineEnds += (c == '\n' || c == '\r');
        EXPECT_EQ(library.error.empty(), library.errorLine == 0);
        EXPECT_LE(library.errorLine, lineEnds + 1);
        for (const PatPattern& p : library.patterns) {
            EXPECT_GE(p.line, 1u);
            EXPECT_LE(p.line, lineEnds + 1);
            // A name never takes in line-end bytes.
            EXPECT_EQ(p.name.find_first_of("\r\n"), std::string::npos);
        }
    }
    // One long line without a line end, and a file of line ends only.
    EXPECT_EQ(ReadPatLibrary(std::string(1 << 20, 'x')).errorLine, 1u);
    // A file of line ends only reads no pattern.
    EXPECT_EQ(Describe(ReadPatLibrary(std::string(1 << 20, '\r'))), "");
}

}  // namespace
}  // namespace quiltmark
