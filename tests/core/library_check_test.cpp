/*
 * Tests how check findings of a pattern library are shared among its patterns. CheckPatternText
 * gives findings with line numbers, and ReadPatLibrary gives the patterns. PatternErrors turns
 * them into one error text per pattern, "" for a pattern without errors. FindingsOfPattern and
 * PatternLines give a pattern's findings and its span of lines.
 */
#include "core/library_check.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixture_files.h"

#include "core/file_io.h"

namespace quiltmark {
namespace {

std::string Office() {
    return testing::FixtureBytes("library/office.pat");
}

// The office fixture holds five patterns; only the fourth has an error, and its text starts with
// the line number in the file.
TEST(PatternErrors, ListsTheCheckErrorOfEachDamagedPatternOnly) {
    const std::string bytes = Office();
    const PatLibrary library = ReadPatLibrary(bytes);
    const std::vector<std::string> errors =
        PatternErrors(CheckPatternText(bytes, CheckTarget::Any), library);
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors[0], "");
    EXPECT_EQ(errors[1], "");
    EXPECT_EQ(errors[2], "");
    EXPECT_EQ(errors[3],
              "Line 18: Line family 2: the shift (field 4) is no number a reader takes: \"x\".");
    EXPECT_EQ(errors[4], "");
}

TEST(CheckPatternText, PassesOverAByteOrderMark) {
    EXPECT_TRUE(CheckPatternText("\xEF\xBB\xBF;%UNITS=MM\r\n*A, a\r\n0,0,0,0,1\r\n", CheckTarget::Any).empty());
    // The family is the only error: the name line after the mark reads.
    const auto findings = CheckPatternText("\xEF\xBB\xBF*A, a\r\n0,0,0,0\r\n", CheckTarget::Any);
    ASSERT_TRUE(HasCheckError(findings));
    for (const CheckFinding& finding : findings)
        EXPECT_EQ(finding.line, 2u) << finding.text;
}

TEST(PatternErrors, ANamelessFamilyBeforeThePatternsBelongsToNone) {
    const std::string bytes = "0,0,0,0,1\n*A\n*B\n0,0,0,0,1\n*C\n0,0,0,0\n";
    const PatLibrary library = ReadPatLibrary(bytes);
    const std::vector<std::string> errors =
        PatternErrors(CheckPatternText(bytes, CheckTarget::Any), library);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].rfind("Line 2: Pattern \"A\" has no line family", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1], "");
    EXPECT_EQ(errors[2].rfind("Line 6: Line family 1 has 4 fields", 0), 0u) << errors[2];
}

// A pattern's findings run from its name line to the line before the next name line; the last
// pattern ends at SIZE_MAX, so the note on the missing final line end falls to it.
TEST(FindingsOfPattern, KeepsTheFindingsFromItsNameLineToTheNextPattern) {
    const std::string bytes = "*A\n0,0,0,0,0\n;\n*B\n0,0,0,0,1,-1\n0,0,0,0,0\n*C\n0,0,0,0,0";
    const PatLibrary library = ReadPatLibrary(bytes);
    const std::vector<CheckFinding> all = CheckPatternText(bytes, CheckTarget::AutoCad);
    auto lines = [&](std::size_t index) {
        std::string text;
        for (const CheckFinding& f : FindingsOfPattern(all, library, index))
            text += std::to_string(f.line) + CheckLevelName(f.level)[0] + " ";
        return text;
    };
    // Each name line has no description (a warning of its own).
    EXPECT_EQ(lines(0), "1w 2w ");
    EXPECT_EQ(lines(1), "4w 5w 6w ");
    // The last line has no line end: AutoCAD's note is the last pattern's.
    EXPECT_EQ(lines(2), "7w 8w 8n ");
    EXPECT_EQ(PatternLines(library, 1).first, 4u);
    EXPECT_EQ(PatternLines(library, 1).last, 6u);
    EXPECT_EQ(PatternLines(library, 2).last, SIZE_MAX);
}

}  // namespace
}  // namespace quiltmark
