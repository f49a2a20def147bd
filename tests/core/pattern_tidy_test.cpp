#include "core/pat/pattern_tidy.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/pat/family_text.h"
#include "core/pat/library_changes.h"
#include "core/pat/pattern_transform.h"
#include "fixture_files.h"
#include "pattern_change_proof.h"

namespace quiltmark {
namespace {

using testing_support::ProofPattern;
using testing_support::ReadFamilies;
using testing_support::SameDrawing;

// Family lines under a name line, as ReadFamilies takes them.
std::vector<std::string> Named(const std::vector<std::string>& lines) {
    std::vector<std::string> named{"*p"};
    named.insert(named.end(), lines.begin(), lines.end());
    return named;
}

std::vector<LineFamily> TidiedFamilies(const TidyResult& result) {
    std::vector<LineFamily> families;
    for (const TidiedFamily& f : result.families)
        families.push_back(f.family);
    return families;
}

// The tidied pattern as written: kept families as the library writes them.
std::vector<LineFamily> WrittenTidy(const std::vector<std::string>& lines) {
    std::string bytes = "*p, p\r\n";
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    const LibraryChange change = TidyLibrary(bytes, {0});
    EXPECT_EQ(change.error, "");
    const PatLibrary library = ReadPatLibrary(change.bytes);
    return library.patterns.empty() ? std::vector<LineFamily>{} : library.patterns[0].families;
}

struct HandCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> expected;  // the written family lines
    std::size_t duplicates, folded, reduced, turned;
};

// ctest names each case after what it holds.
inline void PrintTo(const HandCase& c, std::ostream* os) { *os << c.name; }

class TidyHandMade : public ::testing::TestWithParam<HandCase> {};

// Worked examples, byte for byte, each proved by drawing too.
TEST_P(TidyHandMade, WritesTheFewestFamilies) {
    const HandCase& c = GetParam();
    std::string bytes = ";%UNITS=MM\r\n*p, p\r\n";
    for (const std::string& line : c.lines)
        bytes += line + "\r\n";
    const LibraryChange change = TidyLibrary(bytes, {0});
    ASSERT_EQ(change.error, "");
    std::string expected = ";%UNITS=MM\r\n*p, p\r\n";
    for (const std::string& line : c.expected)
        expected += line + "\r\n";
    EXPECT_EQ(change.bytes, expected);
    ASSERT_EQ(change.summaries.size(), 1u);
    const TidySummary& s = change.summaries[0];
    EXPECT_EQ(s.before, c.lines.size());
    EXPECT_EQ(s.after, c.expected.size());
    EXPECT_EQ(s.duplicatesDropped, c.duplicates);
    EXPECT_EQ(s.familiesFolded, c.folded);
    EXPECT_EQ(s.shiftsReduced, c.reduced);
    EXPECT_EQ(s.offsetsTurned, c.turned);

    const std::vector<LineFamily> original = ReadFamilies(Named(c.lines));
    EXPECT_EQ(SameDrawing(original, TidiedFamilies(TidyFamilies(original))), "");
    EXPECT_EQ(SameDrawing(original, ReadFamilies(Named(c.expected))), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TidyHandMade,
    ::testing::Values(
        HandCase{"ExactDuplicate", {"0, 0, 0, 0, 1", "0, 0, 0, 0, 1"}, {"0, 0, 0, 0, 1"}, 1, 0, 0, 0},
        // Reversed with its dash list, numbered from another line, the
        // offset negated, the shift moved by a period: the same points.
        HandCase{"SameLinesInAnotherForm",
                 {"30, 0, 0, 0.5, 2, 1, -3", "210, 0.8660254038, 0.5, -0.5, -2, 1, -3",
                  "30, 0, 0, -0.5, -2, 1, -3", "30, 0, 0, 4.5, 2, 1, -3",
                  "30, -0.5669872981, 1.9820508076, 0.5, 2, 1, -3"},
                 {"30, 0, 0, 0.5, 2, 1, -3"},
                 4, 0, 0, 0},
        // One family per dash of a line: one dash list for them.
        HandCase{"CollinearDashes",
                 {"0, 0, 0, 0, 1, 1, -3", "0, 2, 0, 0, 1, 1, -3"},
                 {"0, 0, 0, 0, 1, 1, -1, 1, -1"},
                 0, 1, 0, 0},
        // Periods 2 and 4: one repeat of 4 holds both.
        HandCase{"CommensuratePeriods",
                 {"90, 0, 0, 1, 5, 1, -1", "90, 0, 1.5, 1, 5, 0.5, -3.5"},
                 {"90, 0, 0, 1, 5, 1, -0.5, 1.5, -1"},
                 0, 1, 0, 0},
        HandCase{"IncommensuratePeriodsStay",
                 {"0, 0, 0, 0, 1, 1, -1", "0, 0.5, 0, 0, 1, 0.5, -0.9142135624"},
                 {"0, 0, 0, 0, 1, 1, -1", "0, 0.5, 0, 0, 1, 0.5, -0.9142135624"},
                 0, 0, 0, 0},
        // The moves from line to line differ by half a period of the second.
        HandCase{"MovesThatDisagreeStay",
                 {"0, 0, 0, 0.5, 1, 1, -1", "0, 0, 0, 0, 1, 1, -1"},
                 {"0, 0, 0, 0.5, 1, 1, -1", "0, 0, 0, 0, 1, 1, -1"},
                 0, 0, 0, 0},
        // Every second line of the continuous family, dashed: taken in.
        HandCase{"ContinuousTakesInDashes",
                 {"0, 0, 0, 0, 1", "45, 0, 0, 0, 1", "0, 3, 1, 0.25, 2, 1, -1"},
                 {"0, 0, 0, 0, 1", "45, 0, 0, 0, 1"},
                 0, 1, 0, 0},
        // The continuous family comes later: it stands where the first did.
        HandCase{"ContinuousAfterDashes",
                 {"0, 0, 0.5, 0, 2, 1, -1", "90, 0, 0, 0, 1", "0, 0, 0.5, 0, 1"},
                 {"0, 0, 0.5, 0, 1", "90, 0, 0, 0, 1"},
                 0, 1, 0, 0},
        HandCase{"LinesBetweenStay", {"0, 0, 0, 0, 2", "0, 0, 1, 0, 2"}, {"0, 0, 0, 0, 2", "0, 0, 1, 0, 2"},
                 0, 0, 0, 0},
        HandCase{"DrawsNothingDropped", {"0, 0, 0, 0, 1, -1, -2", "0, 0, 0, 0, 1"}, {"0, 0, 0, 0, 1"}, 1, 0, 0, 0},
        // The reader-friendly form of what is kept, its text otherwise kept.
        HandCase{"NegativeDeltaY", {"0, 0, 0, 0.5, -1.000, 1, -1"}, {"0, 0, 0, -0.5, 1.000, 1, -1"}, 0, 0, 0, 1},
        HandCase{"DeltaXOfManyPeriods", {"45,0,0,21.5,1,1,-1"}, {"45,0,0,-0.5,1,1,-1"}, 0, 0, 1, 0},
        HandCase{"ContinuousShiftDropped", {"0, 0, 0, 7, 1"}, {"0, 0, 0, 0, 1"}, 0, 0, 1, 0},
        HandCase{"DotsOnALine",
                 {"0, 0, 0, 0, 1, 0, -1", "0, 0.5, 0, 0, 1, 0, -1", "0, 0, 0, 0, 1, 0, -0.5"},
                 {"0, 0, 0, 0, 1, 0, -0.5"},
                 1, 1, 0, 0}),
    [](const ::testing::TestParamInfo<HandCase>& row) { return std::string(row.param.name); });

TEST(TidyFamilies, KeepsFoldsWithinTheDashesAskedFor) {
    // The lines tab holds one dash and one gap: the fold of two dashes is
    // not made; a duplicate is still dropped.
    const std::vector<LineFamily> families =
        ReadFamilies({"*p", "0, 0, 0, 0, 1, 1, -3", "0, 2, 0, 0, 1, 1, -3", "0, 0, 0, 0, 1, 1, -3"});
    const TidyResult limited = TidyFamilies(families, TidyOptions{2});
    EXPECT_EQ(limited.families.size(), 2u);
    EXPECT_EQ(limited.summary.duplicatesDropped, 1u);
    EXPECT_EQ(TidyFamilies(families).families.size(), 1u);
}

class TidyDrawing : public ::testing::TestWithParam<ProofPattern> {};

// Tidy never adds a family and draws what the pattern drew, as computed
// and as written.
TEST_P(TidyDrawing, DrawsTheSamePointsWithNoMoreFamilies) {
    const ProofPattern& p = GetParam();
    const TidyResult result = TidyFamilies(p.families);
    EXPECT_LE(result.families.size(), p.families.size());
    EXPECT_EQ(result.summary.before - result.summary.after,
              result.summary.duplicatesDropped + result.summary.familiesFolded);
    EXPECT_EQ(SameDrawing(p.families, TidiedFamilies(result)), "");
    std::vector<std::string> lines;
    for (const LineFamily& f : p.families)
        lines.push_back(ComputedFamilyLine(f));
    const std::vector<LineFamily> written = WrittenTidy(lines);
    EXPECT_EQ(written.size(), result.families.size());
    EXPECT_EQ(SameDrawing(ReadFamilies(Named(lines)), written), "");
}

std::string PatternName(const ::testing::TestParamInfo<ProofPattern>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Bonds, TidyDrawing, ::testing::ValuesIn(testing_support::BondPatterns()), PatternName);
INSTANTIATE_TEST_SUITE_P(Figures, TidyDrawing, ::testing::ValuesIn(testing_support::FigurePatterns()),
                         PatternName);

// A library keeps its comments, header lines and order; a family that
// stays keeps its text.
TEST(TidyLibrary, RewritesOnlyTheFamilies) {
    const std::string library =
        ";; notes\n"
        "*A, first\n"
        "0, 0, 0, 0, 1\n"
        "; between\n"
        "0, 0, 0, 0, 1\n"
        "90,0,0,0,-2\n"
        ";%TYPE=MODEL\n"
        "*B, second\n"
        "0,0,0,0,1,1,-3\n"
        "0,2,0,0,1,1,-3\n";
    const LibraryChange all = TidyLibrary(library, {0, 1});
    ASSERT_EQ(all.error, "");
    EXPECT_EQ(all.bytes,
              ";; notes\n"
              "*A, first\n"
              "0, 0, 0, 0, 1\n"
              "; between\n"
              "90,0,0,0,2\n"
              ";%TYPE=MODEL\n"
              "*B, second\n"
              "0, 0, 0, 0, 1, 1, -1, 1, -1\n");
    EXPECT_EQ(TidySummaryText(all.summaries[0]),
              "3 families -> 2: 1 duplicate dropped, 0 families folded, 0 delta-x reduced, 1 delta-y turned");
    EXPECT_EQ(TidySummaryText(all.summaries[1]),
              "2 families -> 1: 0 duplicates dropped, 1 family folded, 0 delta-x reduced, 0 delta-y turned");
    // Tidy twice is tidy once.
    EXPECT_EQ(TidyLibrary(all.bytes, {0, 1}).bytes, all.bytes);
}

// The standard library of 172 patterns (tests/data/library/standard.pat,
// made from ezdxf's pattern data): tidy draws what each pattern draws with
// no more families, and every transform of every pattern draws the
// original's drawing transformed; as computed near the origin and a million
// repeats away, and as written where writing is exact (tidy, a quarter
// turn, a mirror) there too. Rounded text (a turn by 30 degrees) is not
// drawn: 10 decimals of a delta-y of 0.06 already move the fourth line by
// more than a billionth of the repeat. Seven patterns of wood grain,
// gravel and tiles have a delta-x 57 to 1463 times their delta-y: doubles
// draw them far out no finer than 1e-5 of their repeat, where their own
// lines, that close, run together; they are proved near the origin only.
TEST(StandardLibrary, TidyAndTransformDrawWhatTheyShould) {
    using testing_support::ProofReach;
    const std::string bytes = testing::FixtureBytes("library/standard.pat");
    const PatLibrary library = ReadPatLibrary(bytes);
    ASSERT_EQ(library.error, "");
    ASSERT_EQ(library.patterns.size(), 172u);
    std::size_t before = 0, after = 0, nearOnly = 0;
    struct LibraryTransform {
        PatternTransform transform;
        bool exactText;
    };
    const LibraryTransform transforms[] = {{{25.4, 0, MirrorAxis::None}, false},
                                           {{1, 90, MirrorAxis::None}, true},
                                           {{0.5, 30, MirrorAxis::Y}, false},
                                           {{1, 0, MirrorAxis::X}, true}};
    for (const PatPattern& pattern : library.patterns) {
        const bool far = testing_support::RenderingGrowth(pattern.families) <= 50;
        nearOnly += far ? 0 : 1;
        const ProofReach reach = far ? ProofReach::NearAndFar : ProofReach::NearOnly;
        const TidyResult tidy = TidyFamilies(pattern.families);
        before += pattern.families.size();
        after += tidy.families.size();
        EXPECT_LE(tidy.families.size(), pattern.families.size()) << pattern.name;
        EXPECT_EQ(SameDrawing(pattern.families, TidiedFamilies(tidy), reach), "") << pattern.name;
        for (const LibraryTransform& t : transforms) {
            const std::vector<LineFamily> moved = TransformFamilies(pattern.families, t.transform);
            EXPECT_EQ(testing_support::TransformDifference(pattern.families, moved, t.transform, reach), "")
                << pattern.name << " scale " << t.transform.scale << " turn " << t.transform.rotate;
            // Rounded text is held to what writing promises (within a
            // millionth of the repeat, checked when it is written); exact
            // text is proved by drawing.
            if (!t.exactText)
                continue;
            std::vector<std::string> written{"*p"};
            for (const LineFamily& family : moved)
                written.push_back(ComputedFamilyLine(family));
            EXPECT_EQ(testing_support::TransformDifference(pattern.families, ReadFamilies(written), t.transform, reach),
                      "")
                << pattern.name << " as written, scale " << t.transform.scale << " turn " << t.transform.rotate;
        }
    }
    EXPECT_EQ(nearOnly, 7u);
    std::vector<std::size_t> all(library.patterns.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = i;
    const LibraryChange written = TidyLibrary(bytes, all);
    ASSERT_EQ(written.error, "");
    const PatLibrary tidied = ReadPatLibrary(written.bytes);
    ASSERT_EQ(tidied.patterns.size(), library.patterns.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(SameDrawing(library.patterns[i].families, tidied.patterns[i].families,
                              testing_support::RenderingGrowth(library.patterns[i].families) <= 50
                                  ? ProofReach::NearAndFar
                                  : ProofReach::NearOnly),
                  "")
            << library.patterns[i].name;
    std::cout << "standard library: " << before << " families, " << after << " after tidy\n";
    EXPECT_LT(after, before);
}

}  // namespace
}  // namespace quiltmark
