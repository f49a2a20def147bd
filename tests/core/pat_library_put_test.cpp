/*
 * Tests reading a pattern library and putting one pattern's text into it. A read yields, for each
 * pattern, its byte range, its first and last line, and the units, type and version in force
 * before, inside and after it. PutPatternIntoLibrary replaces the pattern found by name or appends
 * one. It writes only the header lines whose values differ from those in force, sets back the
 * values later patterns expect, and uses the library's line ends. The table cases pin exact bytes,
 * and the property tests check that bytes outside the result's [begin, end) are the old library's
 * and that every other pattern reads as before.
 */
#include "core/pat_library_put.h"

#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "fixture_files.h"

#include "core/file_io.h"
#include "core/pat_library.h"

namespace quiltmark {
namespace {

// The fixture's raw bytes; a read pattern's begin and end index into this string, so the caller
// keeps it and slices it later.
std::string Office() {
    return testing::FixtureBytes("library/office.pat");
}

// Joins units, type and version with bars so one comparison covers all three; an empty value
// leaves nothing between its bars, e.g. "||" for a pattern with no header line before it.
std::string Headers(const PatHeaders& h) { return h.units + "|" + h.type + "|" + h.version; }

// The office library: a byte-order mark, CR LF and LF lines, header lines
// before, inside and between patterns, a Latin-1 and a UTF-8 description, a
// damaged pattern.
TEST(ReadPatLibrary, ReadsTheOfficeLibrary) {
    // Kept by name because each pattern's begin and end are offsets into these bytes.
    const std::string bytes = Office();
    const PatLibrary library = ReadPatLibrary(bytes);
    EXPECT_TRUE(library.byteOrderMark);
    // ASSERT rather than EXPECT so the loop below never indexes past the patterns read.
    ASSERT_EQ(library.patterns.size(), 5u);

    // line and lastLine are line numbers counted from 1, families a count, and the three header
    // fields are in Headers() form.
    struct Expected {
        const char* name;
        std::string description;
        std::size_t line, lastLine, families;
        const char* headers;
        const char* before;
        const char* after;
        std::string text;  // the pattern's bytes
    };
    // BRICK's headersBefore lacks MODEL while its headers have it: the type line inside its lines
    // applies to it. BROKEN's text runs past its bad line to the line after it. STRIPES has an
    // empty description.
    const Expected expected[] = {
        {"BRICK", "Brick courses 210 x 50", 5, 8, 2, "MM|MODEL|3.0", "MM||3.0", "MM|MODEL|3.0",
         "*BRICK, Brick courses 210 x 50\r\n;%TYPE=MODEL\r\n0, 0,0, 0,62.5\r\n"
         "90, 0,0, 62.5,110, 62.5,-62.5\r\n"},
        {"Tegel", "Carrel\xe9 30 x 30 (Latin-1)", 10, 12, 2, "MM|MODEL|3.0", "MM|MODEL|3.0",
         "MM|MODEL|3.0", "*Tegel, Carrel\xe9 30 x 30 (Latin-1)\n0, 0,0, 0,300\n90, 0,0, 0,300\n"},
        {"DASHES", "Dash dot \xe2\x80\x93 UTF-8", 14, 15, 1, "MM|DRAFTING|3.0", "MM|DRAFTING|3.0",
         "MM|DRAFTING|3.0", "*DASHES,Dash dot \xe2\x80\x93 UTF-8\r\n  0, 0,0, 2.5,5, 6,-2,0,-2\r\n"},
        {"BROKEN", "a family that does not read", 16, 19, 1, "MM|DRAFTING|3.0", "MM|DRAFTING|3.0",
         "MM|DRAFTING|3.0",
         "*BROKEN, a family that does not read\r\n0, 0,0, 0,10\r\n45, 0,0, x,10\r\n0, 0,5, 0,10\r\n"},
        {"STRIPES", "", 21, 22, 1, "INCH|DRAFTING|3.0", "INCH|DRAFTING|3.0", "INCH|DRAFTING|3.0",
         "*STRIPES\r\n0, 0,0, 0,0.125\r\n"},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        const PatPattern& p = library.patterns[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(p.name, e.name);
        EXPECT_EQ(p.description, e.description);
        EXPECT_EQ(p.line, e.line);
        EXPECT_EQ(p.lastLine, e.lastLine);
        EXPECT_EQ(p.families.size(), e.families);
        EXPECT_EQ(Headers(p.headers), e.headers);
        EXPECT_EQ(Headers(p.headersBefore), e.before);
        EXPECT_EQ(Headers(p.headersAfter), e.after);
        // Checks that begin and end cut out exactly the pattern, line ends as the file has them
        // (CR LF for BRICK, LF for Tegel).
        EXPECT_EQ(bytes.substr(p.begin, p.end - p.begin), e.text);
    }
    EXPECT_EQ(library.patterns[3].errorLine, 18u);
    EXPECT_EQ(library.errorLine, 18u);
    EXPECT_EQ(Headers(library.headersAtEnd), "INCH|DRAFTING|3.0");
    // FindPattern ignores case and surrounding blanks and returns the index; "STRIPE" is only a
    // prefix, so it gets 5, the pattern count, meaning not found.
    EXPECT_EQ(FindPattern(library, " tegel "), 1u);
    EXPECT_EQ(FindPattern(library, "stripes"), 4u);
    EXPECT_EQ(FindPattern(library, "STRIPE"), 5u);
}

TEST(ReadPatLibrary, AHeaderLineAppliesToThePatternsAfterIt) {
    // A type line under a name applies to that pattern (Revit's layout) and
    // to those after it; a units line between patterns to those after it.
    const PatLibrary library = ReadPatLibrary(
        "*A\n0,0,0,0,1\n;%UNITS=inch\n*B\n;%TYPE=MODEL\n0,0,0,0,1\n;%TYPE=\n*C\n;%type= drafting \n"
        "*D\n0,0,0,0,1\n");
    ASSERT_EQ(library.patterns.size(), 4u);
    // A comes before any header line, so all three values are empty.
    EXPECT_EQ(Headers(library.patterns[0].headers), "||");
    // B takes its units from the line between patterns and its type from the line under its own
    // name.
    EXPECT_EQ(Headers(library.patterns[1].headers), "inch|MODEL|");
    // ";%TYPE=" with nothing after it is a comment; a pattern without
    // families has the headers of its name line.
    EXPECT_EQ(Headers(library.patterns[2].headers), "inch|MODEL|");
    // C has no families, so the drafting line under it falls after C and applies only from D on.
    EXPECT_EQ(Headers(library.patterns[2].headersAfter), "inch|MODEL|");
    // The value is trimmed of blanks but keeps its case.
    EXPECT_EQ(Headers(library.patterns[3].headers), "inch|drafting|");
}

TEST(PatternFileText, IsThePatternWithTheHeadersThatApplyToIt) {
    const std::string bytes = Office();
    const PatLibrary library = ReadPatLibrary(bytes);
    // The values in force for Tegel are written first as header lines in the library's CR LF form,
    // then the pattern's bytes unchanged, LF lines included.
    EXPECT_EQ(PatternFileText(bytes, library.patterns[1]),
              ";%UNITS=MM\r\n;%TYPE=MODEL\r\n"
              "*Tegel, Carrel\xe9 30 x 30 (Latin-1)\n0, 0,0, 0,300\n90, 0,0, 0,300\n");
    const PatLibrary bare = ReadPatLibrary("*A\n0,0,0,0,1");
    // With no header in force nothing is prefixed, and a missing last line end stays missing.
    EXPECT_EQ(PatternFileText("*A\n0,0,0,0,1", bare.patterns[0]), "*A\n0,0,0,0,1");
}

// A pattern as the lines tab writes it.
std::string TabFile(const std::string& units, const std::string& name, const std::string& type,
                    const std::string& families) {
    // A units line, a bare comment, the name, a type line, the families and a closing bare
    // comment, each ending in CR LF; the put cases show which of these survive.
    return ";%UNITS=" + units + "\r\n;\r\n*" + name + "\r\n;%TYPE=" + type + "\r\n" + families + ";\r\n";
}

// One put: the library's bytes, the pattern file put into it, the library expected after, and
// whether the put replaced a pattern rather than appending.
struct PutCase {
    const char* what;
    std::string library;
    std::string pattern;
    std::string expected;
    bool replaced;
};

// Lets gtest name a failing case by its `what` instead of dumping its strings.
void PrintTo(const PutCase& c, std::ostream* os) { *os << c.what; }

class PutPatternTest : public ::testing::TestWithParam<PutCase> {};

TEST_P(PutPatternTest, WritesThePatternAndOnlyTheHeadersItNeeds) {
    const PutCase& c = GetParam();
    // The result carries an error message, the new bytes and the replaced flag; later tests also
    // read its name, begin and end.
    const LibraryPut put = PutPatternIntoLibrary(c.library, c.pattern);
    EXPECT_EQ(put.error, "");
    EXPECT_EQ(put.bytes, c.expected);
    EXPECT_EQ(put.replaced, c.replaced);
}

// Read once at static initialization so the offsets below can be found in it; the error message is
// not looked at.
const std::string kOffice = [] {
    std::string bytes, error;
    ReadFileBytes(std::string(QUILTMARK_TEST_DATA) + "/library/office.pat", bytes, error);
    return bytes;
}();

// The expected library: the office bytes with [from, to) replaced by `block`.
std::string OfficeWith(std::size_t from, std::size_t to, const std::string& block) {
    return kOffice.substr(0, from) + block + kOffice.substr(to);
}

// Offsets of the office library's patterns, read off the fixture.
const std::size_t kTegelBegin = kOffice.find("*Tegel");
// Tegel ends where the DRAFTING type line starts, so that line stays outside the replaced range.
const std::size_t kTegelEnd = kOffice.find(";%TYPE=DRAFTING");
const std::size_t kDashesBegin = kOffice.find("*DASHES");
// The start of BROKEN also serves as the start of the range in the damaged-pattern case.
const std::size_t kDashesEnd = kOffice.find("*BROKEN");
const std::size_t kBrickBegin = kOffice.find("*BRICK");
// BRICK's range ends before the comment that follows it, so the comment is kept.
const std::size_t kBrickEnd = kOffice.find("; after the brick");
// BROKEN's range runs to the INCH units line, covering the lines after its bad line.
const std::size_t kBrokenEnd = kOffice.find(";%UNITS=INCH");

// The CR-only case shows values no line could set back being dropped: later patterns have empty
// units and type, and ";%TYPE=" with nothing after it is a comment, so the pattern is written
// without headers. A put into an empty library, or one holding only a byte-order mark, gets CR LF
// line ends.
INSTANTIATE_TEST_SUITE_P(
    Cases, PutPatternTest,
    ::testing::Values(
        PutCase{"replace in the middle: the other type there, set back after it", kOffice,
                TabFile("MM", "dashes", "MODEL", "0, 0,0, 0,10\r\n"),
                OfficeWith(kDashesBegin, kDashesEnd,
                           "*dashes\r\n;%TYPE=MODEL\r\n0, 0,0, 0,10\r\n;%TYPE=DRAFTING\r\n"),
                true},
        PutCase{"replace a pattern of LF lines: its LF, and its type line as it changes nothing",
                kOffice, TabFile("MM", "TEGEL, tiles", "MODEL", "0, 0,0, 0,250\r\n90, 0,0, 0,250\r\n"),
                OfficeWith(kTegelBegin, kTegelEnd,
                           "*TEGEL, tiles\n;%TYPE=MODEL\n0, 0,0, 0,250\n90, 0,0, 0,250\n"),
                true},
        PutCase{"replace the first: its own type line goes, the one in force is set again",
                kOffice, "*Brick\n0,0,0,0,50\n",
                OfficeWith(kBrickBegin, kBrickEnd, "*Brick\r\n0,0,0,0,50\r\n;%TYPE=MODEL\r\n"), true},
        PutCase{"replace the first with another type", kOffice,
                TabFile("INCH", "BRICK", "DRAFTING", "0, 0,0, 0,2\r\n"),
                OfficeWith(kBrickBegin, kBrickEnd,
                           ";%UNITS=INCH\r\n*BRICK\r\n;%TYPE=DRAFTING\r\n0, 0,0, 0,2\r\n"
                           ";%UNITS=MM\r\n;%TYPE=MODEL\r\n"),
                true},
        PutCase{"replace a damaged pattern, the lines after its bad line too", kOffice,
                TabFile("MM", "Broken", "DRAFTING", "0, 0,0, 0,10\r\n"),
                OfficeWith(kDashesEnd, kBrokenEnd, "*Broken\r\n;%TYPE=DRAFTING\r\n0, 0,0, 0,10\r\n"),
                true},
        PutCase{"append: its headers, since the library's differ", kOffice,
                TabFile("MM", "HERRINGBONE", "MODEL", "45, 0,0, 0,10\r\n\r\n135, 0,0, 0,10\r\n"),
                kOffice + ";%UNITS=MM\r\n*HERRINGBONE\r\n;%TYPE=MODEL\r\n45, 0,0, 0,10\r\n\r\n"
                          "135, 0,0, 0,10\r\n",
                false},
        PutCase{"append to a library whose last line has no line end", "*A\n0,0,0,0,1",
                "*B,b\r\n0,0,0,0,2\r\n", "*A\n0,0,0,0,1\n*B,b\n0,0,0,0,2\n", false},
        PutCase{"append: the line end of the library's last line", "*A\r\n0,0,0,0,1\n",
                "*B\r\n0,0,0,0,2\r\n", "*A\r\n0,0,0,0,1\n*B\n0,0,0,0,2\n", false},
        PutCase{"append to an empty library", "", TabFile("MM", "A", "MODEL", "0,0,0,0,1\r\n"),
                ";%UNITS=MM\r\n*A\r\n;%TYPE=MODEL\r\n0,0,0,0,1\r\n", false},
        PutCase{"append to a library of a byte-order mark only", "\xEF\xBB\xBF", "*A\n0,0,0,0,1\n",
                "\xEF\xBB\xBF*A\r\n0,0,0,0,1\r\n", false},
        PutCase{"a value the patterns after it could not get back is not written",
                "*A\r0,0,0,0,1\r*B\r0,0,0,0,2\r", TabFile("MM", "a", "MODEL", "0,0,0,0,3\r\n"),
                "*a\r0,0,0,0,3\r*B\r0,0,0,0,2\r", true},
        PutCase{"the same values in another case are no change",
                ";%UNITS=mm\n;%TYPE=model\n*A\n0,0,0,0,1\n*B\n0,0,0,0,2\n",
                TabFile("MM", "A", "MODEL", "0,0,0,0,3\r\n"),
                ";%UNITS=mm\n;%TYPE=model\n*A\n;%TYPE=MODEL\n0,0,0,0,3\n*B\n0,0,0,0,2\n", true},
        PutCase{"a type line the patterns after could not get back is left out",
                "*A\n0,0,0,0,1\n*B\n0,0,0,0,2\n", "*A\n;%TYPE=MODEL\n;%VERSION=2\n0,0,0,0,3\n",
                "*A\n0,0,0,0,3\n*B\n0,0,0,0,2\n", true},
        PutCase{"comments inside the pattern come along, a header line that changes more does not",
                "*A\n0,0,0,0,1\n", "*B\n;%VERSION=1\n; one\n0,0,0,0,2\n; two\n0,0,0,0,3\n; after\n",
                "*A\n0,0,0,0,1\n*B\n; one\n0,0,0,0,2\n; two\n0,0,0,0,3\n", false}));

// A pattern put back as it is leaves the library as it was, byte for byte.
TEST(PutPatternIntoLibrary, APatternPutBackUnchangedChangesNoByte) {
    const PatLibrary library = ReadPatLibrary(kOffice);
    for (const PatPattern& pattern : library.patterns) {
        // PatternFileText followed by a put must be a round trip for every pattern, the damaged
        // BROKEN and the LF-lined Tegel included.
        const LibraryPut put = PutPatternIntoLibrary(kOffice, PatternFileText(kOffice, pattern));
        EXPECT_TRUE(put.replaced) << pattern.name;
        // Byte-for-byte equality means no header line was added or dropped anywhere.
        EXPECT_EQ(put.bytes, kOffice) << pattern.name;
    }
}

// Every byte outside the pattern put is the old library's, and every other
// pattern reads as before, for each pattern replaced and for an append.
TEST(PutPatternIntoLibrary, KeepsEveryOtherByteOfTheOfficeLibrary) {
    const PatLibrary old = ReadPatLibrary(kOffice);
    std::vector<std::string> names;
    for (const PatPattern& p : old.patterns)
        names.push_back(p.name);
    // No pattern is named NEW, so this put appends.
    names.push_back("NEW");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        for (const char* type : {"MODEL", "DRAFTING"}) {
            const LibraryPut put =
                PutPatternIntoLibrary(kOffice, TabFile("INCH", name + ", new", type, "30, 0,0, 0,7\r\n"));
            ASSERT_EQ(put.error, "");
            // The bytes after the put range must equal the old library's last `tail` bytes; the
            // ASSERT on the next line keeps the substr in range.
            const std::size_t tail = put.bytes.size() - put.end;
            ASSERT_LE(tail, kOffice.size());
            EXPECT_EQ(put.bytes.substr(0, put.begin), kOffice.substr(0, put.begin));
            EXPECT_EQ(put.bytes.substr(put.end), kOffice.substr(kOffice.size() - tail));

            const PatLibrary now = ReadPatLibrary(put.bytes);
            ASSERT_EQ(now.patterns.size(), old.patterns.size() + (put.replaced ? 0 : 1));
            // i walks the new library and j the old one; j skips the old copy of the put pattern
            // only when it was replaced.
            for (std::size_t i = 0, j = 0; i < now.patterns.size(); ++i) {
                const PatPattern& p = now.patterns[i];
                if (SamePatternName(p.name, name)) {
                    EXPECT_EQ(p.description, "new");
                    // Version 3.0 comes from the library, since TabFile writes no version line.
                    EXPECT_EQ(Headers(p.headers), std::string("INCH|") + type + "|3.0");
                    ASSERT_EQ(p.families.size(), 1u);
                    EXPECT_EQ(p.families[0].angle, 30);
                    if (put.replaced)
                        ++j;
                    continue;
                }
                const PatPattern& q = old.patterns[j++];
                EXPECT_EQ(p.name, q.name);
                EXPECT_EQ(p.description, q.description);
                EXPECT_EQ(p.families.size(), q.families.size());
                EXPECT_EQ(Headers(p.headers), Headers(q.headers)) << p.name;
                EXPECT_EQ(now.byteOrderMark, true);
            }
        }
    }
}

// Libraries and patterns made of random lines of every kind, with random
// line ends: whatever they hold, the bytes outside the pattern put are the
// old ones, and every other pattern reads as before, its headers included.
TEST(PutPatternIntoLibrary, KeepsEveryOtherPatternOfRandomLibraries) {
    // A fixed seed makes every failing library reproducible.
    std::mt19937 random(20261217);
    // Valid and damaged families, names with and without descriptions, header lines in both cases,
    // a version line without the leading ";", and blank and indented lines.
    const char* const kinds[] = {
        "*A, a", "*b", "*B,other", "* C ", "*", "0,0,0,0,1", "45, 1,2, 3,4, 5,-1", "1,2,x,4,5",
        "0,0,0", ";comment", ";", "", ";%UNITS=MM", ";%UNITS=inch", ";%TYPE=MODEL",
        ";%TYPE=drafting", ";%VERSION=3.0", "%VERSION=1", "  90, 0,0, 0,2  "};
    const char* const ends[] = {"\r\n", "\n", "\r"};
    auto randomFile = [&](std::size_t lines) {
        // One file in eight starts with a byte-order mark.
        std::string bytes = random() % 8 == 0 ? "\xEF\xBB\xBF" : "";
        for (std::size_t i = 0; i < lines; ++i) {
            bytes += kinds[random() % std::size(kinds)];
            // The last line gets a line end three times in four, so files without a final line end
            // also occur.
            if (i + 1 < lines || random() % 4 != 0)
                bytes += ends[random() % std::size(ends)];
        }
        return bytes;
    };
    // Compares what was read rather than bytes; errors count only by presence, since their line
    // numbers shift when a put adds lines.
    auto same = [](const PatPattern& p, const PatPattern& q) {
        if (p.name != q.name || p.description != q.description || p.error.empty() != q.error.empty() ||
            Headers(p.headers) != Headers(q.headers) || p.families.size() != q.families.size())
            return false;
        for (std::size_t f = 0; f < p.families.size(); ++f)
            if (p.families[f].angle != q.families[f].angle || p.families[f].offset != q.families[f].offset ||
                p.families[f].dashes != q.families[f].dashes)
                return false;
        return true;
    };
    int puts = 0;
    for (int round = 0; round < 3000; ++round) {
        // A library of 0 to 29 lines and a pattern file of 1 to 8.
        const std::string library = randomFile(random() % 30);
        const std::string pattern = randomFile(1 + random() % 8);
        const LibraryPut put = PutPatternIntoLibrary(library, pattern);
        // Random pattern files often hold no named pattern; those refusals are skipped and only
        // the other puts are counted.
        if (!put.error.empty())
            continue;
        ++puts;
        SCOPED_TRACE(::testing::PrintToString(library) + " <- " + ::testing::PrintToString(pattern));
        const std::size_t tail = put.bytes.size() - put.end;
        ASSERT_LE(put.begin, put.end);
        ASSERT_LE(tail, library.size());
        ASSERT_EQ(put.bytes.substr(0, put.begin), library.substr(0, put.begin));
        ASSERT_EQ(put.bytes.substr(put.end), library.substr(library.size() - tail));

        const PatLibrary old = ReadPatLibrary(library);
        const PatLibrary now = ReadPatLibrary(put.bytes);
        const std::size_t at = FindPattern(old, put.name);
        ASSERT_EQ(now.patterns.size(), old.patterns.size() + (put.replaced ? 0 : 1));
        // The put must replace exactly when the old library already has the name.
        ASSERT_EQ(put.replaced, at < old.patterns.size());
        // The put pattern's index in the new library: its old place when replaced, else the end.
        const std::size_t mine = put.replaced ? at : old.patterns.size();
        EXPECT_EQ(now.patterns[mine].name, put.name);
        for (std::size_t i = 0; i < old.patterns.size(); ++i)
            if (i != mine) {
                EXPECT_TRUE(same(now.patterns[i], old.patterns[i])) << "pattern " << i;
            }
        // Put again: nothing changes any more. (A pattern without families
        // ends at its name line: header lines after it stay outside.)
        if (!ReadPatLibrary(pattern).patterns.front().families.empty()) {
            EXPECT_EQ(PutPatternIntoLibrary(put.bytes, pattern).bytes, put.bytes);
        }
    }
    // At least a third of the rounds must put something, so the checks above are not passing on
    // nothing.
    EXPECT_GT(puts, 1000);
}

TEST(PutPatternIntoLibrary, RefusesAFileWithoutPatternAndANamelessPattern) {
    // A file of header lines and comments has no pattern to put.
    EXPECT_NE(PutPatternIntoLibrary(kOffice, ";%UNITS=MM\r\n;\r\n").error, "");
    const LibraryPut nameless = PutPatternIntoLibrary(kOffice, "*  , only a description\n0,0,0,0,1\n");
    // The name is blank once trimmed, so nothing is written and the bytes stay empty.
    EXPECT_EQ(nameless.error, "The pattern has no name: a library finds its patterns by name.");
    EXPECT_EQ(nameless.bytes, "");
}

TEST(PutPatternIntoLibrary, TakesTheFirstPatternOfTheFile) {
    const LibraryPut put = PutPatternIntoLibrary("", "*ONE\n0,0,0,0,1\n*TWO\n0,0,0,0,2\n");
    EXPECT_EQ(put.name, "ONE");
    // Only ONE is put, and with no library line ends to follow it is written with CR LF.
    EXPECT_EQ(put.bytes, "*ONE\r\n0,0,0,0,1\r\n");
}

}  // namespace
}  // namespace quiltmark
