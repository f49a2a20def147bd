/*
 * Checks FindSeams, which takes grid rows, their conversions and a per-row unreadable flag. It
 * returns named findings plus a count of rows whose pattern ends on the drawn end. A table of
 * single-row cases fixes which Kind each situation yields and with what distance. Two further
 * tests check that rows are numbered from one and named in order, and that rows beyond the
 * supplied conversions are neither named nor counted.
 */
#include "core/figure/seam_findings.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quiltmark {
namespace {

// Builds a conversion with only its outcome and line set. The line defaults to empty for outcomes
// that carry none.
FigureRowConversion Converted(FigureRowConversion::Outcome outcome, std::string line = {}) {
    FigureRowConversion conversion;
    conversion.outcome = outcome;
    conversion.line = std::move(line);
    return conversion;
}

using Outcome = FigureRowConversion::Outcome;
using Kind = SeamFinding::Kind;

// One row, its conversion, and what the seam list says of it: a finding of
// `kind` (with its distance), or none and the row counted as ending on its
// drawn end.
struct SeamCase {
    const char* what;
    FigureRow row;
    FigureRowConversion conversion;
    // Passed as the only entry of FindSeams' unreadable list.
    bool unreadable;
    std::optional<Kind> kind;
    // Compared within 1e-9, and only when kind is set.
    double distance;
};

// Lets the test runner show the case's description in its output instead of the raw bytes of the
// struct.
void PrintTo(const SeamCase& c, std::ostream* os) { *os << c.what; }

class SeamFindingsTable : public ::testing::TestWithParam<SeamCase> {};

TEST_P(SeamFindingsTable, NamesTheRowOrCountsIt) {
    const SeamCase& c = GetParam();
    // With a single row, a finding must carry row 1, and either the finding or the end count
    // applies, never both.
    const SeamFindings seams = FindSeams({c.row}, {c.conversion}, {c.unreadable});
    if (!c.kind) {
        EXPECT_TRUE(seams.findings.empty());
        EXPECT_EQ(seams.onTheEnd, 1u);
        return;
    }
    EXPECT_EQ(seams.onTheEnd, 0u);
    ASSERT_EQ(seams.findings.size(), 1u);
    const SeamFinding& finding = seams.findings.front();
    EXPECT_EQ(finding.kind, *c.kind);
    EXPECT_EQ(finding.row, 1u);
    EXPECT_NEAR(finding.distance, c.distance, 1e-9);
    // A RowError finding copies the line that RowErrorLine gives for the same conversion and row
    // number. Other kinds carry no error text.
    if (finding.kind == Kind::RowError)
        EXPECT_EQ(finding.error, *RowErrorLine(c.conversion, 1));
    else
        EXPECT_TRUE(finding.error.empty());
}

// The dash cases measure against a row 10 units long. A dash of 10.0004 stays within the seam
// allowance and counts as on the end, while 10.0006 and 9.5 are named with distances 0.0006 and
// 0.5. The slanting row from (2,3) to (5,7) has length 5 and angle 53.13 degrees, matching its
// dash of 5.
INSTANTIATE_TEST_SUITE_P(
    Rows, SeamFindingsTable,
    ::testing::Values(
        SeamCase{"dash ends on the drawn end", {"0", "0", "10", "0"},
                 Converted(Outcome::Family, "0, 0,0, 0,20, 10,-10"), false, std::nullopt, 0},
        SeamCase{"slanting row, x and y differ, ends on the drawn end", {"2", "3", "5", "7"},
                 Converted(Outcome::Family, "53.13010235415598, 2,3, 0,20, 5,-20"), false, std::nullopt, 0},
        SeamCase{"drawn end is the point further from the origin", {"10", "0", "0", "0"},
                 Converted(Outcome::Family, "0, 0,0, 0,20, 10,-10"), false, std::nullopt, 0},
        SeamCase{"dash 0.0004 past the end: within the listed seam", {"0", "0", "10", "0"},
                 Converted(Outcome::Family, "0, 0,0, 0,20, 10.0004,-10"), false, std::nullopt, 0},
        SeamCase{"dash 0.0006 past the end: named", {"0", "0", "10", "0"},
                 Converted(Outcome::Family, "0, 0,0, 0,20, 10.0006,-10"), false, Kind::Deviation, 0.0006},
        SeamCase{"dash half a unit short: named", {"0", "0", "10", "0"},
                 Converted(Outcome::Family, "0, 0,0, 0,20, 9.5,-10.5"), false, Kind::Deviation, 0.5},
        SeamCase{"family without a dash cannot be measured", {"0", "0", "10", "0"},
                 Converted(Outcome::Family, "0, 0,0, 0,20"), false, Kind::Unmeasurable, 0},
        SeamCase{"family with an empty cell", {"0", "", "10", "0"},
                 Converted(Outcome::Family, "0, 0,0, 0,20, 10,-10"), false, Kind::EmptyCellAsZero, 0},
        SeamCase{"no family: the error list's line", {"0", "0", "7", "3"}, Converted(Outcome::NoFamily), false,
                 Kind::RowError, 0},
        SeamCase{"no length: the error list's line", {"4", "4", "4", "4"}, Converted(Outcome::NoLength), false,
                 Kind::RowError, 0},
        SeamCase{"empty cell at the exact level, no family", {"0", "0", "", "3"}, Converted(Outcome::EmptyCell),
                 false, Kind::EmptyNoFamily, 0},
        SeamCase{"a cell that is no number goes before everything else", {"0", "0", "10", "0"},
                 Converted(Outcome::Family, "0, 0,0, 0,20, 10,-10"), true, Kind::UnreadableCell, 0}));

TEST(SeamFindings, NamesRowsFromOneInTheirOrderAndCountsTheRest) {
    const std::vector<FigureRow> rows{{"0", "0", "10", "0"}, {"0", "0", "7", "3"}, {"0", "5", "10", "5"},
                                      {"1", "1", "2", "2"}};
    const std::vector<FigureRowConversion> conversions{
        Converted(Outcome::Family, "0, 0,0, 0,20, 10,-10"), Converted(Outcome::NoFamily),
        Converted(Outcome::Family, "0, 0,5, 0,20, 10,-10"), Converted(Outcome::Family, "45, 1,1, 0,20, 1,-1")};
    // Rows 1 and 3 end on their drawn end. Row 2 has no family. Row 4 is flagged unreadable, and
    // that outranks its dash of 1 against a length of about 1.414.
    const SeamFindings seams = FindSeams(rows, conversions, {false, false, false, true});
    EXPECT_EQ(seams.onTheEnd, 2u);
    ASSERT_EQ(seams.findings.size(), 2u);
    EXPECT_EQ(seams.findings[0].kind, Kind::RowError);
    EXPECT_EQ(seams.findings[0].row, 2u);
    EXPECT_EQ(seams.findings[1].kind, Kind::UnreadableCell);
    EXPECT_EQ(seams.findings[1].row, 4u);
}

TEST(SeamFindings, RowsWithoutAConversionAreLeftOut) {
    // The preview may show conversions of fewer rows than the grid holds.
    const SeamFindings seams = FindSeams({{"0", "0", "10", "0"}, {"0", "0", "7", "3"}},
                                         {Converted(Outcome::NoFamily)}, {});
    // The second row has no conversion, and the empty unreadable list flags nothing. So only row 1
    // is named, and no row is counted as ending on its drawn end.
    ASSERT_EQ(seams.findings.size(), 1u);
    EXPECT_EQ(seams.findings[0].row, 1u);
    EXPECT_EQ(seams.onTheEnd, 0u);
}

}  // namespace
}  // namespace quiltmark
