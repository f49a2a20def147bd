#include "core/pattern_preview.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/freelines/free_line_file.h"
#include "core/render/default_view.h"
#include "core/write/patterns_to_write.h"

namespace quiltmark {
namespace {

PatternLayout FreeLines(const std::vector<FreeLineRow>& rows, PatTarget target = PatTarget::Any) {
    return FreeLinePatternLayout("MM", "lines", "MODEL", rows, target);
}

TEST(PatternPreview, ReadsTheFamiliesAndChecksThem) {
    const PatternLayout layout =
        FreeLines({{"0", "0", "0", "0", "10", "", ""}, {}, {"90", "0", "0", "0", "0", "5", "-5"}});
    const GridLines rows{RowsOfEntries(layout)};
    const PatternPreview preview = ReadPatternPreview(layout.lines, CheckTarget::Any, rows);
    EXPECT_EQ(preview.error, "");
    ASSERT_EQ(preview.families.size(), 2u);
    EXPECT_EQ(preview.families[1].angle, 90);
    ASSERT_EQ(preview.findings.size(), 2u);
    // The empty row is an empty line inside the pattern; row 3 has offset 0.
    EXPECT_EQ(preview.findings[0].level, CheckLevel::Warning);
    EXPECT_EQ(PreviewFindingText(preview.findings[0], rows).substr(0, 25),
              "Row 2 (line 6): warning: ");
    EXPECT_EQ(preview.findings[1].level, CheckLevel::Warning);
    EXPECT_EQ(PreviewFindingText(preview.findings[1], rows).substr(0, 25),
              "Row 3 (line 7): warning: ");
}

TEST(PatternPreview, ALineNoReaderTakesNamesItsRowInsteadOfAPicture) {
    struct Case {
        FreeLineRow row;
        std::string start;
    };
    const Case cases[] = {
        {{"0", "0", "0", "0", "1O", "", ""}, "Row 2 (line 6): "},  // a letter O for a zero
        {{"45", "", "", "", "", "", ""}, "Row 2 (line 6): "},      // only an angle
    };
    for (const Case& c : cases) {
        const PatternLayout layout = FreeLines({{"0", "0", "0", "0", "10", "", ""}, c.row});
        const PatternPreview preview =
            ReadPatternPreview(layout.lines, CheckTarget::Any, GridLines{RowsOfEntries(layout)});
        EXPECT_EQ(preview.error.substr(0, c.start.size()), c.start) << preview.error;
        EXPECT_GT(preview.error.size(), c.start.size());
        EXPECT_TRUE(preview.families.empty());
        EXPECT_TRUE(HasCheckError(preview.findings));
    }
}

TEST(PatternPreview, PlacesOutsideTheRowsAreLines) {
    // Free lines start at line 5 of their file; line 8 closes it.
    const GridLines rows{RowsOfEntries(FreeLines({{"0", "0", "0", "0", "1"}, {}, {"0", "0", "0", "0", "2"}}))};
    EXPECT_EQ(LinePlace(4, rows), "Line 4");
    EXPECT_EQ(LinePlace(5, rows), "Row 1 (line 5)");
    EXPECT_EQ(LinePlace(7, rows), "Row 3 (line 7)");
    EXPECT_EQ(LinePlace(8, rows), "Line 8");
    EXPECT_EQ(LinePlace(5, GridLines{}), "Line 5");
    const CheckFinding noLine{CheckLevel::Error, 0, 0, "No pattern."};
    EXPECT_EQ(PreviewFindingText(noLine, rows), "error: No pattern.");
}

// The FreeCAD layout writes no line for an empty row and may write one row
// as several lines: the row a warning names comes from the layout.
TEST(ReaderWarnings, NameTheRowOfTheLineTheLayoutWrote) {
    const std::vector<FreeLineRow> grid = {{}, {"0", "0", "0", "0", "0", "5", "-5"}, {"90", "0", "0", "0", "7"}};
    struct Case {
        PatTarget target;
        std::vector<std::string> starts;
    };
    const Case cases[] = {
        {PatTarget::Any, {"Row 1 (line 5): warning: An empty line", "Row 2 (line 6): warning: Line family 1 has offset 0"}},
        {PatTarget::FreeCad, {"Row 2 (line 5): warning: Line family 1 has offset 0"}},
    };
    for (const Case& c : cases) {
        const PatternLayout layout = FreeLines(grid, c.target);
        const std::vector<std::string> warnings =
            ReaderWarnings(layout.lines, c.target, GridLines{RowsOfEntries(layout)});
        ASSERT_EQ(warnings.size(), c.starts.size()) << static_cast<int>(c.target);
        for (std::size_t i = 0; i < warnings.size(); ++i)
            EXPECT_EQ(warnings[i].substr(0, c.starts[i].size()), c.starts[i]) << warnings[i];
        // The write gate tells the same, through the tab's layout.
        EXPECT_EQ(JudgeWrite(FreeLinesToWrite(grid, "lines", layout, c.target)).notes, warnings);
    }
}

TEST(PatternPreview, AFigureLineNamesEveryRowItDraws) {
    // Line 6 draws rows 1 and 3 (merged at the exact level), line 7 row 2,
    // line 8 is the comment of a row without family.
    GridLines rows;
    rows.lineRows = {{}, {}, {}, {}, {}, {1, 3}, {2}, {}, {}};
    EXPECT_EQ(LinePlace(6, rows), "Rows 1, 3 (line 6)");
    EXPECT_EQ(LinePlace(7, rows), "Row 2 (line 7)");
    for (std::size_t line : {0, 3, 8, 10})
        EXPECT_EQ(LinePlace(line, rows), "Line " + std::to_string(line));
    const CheckFinding finding{CheckLevel::Warning, 6, 0, "Offset 0."};
    EXPECT_EQ(PreviewFindingText(finding, rows), "Rows 1, 3 (line 6): warning: Offset 0.");
}

// Before writing, a tab lists the errors and warnings for the reader it
// writes for, not the notes of that reader's rules.
TEST(ReaderWarnings, TellsWhatTheChosenReaderDrawsWrong) {
    const std::vector<std::string> turned =
        FreeLinePatternLines("MM", "Turned tiles", "MODEL", {FreeLineRow{"210", "0", "0", "0", "7", "6", "-4"}});
    EXPECT_EQ(ReaderWarnings(turned, PatTarget::Any), std::vector<std::string>{});
    // The AutoCAD layout's notes (a name with blanks) are no warnings.
    EXPECT_EQ(ReaderWarnings(FreeLinePatternLines("MM", "Turned tiles", "MODEL",
                                                  {FreeLineRow{"210", "0", "0", "0", "7", "6", "-4"}},
                                                  PatTarget::AutoCad),
                             PatTarget::AutoCad),
              std::vector<std::string>{});
    const std::vector<std::string> warnings = ReaderWarnings(turned, PatTarget::FreeCad);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("Line 5: warning: FreeCAD: Line family 1 is drawn wrong: its angle (210)", 0), 0u)
        << warnings[0];
    // Laid out for FreeCAD, the same lines have nothing to tell.
    EXPECT_EQ(ReaderWarnings(FreeLinePatternLines("MM", "Turned tiles", "MODEL",
                                                  {FreeLineRow{"210", "0", "0", "0", "7", "6", "-4"}},
                                                  PatTarget::FreeCad),
                             PatTarget::FreeCad),
              std::vector<std::string>{});
}

TEST(DefaultTileView, ShowsThreeByThreeTilesWidenedToFourToOne) {
    const Rect square = DefaultTileView(100, 60);
    EXPECT_EQ(square.x0, 0);
    EXPECT_EQ(square.y0, 0);
    EXPECT_EQ(square.x1, 300);
    EXPECT_EQ(square.y1, 180);
    const Rect flat = DefaultTileView(1000, 10);
    EXPECT_EQ(flat.x1, 3000);
    EXPECT_EQ(flat.y1, 750);
    const Rect none = DefaultTileView(0, 10);
    EXPECT_EQ(none.x1, 1);
    EXPECT_EQ(none.y1, 1);
}

}  // namespace
}  // namespace quiltmark
