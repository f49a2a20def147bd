/*
 * Drives a FigureEditor through a recording canvas and an in-memory grid, pinning down how a new
 * figure sets its scale, snap radius and canvas size, how rows are clipped, redrawn, selected and
 * removed, and how clicks, moves, keys and typed lengths build a segment. Each test builds a
 * Session, which creates the figure before it installs its rows, then feeds events in the order a
 * user would: a move before each click, since Click reads the last position. The RecordingCanvas
 * keeps every line since its last Clear, plus the band and readout last shown. Tests compare these
 * against hand-worked pixel and plane values.
 */
#include "core/figure/figure_editor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/figure/drawing_rules.h"

using namespace quiltmark;

namespace {

// A canvas that keeps what was drawn since the last clear.
struct Line {
    IntPixel from, to;
    PenColour colour;
    // Defaulted equality lets a whole recorded line, colour included, be compared in one
    // expectation.
    friend bool operator==(const Line&, const Line&) = default;
};

// Each override only records its arguments. Lines pile up until the editor calls Clear, so tests
// that want the lines from one call empty the vector themselves first.
class RecordingCanvas : public FigureCanvas {
public:
    // clears counts Clear calls; width, height and penWidth keep the arguments of the latest one.
    int clears = 0, width = 0, height = 0, penWidth = 0;
    std::vector<Line> lines;
    bool bandVisible = false;
    IntPixel bandFrom, bandTo;
    std::string readout;

    void Clear(int w, int h, int pen) override {
        ++clears;
        width = w;
        height = h;
        penWidth = pen;
        lines.clear();
    }
    void DrawLine(IntPixel from, IntPixel to, PenColour colour) override {
        lines.push_back({from, to, colour});
    }
    void ShowBand(bool visible, IntPixel from, IntPixel to) override {
        bandVisible = visible;
        bandFrom = from;
        bandTo = to;
    }
    void ShowReadout(const std::string& text) override { readout = text; }
};

// Builds a row of four cell texts, read by the tests as x1, y1, x2, y2 in plane units.
FigureRow R(const char* x1, const char* y1, const char* x2, const char* y2) {
    return FigureRow{x1, y1, x2, y2};
}

// An editor with a new figure of the given tile over the given rows.
struct Session {
    FigureEditor editor;
    VectorFigureGrid grid;
    RecordingCanvas canvas;

    // NewFigure resets the grid to one empty row, so the given rows can only be installed
    // afterwards. Row 1, column 1 is then selected on the grid alone, with no call to the editor,
    // so the canvas sees nothing.
    Session(std::int32_t width, std::int32_t height, std::vector<FigureRow> rows = {}) {
        EXPECT_TRUE(editor.NewFigure(width, height, grid, canvas));
        if (!rows.empty()) {
            grid = VectorFigureGrid(std::move(rows));
            grid.SelectRow(1, 1);
        }
    }
    void Move(int x, int y) { editor.MouseMove(x, y, canvas); }
    // Click takes no position and acts where the last MouseMove left the pointer, so the move must
    // come first.
    void ClickAt(int x, int y) {
        Move(x, y);
        editor.Click(grid, canvas);
    }
};

TEST(FigureEditor, NewFigureSetsScaleSnapRadiusAndCanvas) {
    struct Case {
        std::int32_t width, height;
        double scale, snapRadius;
        int canvasWidth, canvasHeight;
    };
    // Scale is the larger tile side over 300, and the snap radius is 7 times the scale. Each
    // canvas side is the tile side over the scale, plus 2. For 600 by 150 that is scale 2, radius
    // 14 and a canvas of 300 + 2 by 75 + 2. For 1 by 2147483647 the narrow side falls under a
    // pixel, leaving a width of 2.
    const Case cases[] = {
        {300, 300, 1, 7, 302, 302},
        {600, 150, 2, 14, 302, 77},  // a panel of 304 by 79
        {100, 100, 1.0 / 3, 7.0 / 3, 302, 302},
        {1, 1, 1.0 / 300, 7.0 / 300, 302, 302},
        {1, 2147483647, 2147483647 / 300.0, 7 * (2147483647 / 300.0), 2, 302},
        {2147483647, 2147483647, 2147483647 / 300.0, 7 * (2147483647 / 300.0), 302, 302},
    };
    for (const Case& c : cases) {
        FigureEditor editor;
        VectorFigureGrid grid({R("1", "2", "3", "4"), R("5", "6", "7", "8")});
        RecordingCanvas canvas;
        ASSERT_TRUE(editor.NewFigure(c.width, c.height, grid, canvas)) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(editor.State.Scale, c.scale);
        EXPECT_DOUBLE_EQ(editor.State.SnapRadius, c.snapRadius);
        EXPECT_EQ(canvas.width, c.canvasWidth) << c.width << "x" << c.height;
        EXPECT_EQ(canvas.height, c.canvasHeight) << c.width << "x" << c.height;
        EXPECT_EQ(canvas.penWidth, 3);
        // A successful NewFigure replaces whatever rows the grid held with one empty row.
        EXPECT_EQ(grid.rows(), std::vector<FigureRow>{FigureRow{}});
        EXPECT_EQ(editor.State.Tile.width, c.width);
    }
}

// A width or height of zero or less makes NewFigure return false before it changes anything:
// Drawing stays set, the grid keeps its row and the canvas is never cleared.
TEST(FigureEditor, NewFigureRefusesATileWithoutArea) {
    for (auto [width, height] : {std::pair{0, 0}, {0, 100}, {100, 0}, {-5, 10}, {10, -1}}) {
        FigureEditor editor;
        editor.State.Drawing = true;
        VectorFigureGrid grid({R("1", "2", "3", "4")});
        RecordingCanvas canvas;
        EXPECT_FALSE(editor.NewFigure(width, height, grid, canvas));
        EXPECT_TRUE(editor.State.Drawing);  // nothing reset
        EXPECT_EQ(grid.rows().size(), 1u);
        EXPECT_EQ(grid.rows()[0][0], "1");
        EXPECT_EQ(canvas.clears, 0);
        EXPECT_FALSE(editor.HasFigure());
    }
}

TEST(TileViewport, TheTwoConversionsDifferByOnePixelRow) {
    const TileViewport view(100, 100);
    // At scale 1/3, world x maps to 3x and world y to 301 minus 3y. MouseToPlane subtracts the
    // pixel row from 300 instead, so on a 300 tile pixel row 201 is plane y 100 when drawn but 99
    // when read as a mouse position.
    EXPECT_EQ(view.WorldToPixel(0, 0), (IntPixel{0, 301}));
    EXPECT_EQ(view.WorldToPixel(100, 100), (IntPixel{300, 1}));
    const TileViewport square(300, 300);
    EXPECT_EQ(square.MouseToPlane(30, 260), (PlanePoint{30, 40}));
    EXPECT_EQ(square.WorldToPixel(100, 100), (IntPixel{100, 201}));
    // Far outside stays a reachable pixel.
    const IntPixel far = square.WorldToPixel(1e300, -1e300);
    // Coordinates of 1e300 still come back as pixels beyond the 302-pixel canvas on both axes.
    EXPECT_GT(far.x, 302);
    EXPECT_GT(far.y, 302);
}

TEST(FigureEditor, DrawingARowClipsItToTheTile) {
    struct Case {
        FigureRow row;
        FigureRow after;
        bool drawn;
    };
    // A row reaching out of the 100 by 100 tile is cut at the border and rewritten with three
    // decimals, and the second case shows the cut row may return with its ends swapped. A row
    // wholly outside is emptied and reported as not drawn. In the fifth case, slope -1 from (60,
    // 70) meets y 100 at x 30.
    const Case cases[] = {
        {R("-10", "50", "50", "50"), R("0.000", "50.000", "50.000", "50.000"), true},
        {R("50", "50", "-10", "50"), R("0.000", "50.000", "50.000", "50.000"), true},
        {R("120", "10", "150", "90"), R("", "", "", ""), false},
        {R("50", "-5", "50", "60"), R("50.000", "0.000", "50.000", "60.000"), true},
        {R("20", "110", "60", "70"), R("30.000", "100.000", "60.000", "70.000"), true},
        {R("10", "20", "60", "x"), R("10", "20", "60", "x"), true},  // not a number: 0, inside
        {R("10", "20", "", "20"), R("10", "20", "", "20"), true},    // an empty cell: left alone
    };
    for (const Case& c : cases) {
        Session s(100, 100, {c.row});
        const bool drawn = s.editor.DrawGridRow(1, false, s.grid, s.canvas);
        EXPECT_EQ(drawn, c.drawn) << c.row[0] << "," << c.row[1];
        EXPECT_EQ(s.grid.Row(1), c.after) << c.row[0] << "," << c.row[1];
        // A line reaches the canvas only for a drawn row whose four cells are all filled, so the
        // empty-cell case counts as drawn yet draws nothing.
        EXPECT_EQ(s.canvas.lines.size(), c.drawn && IsCompleteRow(c.row) ? 1u : 0u);
    }
}

TEST(FigureEditor, RedrawRemovesRowsOutsideTheTileButKeepsTheOnlyRow) {
    Session s(100, 100,
              {R("10", "10", "20", "20"), R("120", "10", "150", "90"), R("30", "30", "40", "40")});
    // RedrawFigure drops each row lying wholly outside and draws the rest. When the only row is
    // outside, it is emptied rather than removed, so the grid still holds one row.
    s.editor.RedrawFigure(s.grid, s.canvas);
    EXPECT_EQ(s.grid.rows(), (std::vector<FigureRow>{R("10", "10", "20", "20"), R("30", "30", "40", "40")}));
    EXPECT_EQ(s.canvas.lines.size(), 2u);

    Session only(100, 100, {R("120", "10", "150", "90")});
    only.editor.RedrawFigure(only.grid, only.canvas);
    EXPECT_EQ(only.grid.rows(), std::vector<FigureRow>{FigureRow{}});
}

// GridEnter acts on the selected row: the outside row 2 is removed, while row 1, outside too, is
// only emptied.
TEST(FigureEditor, EnterOnARowOutsideEmptiesItAndRemovesItUnlessItIsRowOne) {
    Session s(100, 100, {R("120", "10", "150", "90"), R("120", "10", "150", "90")});
    s.grid.SelectRow(2, 1);
    s.editor.GridEnter(s.grid, s.canvas);
    EXPECT_EQ(s.grid.rows(), (std::vector<FigureRow>{R("120", "10", "150", "90")}));
    s.grid.SelectRow(1, 1);
    s.editor.GridEnter(s.grid, s.canvas);
    EXPECT_EQ(s.grid.rows(), std::vector<FigureRow>{FigureRow{}});
}

TEST(FigureEditor, SelectingARowDrawsItRedAndThePreviousOneBlackAgain) {
    Session s(300, 300, {R("10", "10", "20", "10"), R("30", "30", "40", "40")});
    s.editor.SelectCell(1, 1, s.grid, s.canvas);
    ASSERT_EQ(s.canvas.lines.size(), 1u);
    EXPECT_EQ(s.canvas.lines[0].colour, PenColour::Red);
    s.canvas.lines.clear();
    s.editor.SelectCell(2, 2, s.grid, s.canvas);
    ASSERT_EQ(s.canvas.lines.size(), 2u);
    // Row 1's y of 10 lands at pixel row 301 - 10 = 291. Selecting row 2 first redraws the
    // previously selected row 1 in black, then row 2 in red, and State records both rows.
    EXPECT_EQ(s.canvas.lines[0], (Line{{10, 291}, {20, 291}, PenColour::Black}));
    EXPECT_EQ(s.canvas.lines[1].colour, PenColour::Red);
    EXPECT_EQ(s.editor.State.PreviousRow, 1);
    EXPECT_EQ(s.editor.State.CurrentRow, 2);
    // Another cell of the same row: black, then red again.
    s.canvas.lines.clear();
    s.editor.SelectCell(3, 2, s.grid, s.canvas);
    ASSERT_EQ(s.canvas.lines.size(), 2u);
    EXPECT_EQ(s.canvas.lines[0].colour, PenColour::Black);
    EXPECT_EQ(s.canvas.lines[1].colour, PenColour::Red);
}

// Without NewFigure the editor has no tile, so SelectCell and RedrawFigure leave the x of 500 as
// written and draw nothing.
TEST(FigureEditor, BeforeAFigureRowsAreNeitherClippedNorDrawn) {
    FigureEditor editor;
    VectorFigureGrid grid({R("10", "20", "500", "20")});
    RecordingCanvas canvas;
    editor.SelectCell(1, 1, grid, canvas);
    editor.RedrawFigure(grid, canvas);
    EXPECT_EQ(grid.Row(1), R("10", "20", "500", "20"));
    EXPECT_TRUE(canvas.lines.empty());
}

TEST(FigureEditor, ReadoutShowsThePositionAndWhileDrawingTheDirection) {
    Session s(300, 300);
    s.Move(30, 260);
    EXPECT_EQ(s.canvas.readout, "X:30.000, Y:40.000");
    EXPECT_FALSE(s.canvas.bandVisible);

    // The click at pixel (100, 200) becomes plane (100, 100) and is drawn from pixel (100, 201).
    // The start goes into row 1, the empty row NewFigure left, with its end cells blank.
    s.ClickAt(100, 200);
    EXPECT_TRUE(s.editor.State.Drawing);
    EXPECT_EQ(s.editor.State.StartPoint, (PlanePoint{100, 100}));
    EXPECT_EQ(s.editor.State.StartPixel, (IntPixel{100, 201}));
    EXPECT_EQ(s.grid.Row(1), R("100.000", "100.000", "", ""));

    struct Step {
        int x, y;
        const char* readout;
        IntPixel bandEnd;
    };
    // L is the band's direction in degrees, from 0 up to 360, counterclockwise from the x axis.
    // From (100, 100) to plane (150, 40), the angle -50.194 shows as 309.806. The readout is the
    // band end read back through the mouse conversion, so the locked end at pixel row 201 reads as
    // Y 99. At scale 1, offsets of 2 and 3 pixels lock to an axis and 6 does not.
    const Step steps[] = {
        {150, 203, "X:150.000, Y:99.000 L:0.000", {150, 201}},     // 2 pixels off: horizontal
        {50, 150, "X:50.000, Y:150.000 L:135.000", {50, 150}},
        {150, 260, "X:150.000, Y:40.000 L:309.806", {150, 260}},
        {103, 40, "X:100.000, Y:260.000 L:90.000", {100, 40}},      // 3 pixels off: vertical
        {104, 280, "X:100.000, Y:20.000 L:270.000", {100, 280}},
        {94, 280, "X:94.000, Y:20.000 L:265.711", {94, 280}},       // 6 pixels off: no lock
    };
    for (const Step& step : steps) {
        s.Move(step.x, step.y);
        EXPECT_EQ(s.canvas.readout, step.readout) << step.x << "," << step.y;
        EXPECT_TRUE(s.canvas.bandVisible);
        EXPECT_EQ(s.canvas.bandFrom, (IntPixel{100, 201}));
        EXPECT_EQ(s.canvas.bandTo, step.bandEnd) << step.x << "," << step.y;
    }
    s.Move(150, 203);
    // The second click ends at the locked point (150, 100), draws the finished segment in black
    // and hides the band.
    s.editor.Click(s.grid, s.canvas);
    EXPECT_FALSE(s.editor.State.Drawing);
    EXPECT_FALSE(s.canvas.bandVisible);
    EXPECT_EQ(s.grid.Row(1), R("100.000", "100.000", "150.000", "100.000"));
    ASSERT_FALSE(s.canvas.lines.empty());
    EXPECT_EQ(s.canvas.lines.back(), (Line{{100, 201}, {150, 201}, PenColour::Black}));
}

TEST(FigureEditor, ShiftLocksToTheAxisOfTheLargerMove) {
    Session s(300, 300);
    s.ClickAt(100, 200);
    // This KeyDown holds shift, as the test name has it, and the band keeps only the larger of the
    // two moves: 50 down beats 40 right, and 60 right beats 50 down.
    s.editor.KeyDown(true, false, true, s.grid, s.canvas);
    s.Move(140, 250);  // 40 right, 50 down
    EXPECT_EQ(s.canvas.bandTo, (IntPixel{100, 250}));
    s.Move(160, 250);  // 60 right, 50 down
    EXPECT_EQ(s.canvas.bandTo, (IntPixel{160, 201}));
    // Releasing it restores the free end (160, 250), since neither offset there is small enough to
    // lock on its own.
    s.editor.KeyUp(false);
    s.Move(160, 250);
    EXPECT_EQ(s.canvas.bandTo, (IntPixel{160, 250}));
}

TEST(FigureEditor, WithoutSnapThereIsNoAxisLock) {
    Session s(300, 300);
    // With snap off the band follows the pointer exactly, so the offset that locks otherwise is
    // kept and the end is plane y 300 - 203 = 97.
    s.editor.SetSnap(false);
    s.ClickAt(100, 200);
    s.Move(150, 203);
    EXPECT_EQ(s.canvas.bandTo, (IntPixel{150, 203}));
    s.editor.Click(s.grid, s.canvas);
    EXPECT_EQ(s.grid.Row(1), R("100.000", "100.000", "150.000", "97.000"));
}

TEST(FigureEditor, ClicksSnapToTheFirstEndWithinTheSquare) {
    struct Case {
        int x, y;  // the click, in pixels of a 300 by 300 tile
        FigureRow start;
    };
    // An end at (200, 200): pixel (200, 100) clicks the point (200, 200).
    const Case cases[] = {
        {206, 106, R("200.000", "200.000", "", "")},  // 6 right, 6 below: snapped
        {207, 100, R("207.000", "200.000", "", "")},  // 7 right: not
        {200, 107, R("200.000", "193.000", "", "")},  // 7 below: not
        {194, 94, R("200.000", "200.000", "", "")},
    };
    for (const Case& c : cases) {
        Session s(300, 300, {R("10", "10", "200", "200")});
        s.ClickAt(c.x, c.y);
        EXPECT_EQ(s.grid.Row(2), c.start) << c.x << "," << c.y;
    }
    // The first end in row order wins, the start of a row before its end.
    Session s(300, 300, {R("100", "100", "103", "103"), R("102", "102", "250", "250")});
    // Plane (102, 102) is within reach of three ends. Row 1's start (100, 100) is taken, though
    // row 2's start lies exactly on the click.
    s.ClickAt(102, 198);  // the point (102, 102)
    EXPECT_EQ(s.grid.Row(3), R("100.000", "100.000", "", ""));
}

TEST(FigureEditor, ASnappedEndKeepsItsPointUnlessShiftIsHeld) {
    // From (100, 100), an end at (150, 102) lies 2 pixels off the start row.
    Session s(300, 300, {R("150", "102", "150", "250")});
    s.ClickAt(100, 200);
    s.ClickAt(150, 200);
    // A horizontal lock would give (150, 100), but snapping to the end wins and keeps its point
    // (150, 102).
    EXPECT_EQ(s.grid.Row(2), R("100.000", "100.000", "150.000", "102.000"));

    Session held(300, 300, {R("150", "102", "150", "250")});
    held.ClickAt(100, 200);
    held.editor.KeyDown(true, false, true, held.grid, held.canvas);
    held.ClickAt(150, 200);
    // With shift held, the axis lock wins over the end snap.
    EXPECT_EQ(held.grid.Row(2), R("100.000", "100.000", "150.000", "100.000"));
}

TEST(FigureEditor, EscapeEmptiesTheStartAndTheNextClickReusesTheRow) {
    Session s(300, 300, {R("10", "10", "20", "20")});
    s.ClickAt(100, 200);
    s.Move(120, 150);
    ASSERT_EQ(s.grid.RowCount(), 2);
    EXPECT_FALSE(s.editor.KeyDown(false, true, false, s.grid, s.canvas));  // another tab
    EXPECT_TRUE(s.editor.State.Drawing);
    // Cancelling empties row 2 but keeps it, so the next click at plane (50, 250) reuses it
    // instead of adding row 3.
    EXPECT_TRUE(s.editor.KeyDown(false, true, true, s.grid, s.canvas));
    EXPECT_FALSE(s.editor.State.Drawing);
    EXPECT_EQ(s.grid.Row(2), FigureRow{});
    EXPECT_TRUE(s.canvas.bandVisible);  // until the next move
    s.ClickAt(50, 50);
    EXPECT_EQ(s.grid.RowCount(), 2);
    EXPECT_EQ(s.grid.Row(2), R("50.000", "250.000", "", ""));
}

TEST(FigureEditor, SelectionModeCancelsTheSegmentAndClicksSelectByDistance) {
    Session s(300, 300, {R("100", "100", "200", "100"), R("0", "0", "300", "300")});
    s.ClickAt(50, 250);
    // SelectionModeOn ends the segment the click started and empties its row 3, which stays in the
    // grid.
    s.editor.SelectionModeOn(s.grid, s.canvas);
    EXPECT_FALSE(s.editor.State.Drawing);
    EXPECT_EQ(s.grid.Row(3), FigureRow{});

    struct Case {
        int x, y;
        int selected;  // 0: nothing
    };
    // Plane distances from row 1, at y 100: pixel row 204 is plane y 96, 4 away and selected,
    // while pixel row 194 is plane y 106, 6 away and not. A click that selects nothing leaves row
    // 3 selected and draws no line.
    const Case cases[] = {
        {150, 204, 1},  // 4 pixels below the middle of row 1 (drawn at y 200)
        {150, 194, 0},  // 6 pixels above it
        {120, 180, 2},  // exactly on the diagonal
    };
    for (const Case& c : cases) {
        s.grid.SelectRow(3, 1);
        s.canvas.lines.clear();
        s.ClickAt(c.x, c.y);
        EXPECT_EQ(s.grid.SelectedRow(), c.selected ? c.selected : 3) << c.x << "," << c.y;
        if (c.selected) {
            ASSERT_FALSE(s.canvas.lines.empty());
            EXPECT_EQ(s.canvas.lines.back().colour, PenColour::Red);
        } else {
            EXPECT_TRUE(s.canvas.lines.empty());
        }
    }
    EXPECT_EQ(s.grid.RowCount(), 3);  // clicks never start segments here
}

TEST(FigureEditor, TypedLengthsEndTheSegmentAlongTheBand) {
    struct Case {
        int x, y;  // where the mouse points after the first click at (100, 100)
        const char* typed;
        FigureRow row;
    };
    // The typed length runs from the start along the band, locked or not. A length of 10 at 135
    // degrees ends at (100 - 7.071, 100 + 7.071). "2,5" is read with a decimal comma as 2.5 at 45
    // degrees, adding 1.768 to each coordinate.
    const Case cases[] = {
        {180, 202, "50", R("100.000", "100.000", "150.000", "100.000")},  // locked right
        {50, 150, "10", R("100.000", "100.000", "92.929", "107.071")},    // up and left, 45 degrees
        {102, 260, "20", R("100.000", "100.000", "100.000", "80.000")},   // locked down
        {150, 150, "2,5", R("100.000", "100.000", "101.768", "101.768")},
    };
    for (const Case& c : cases) {
        Session s(300, 300);
        s.ClickAt(100, 200);
        s.Move(c.x, c.y);
        // The first typed character opens the entry box, and a second BeginTypedLength is refused
        // while it is open.
        ASSERT_TRUE(s.editor.BeginTypedLength(c.typed[0]));
        EXPECT_FALSE(s.editor.BeginTypedLength('7'));  // one box at a time
        EXPECT_EQ(s.editor.EndTypedLength(true, c.typed, s.grid, s.canvas),
                  FigureEditor::TypedLength::Finished);
        EXPECT_EQ(s.grid.Row(1), c.row) << c.typed;
        EXPECT_FALSE(s.editor.State.Drawing);
        EXPECT_FALSE(s.editor.State.TypedEntryActive);
    }
}

TEST(FigureEditor, ATypedLengthThatIsNoNumberOrCancelledKeepsTheSegment) {
    Session s(300, 300);
    EXPECT_FALSE(s.editor.BeginTypedLength('5'));  // nothing being drawn
    s.ClickAt(100, 200);
    // BeginTypedLength refuses when no segment is under way, and it refuses the character 'x'.
    EXPECT_FALSE(s.editor.BeginTypedLength('x'));
    ASSERT_TRUE(s.editor.BeginTypedLength('5'));
    // Text that does not parse closes the entry with NotANumber while the segment goes on. Passing
    // false first gives Cancelled, and neither writes an end.
    EXPECT_EQ(s.editor.EndTypedLength(true, "5a", s.grid, s.canvas),
              FigureEditor::TypedLength::NotANumber);
    EXPECT_TRUE(s.editor.State.Drawing);
    EXPECT_FALSE(s.editor.State.TypedEntryActive);
    ASSERT_TRUE(s.editor.BeginTypedLength('5'));
    EXPECT_EQ(s.editor.EndTypedLength(false, "5", s.grid, s.canvas),
              FigureEditor::TypedLength::Cancelled);
    EXPECT_TRUE(s.editor.State.Drawing);
    EXPECT_EQ(s.grid.Row(1), R("100.000", "100.000", "", ""));
}

TEST(FigureEditor, ASegmentLeavingTheTileIsClippedAtItsSecondClick) {
    Session s(300, 300);
    s.ClickAt(100, 200);
    s.Move(250, 250);
    ASSERT_TRUE(s.editor.BeginTypedLength('9'));
    // From (100, 100) toward plane (250, 50), the move is 150 right and 50 down. A length of 900
    // runs past the tile, so the end is cut where x reaches 300, at y 100 - 200/3.
    s.editor.EndTypedLength(true, "900", s.grid, s.canvas);
    // Down and right with slope -1/3: cut at the right border.
    EXPECT_EQ(s.grid.Row(1), R("100.000", "100.000", "300.000", "33.333"));
}

TEST(FigureEditor, AddAndDeleteFollowTheSelectedRow) {
    Session s(300, 300, {R("1", "1", "2", "2"), R("3", "3", "4", "4"), R("5", "5", "6", "6")});
    s.grid.SelectRow(1, 2);
    // With row 1 selected, the empty row goes in front of it and becomes the selected row 1. With
    // the last of four rows selected, it goes in as row 5.
    s.editor.AddRow(s.grid);
    EXPECT_EQ(s.grid.rows(), (std::vector<FigureRow>{FigureRow{}, R("1", "1", "2", "2"),
                                                     R("3", "3", "4", "4"), R("5", "5", "6", "6")}));
    EXPECT_EQ(s.grid.SelectedRow(), 1);
    s.grid.SelectRow(4, 1);
    s.editor.AddRow(s.grid);
    EXPECT_EQ(s.grid.RowCount(), 5);
    EXPECT_EQ(s.grid.Row(5), FigureRow{});
    s.grid.SelectRow(2, 1);
    // Deleting row 2 moves the rows below it up by one.
    EXPECT_TRUE(s.editor.DeleteSelectedRow(s.grid));
    EXPECT_EQ(s.grid.Row(2), R("3", "3", "4", "4"));
    EXPECT_EQ(s.grid.RowCount(), 4);
}

TEST(FigureEditor, AnyCellTextIsDrawnClippedOrDroppedWithoutTrouble) {
    const std::string digits(300, '9');
    const std::vector<std::string> texts = {"abc", "1e308", "-1e308", "nan", "inf", digits,
                                            "-" + digits, "1e-320", "50", "-50", "0"};
    // The 121 rows pair every two texts, covering non-numbers, infinities, huge and tiny values
    // and 300-digit numbers, in tiles 1, 100 and 2147483647 wide.
    for (std::int32_t side : {1, 100, 2147483647}) {
        std::vector<FigureRow> rows;
        for (const std::string& a : texts)
            for (const std::string& b : texts)
                rows.push_back(FigureRow{a, b, b, a});
        Session s(side, side, rows);
        s.editor.RedrawFigure(s.grid, s.canvas);
        for (const Line& line : s.canvas.lines) {
            // Whatever is drawn lies within the painter's reach.
            EXPECT_LT(std::abs(line.from.x) + std::abs(line.to.y), 1 << 26);
        }
        // A click, a typed length of 1e308 and a selection-mode click then run over the same grid,
        // and the only check is that at least one row remains.
        s.ClickAt(150, 150);
        ASSERT_TRUE(s.editor.BeginTypedLength('1'));
        s.editor.EndTypedLength(true, "1e308", s.grid, s.canvas);
        s.editor.SelectionModeOn(s.grid, s.canvas);
        s.ClickAt(10, 10);
        EXPECT_GE(s.grid.RowCount(), 1);
    }
}

}  // namespace
