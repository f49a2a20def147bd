/*
 * Tests the undoable edit commands of a figure document. Each command is built from the current
 * document, checked with ChangesNothing, applied with Redo and reverted with Undo, and the rows
 * and selected row are compared against expected values. StartDocument gives every case the same
 * three-row figure with row 2 selected. Separate tests cover commands that make no step, a drawn
 * segment filling a row that has no start, an outside row 1 being emptied, how cells are read as
 * numbers, and the change notices a document sends its listeners.
 */
#include "core/figure/figure_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/figure/figure_document.h"

using namespace quiltmark;

namespace {

// Shorthand for a row of four cell texts, passed in the order they are stored.
FigureRow R(const char* x1, const char* y1, const char* x2, const char* y2) {
    return FigureRow{x1, y1, x2, y2};
}

// A 400 by 150 figure (not square, not 300) with three rows, row 2 selected.
FigureDocument StartDocument() {
    FigureDocument document;
    FigureModel figure = StartFigure();
    figure.tileWidth = 400;
    figure.tileHeight = 150;
    figure.name = "start";
    // Row 1 is in the three-decimal written form and row 2 in plain text. Row 3 starts at x 500,
    // right of the 400 wide tile, and holds the unreadable "abc", so cases can show that edits
    // leave it alone.
    figure.rows = {R("10.000", "20.000", "300.000", "20.000"), R("50", "140", "70", "5"),
                   R("500", "abc", "600", "4")};
    // The figure goes in through a command's Redo, the same path the tests exercise, instead of
    // being assigned to the document.
    ReplaceFigureCommand(document, figure, "setup").Redo(document);
    // Selecting comes after the replace, since a replaced figure leaves row 1 selected, as the "an
    // opened list" case shows.
    document.Select(2);
    return document;
}

// Holds a copy of the model and the selected row, so the state before a command and after it can
// be compared later.
struct Snapshot {
    FigureModel model;
    int selected;
};

Snapshot Take(const FigureDocument& document) { return {document.Model(), document.SelectedRow()}; }

// Compares every model field plus the selection; what labels each failure with the case and the
// step.
void ExpectSame(const Snapshot& a, const Snapshot& b, const std::string& what) {
    EXPECT_EQ(a.model.tileWidth, b.model.tileWidth) << what;
    EXPECT_EQ(a.model.tileHeight, b.model.tileHeight) << what;
    EXPECT_EQ(a.model.name, b.model.name) << what;
    EXPECT_EQ(a.model.units, b.model.units) << what;
    EXPECT_EQ(a.model.type, b.model.type) << what;
    EXPECT_EQ(a.model.rows, b.model.rows) << what;
    EXPECT_EQ(a.selected, b.selected) << what;
}

}  // namespace

TEST(FigureCommands, EachCommandIsUndoneExactlyAndRedoneAgain) {
    FigureModel opened = StartFigure();
    opened.tileWidth = 90;
    opened.tileHeight = 70;
    opened.units = "MM";
    opened.name = "opened";
    opened.rows = {R("1", "2", "3", "4")};
    struct Case {
        const char* what;
        std::function<FigureCommand(const FigureDocument&)> make;
        std::vector<FigureRow> rowsAfter;
        int selectedAfter;
        // Given rows replace the start rows before the command is built, and row 2 is selected
        // again.
        std::vector<FigureRow> rowsBefore = {};  // empty: the start document's, row 2 selected
    };
    // In the "cut back" case, row 2 becomes 50,140 to 70,-10, which crosses y 0. It is cut where
    // 140 of the 150 height is used up, at x = 50 + 20·140/150 = 68.667. In the first paste, row 3
    // becomes 500,7 to 8,4; cutting at x 400 gives y = 7 − 3·100/492 ≈ 6.390, and the end inside
    // the tile comes first. The extra "11" falls past column 4 and is dropped.
    const Case cases[] = {
        {"add row at the selected row", AddRowCommand,
         {R("10.000", "20.000", "300.000", "20.000"), FigureRow{}, R("50", "140", "70", "5"), R("500", "abc", "600", "4")},
         2},
        {"remove the selected row", RemoveRowCommand,
         {R("10.000", "20.000", "300.000", "20.000"), R("500", "abc", "600", "4")}, 2},
        {"a typed number takes the program's form",
         [](const FigureDocument& d) { return EditCellCommand(d, 2, 1, "55,5"); },
         {R("10.000", "20.000", "300.000", "20.000"), R("55.500", "140", "70", "5"), R("500", "abc", "600", "4")}, 2},
        {"a cell that does not read keeps its text",
         [](const FigureDocument& d) { return EditCellCommand(d, 1, 4, "12abc"); },
         {R("10.000", "20.000", "300.000", "12abc"), R("50", "140", "70", "5"), R("500", "abc", "600", "4")}, 1},
        {"a completed row leaving the tile is cut back",
         [](const FigureDocument& d) { return EditCellCommand(d, 2, 4, "-10"); },
         {R("10.000", "20.000", "300.000", "20.000"), R("50.000", "140.000", "68.667", "0.000"),
          R("500", "abc", "600", "4")},
         2},
        {"a row wholly outside goes",
         [](const FigureDocument& d) { return EditCellCommand(d, 3, 2, "10"); },
         {R("10.000", "20.000", "300.000", "20.000"), R("50", "140", "70", "5")}, 2},
        // In the middle: the row after it takes its place and the selection.
        {"a row in the middle wholly outside goes",
         [](const FigureDocument& d) { return EditCellCommand(d, 2, 4, "2"); },
         {R("10.000", "20.000", "300.000", "20.000"), R("50", "140", "70", "5")}, 2,
         {R("10.000", "20.000", "300.000", "20.000"), R("500", "1", "600", ""), R("50", "140", "70", "5")}},
        {"a paste fills cells and adds rows",
         [](const FigureDocument& d) { return PasteBlockCommand(d, 3, 2, "7\t8\r\n9\tx\t10\t11\r\n"); },
         {R("10.000", "20.000", "300.000", "20.000"), R("50", "140", "70", "5"), R("8.000", "4.000", "400.000", "6.390"),
          R("", "9.000", "x", "10.000")},
         3},
        {"a paste of lines ended by CR, LF and CR LF, the last without end",
         [](const FigureDocument& d) { return PasteBlockCommand(d, 3, 2, "7\t8\r9\n\n11\t12\r\n13"); },
         {R("10.000", "20.000", "300.000", "20.000"), R("50", "140", "70", "5"), R("8.000", "4.000", "400.000", "6.390"),
          R("", "9.000", "", ""), R("", "", "", ""), R("", "11.000", "12.000", ""), R("", "13.000", "", "")},
         3},
        {"a drawn segment after the last row",
         [](const FigureDocument& d) { return DrawSegmentCommand(d, {12.5, 7}, {30, 40.25}); },
         {R("10.000", "20.000", "300.000", "20.000"), R("50", "140", "70", "5"), R("500", "abc", "600", "4"),
          R("12.500", "7.000", "30.000", "40.250")},
         4},
        {"a new figure",
         [](const FigureDocument& d) { return *NewFigureCommand(d, 700, 20); }, {FigureRow{}}, 1},
        {"an opened list", [&](const FigureDocument& d) { return ReplaceFigureCommand(d, opened, "open"); },
         {R("1", "2", "3", "4")}, 1},
    };
    // Each case starts from a fresh document, so no case sees another's edits.
    for (const Case& c : cases) {
        FigureDocument document = StartDocument();
        if (!c.rowsBefore.empty()) {
            FigureModel figure = document.Model();
            figure.rows = c.rowsBefore;
            ReplaceFigureCommand(document, figure, "setup").Redo(document);
            document.Select(2);
        }
        const Snapshot start = Take(document);
        // The command is built from the document before it changes, so Undo can restore exactly
        // that state.
        const FigureCommand command = c.make(document);
        // A command that changes nothing would make the undo and redo checks pass trivially.
        ASSERT_FALSE(command.ChangesNothing()) << c.what;
        command.Redo(document);
        EXPECT_EQ(document.Model().rows, c.rowsAfter) << c.what;
        EXPECT_EQ(document.SelectedRow(), c.selectedAfter) << c.what;
        // Kept so the Redo after Undo can be checked against the first Redo, selection included.
        const Snapshot done = Take(document);
        command.Undo(document);
        ExpectSame(Take(document), start, std::string(c.what) + ", undone");
        // The same const command object is replayed, so it must carry everything both directions
        // need.
        command.Redo(document);
        ExpectSame(Take(document), done, std::string(c.what) + ", redone");
    }
}

TEST(FigureCommands, EditsThatChangeNothingAreNoSteps) {
    FigureDocument document = StartDocument();
    // The only row cannot be removed.
    FigureDocument single;
    EXPECT_TRUE(RemoveRowCommand(single).ChangesNothing());
    // The same text again, also in another form of the same number text.
    EXPECT_TRUE(EditCellCommand(document, 1, 1, "10.000").ChangesNothing());
    EXPECT_TRUE(EditCellCommand(document, 1, 1, "10").ChangesNothing());
    // Two clicks on one point: no segment, also where the points differ
    // below the written precision.
    EXPECT_TRUE(DrawSegmentCommand(document, {12.5, 7}, {12.5, 7}).ChangesNothing());
    EXPECT_TRUE(DrawSegmentCommand(document, {12.5, 7}, {12.5001, 7.0002}).ChangesNothing());
    // A segment wholly outside the tile.
    EXPECT_TRUE(DrawSegmentCommand(document, {500, 7}, {600, 8}).ChangesNothing());
    // Empty text and lone line ends give no cell to fill.
    for (const char* empty : {"", "\n", "\r", "\r\n"})
        EXPECT_TRUE(PasteBlockCommand(document, 1, 1, empty).ChangesNothing()) << empty;
    // A tile without area is refused before anything changes.
    for (auto [w, h] : {std::pair{0, 10}, {10, 0}, {-1, 5}})
        EXPECT_FALSE(NewFigureCommand(document, w, h)) << w << "x" << h;
}

TEST(FigureCommands, ADrawnSegmentTakesTheLastRowWhenItHasNoStart) {
    FigureDocument document = StartDocument();
    EditCellCommand(document, 3, 1, "").Redo(document);  // row 3: "", "abc", "3", "4"
    // Row 3 has no X start, so the drawn segment takes that row instead of adding one. All four of
    // its cells, "abc" included, get the drawn points.
    const FigureCommand draw = DrawSegmentCommand(document, {100, 50}, {150, 50});
    draw.Redo(document);
    EXPECT_EQ(document.RowCount(), 3);
    EXPECT_EQ(document.Row(3), R("100.000", "50.000", "150.000", "50.000"));
}

// Unlike the middle row in the command cases, the first row outside the tile stays as an empty row
// and the rows after it keep their places.
TEST(FigureCommands, RowOneOutsideTheTileIsEmptiedNotRemoved) {
    FigureDocument document = StartDocument();
    FigureModel figure = document.Model();
    figure.rows = {R("500", "1", "600", ""), R("50", "140", "70", "5")};
    ReplaceFigureCommand(document, figure, "setup").Redo(document);
    EditCellCommand(document, 1, 4, "2").Redo(document);  // wholly right of the tile
    EXPECT_EQ(document.RowCount(), 2);
    EXPECT_EQ(document.Row(1), FigureRow{});
    EXPECT_EQ(document.Row(2), R("50", "140", "70", "5"));
}

TEST(FigureDocument, ReadsEachCellAsANumberOrNot) {
    // "1,5" reads as 1.5 because a comma counts as a decimal point. An unreadable cell gets value
    // 0, and any empty or unreadable cell means the row is not a segment.
    const RowReading reading = ReadFigureRow(R("1,5", "", "abc", "-2"));
    EXPECT_EQ(reading.kinds[0], CellKind::Number);
    EXPECT_DOUBLE_EQ(reading.values[0], 1.5);
    EXPECT_EQ(reading.kinds[1], CellKind::Empty);
    EXPECT_EQ(reading.kinds[2], CellKind::NotANumber);
    EXPECT_DOUBLE_EQ(reading.values[2], 0);
    EXPECT_FALSE(reading.IsSegment());
    EXPECT_TRUE(reading.HasUnreadable());
    EXPECT_TRUE(ReadFigureRow(R("1", "2", "3", "4")).IsSegment());

    // Only cells that hold text but no number are listed. The message names the row number and a
    // column heading for each, in grid order.
    const std::vector<UnreadableCell> cells =
        UnreadableFigureCells({R("1", "2", "3", "4"), R("abc", "2", "3", "12abc")});
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(UnreadableCellsMessage(cells),
              "These cells do not hold a number, so nothing was written:\n"
              "Row 2, X start: \"abc\"\n"
              "Row 2, Y end: \"12abc\"");
}

TEST(FigureDocument, TellsItsViewsWhatChanged) {
    FigureDocument document = StartDocument();
    std::vector<DocumentChange> told;
    // The listener receives each change notice as it is sent, so the count and the order can be
    // checked.
    document.AddListener([&](const DocumentChange& change) { told.push_back(change); });
    AddRowCommand(document).Redo(document);
    ASSERT_EQ(told.size(), 1u);  // the selection stays on row 2, now the new row
    EXPECT_EQ(told[0].kind, DocumentChange::Kind::Rows);
    EXPECT_EQ(told[0].at, 2);
    EXPECT_EQ(told[0].removed, 0);
    EXPECT_EQ(told[0].inserted, 1);
    told.clear();
    // A new figure sends a tile notice before the rows notice.
    NewFigureCommand(document, 10, 20)->Redo(document);
    ASSERT_EQ(told.size(), 2u);  // the selection went to row 1 with the rows
    EXPECT_EQ(told[0].kind, DocumentChange::Kind::Tile);
    EXPECT_EQ(told[1].kind, DocumentChange::Kind::Rows);
    EXPECT_EQ(document.SelectedRow(), 1);
}
