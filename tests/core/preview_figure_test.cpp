/*
 * Checks two preview steps: FigureForPreview copies the document's figure, empties each row
 * holding a cell that is not a number and marks it in a parallel unreadable list, while
 * SegmentsByFamily pairs rows with conversion outcomes by index and splits the drawable rows into
 * segments with and without a family.
 */
#include "core/figure/preview_figure.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/figure/figure_commands.h"

namespace quiltmark {
// Two segments are the same when their ends are.
static bool operator==(const Segment& a, const Segment& b) {
    // Exact comparison, declared in the library's namespace so that argument lookup finds it for
    // the EXPECT_EQ calls on vectors of Segment below.
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}
}  // namespace quiltmark

using namespace quiltmark;

namespace {

using Outcome = FigureRowConversion::Outcome;

// A conversion with just its outcome set; every other field keeps its default.
FigureRowConversion Converted(Outcome outcome) {
    FigureRowConversion conversion;
    conversion.outcome = outcome;
    return conversion;
}

TEST(FigureForPreview, EmptiesAndMarksOnlyTheRowsWithACellThatIsNoNumber) {
    FigureDocument document;
    FigureModel figure = StartFigure();
    figure.tileWidth = 400;
    figure.tileHeight = 150;
    figure.name = "kept";
    // Rows two and four hold a cell that is no number; row three, with a comma as its decimal sign
    // and three empty cells, is not marked.
    figure.rows = {FigureRow{"10", "20", "300", "40"}, FigureRow{"50", "abc", "70", "5"},
                   FigureRow{"1,5", "", "", ""}, FigureRow{"", "", "", "x"}};
    // Redo applies the command, so the figure lives in the document that FigureForPreview reads.
    ReplaceFigureCommand(document, figure, "setup").Redo(document);

    const PreviewFigure preview = FigureForPreview(document);
    EXPECT_EQ(preview.unreadable, (std::vector<bool>{false, true, false, true}));
    const std::vector<FigureRow> rows{figure.rows[0], FigureRow{}, figure.rows[2], FigureRow{}};
    EXPECT_EQ(preview.figure.rows, rows);
    EXPECT_EQ(preview.figure.tileWidth, 400);
    EXPECT_EQ(preview.figure.tileHeight, 150);
    EXPECT_EQ(preview.figure.name, "kept");
    // The document itself keeps its texts.
    EXPECT_EQ(document.Row(2), figure.rows[1]);
}

TEST(SegmentsByFamily, SortsTheRowsThatAreSegmentsByTheirConversion) {
    const std::vector<FigureRow> rows{
        FigureRow{"10", "20", "300", "40"},     // a family
        FigureRow{"1,5", "2.5", "-3", "-7"},    // no family; comma and point
        FigureRow{"5", "", "9", "11"},          // an empty cell: no segment
        FigureRow{"60", "70", "80", "90"},      // no length
        FigureRow{"0", "0", "0", "0"},          // exact level: an empty cell, still drawn
        FigureRow{"100", "110", "120", "130"},  // past the conversions: left out
    };
    // Five outcomes for six rows: the last row has none and is left out; row three is marked
    // Family, but its empty cell keeps it out of both lists.
    const std::vector<FigureRowConversion> conversions{
        Converted(Outcome::Family), Converted(Outcome::NoFamily), Converted(Outcome::Family),
        Converted(Outcome::NoLength), Converted(Outcome::EmptyCell)};

    const DrawnSegments drawn = SegmentsByFamily(rows, conversions);
    EXPECT_EQ(drawn.withFamily, (std::vector<Segment>{{10, 20, 300, 40}}));
    EXPECT_EQ(drawn.withoutFamily,
              (std::vector<Segment>{{1.5, 2.5, -3, -7}, {60, 70, 80, 90}, {0, 0, 0, 0}}));
}

TEST(SegmentsByFamily, NoConversionsDrawNothing) {
    const DrawnSegments drawn = SegmentsByFamily({FigureRow{"1", "2", "3", "4"}}, {});
    EXPECT_TRUE(drawn.withFamily.empty());
    EXPECT_TRUE(drawn.withoutFamily.empty());
}

}  // namespace
