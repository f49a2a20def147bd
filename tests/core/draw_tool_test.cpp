#include "core/figure/draw_tool.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using namespace quiltmark;

namespace {

FigureRow R(const char* x1, const char* y1, const char* x2, const char* y2) {
    return FigureRow{x1, y1, x2, y2};
}

// A tile of 600 by 150: 2 drawing units a pixel, and a point (x, y) is at
// pixel (x / 2, 75 - y / 2) for clicks, drawn one pixel row lower. Nothing
// here is square or 1:1, so a rule that mixes up x and y, or counts pixels
// as units, shows.
struct Session {
    FigureDocument document;
    std::vector<FigureCommand> pushed;
    DrawTool tool;

    explicit Session(std::vector<FigureRow> rows = {FigureRow{}})
        : tool(document, [this](FigureCommand command) {
              command.Redo(document);
              pushed.push_back(std::move(command));
          }) {
        FigureModel figure = StartFigure();
        figure.tileWidth = 600;
        figure.tileHeight = 150;
        figure.rows = std::move(rows);
        ReplaceFigureCommand(document, figure, "setup").Redo(document);
        tool.FollowTile();
    }
    void Move(int x, int y) { tool.TrackMouse({x, y}); }
    void ClickAt(int x, int y) {
        Move(x, y);
        tool.PlacePointOrSelect({x, y});
    }
    FigureRow Last() const { return document.Row(document.RowCount()); }
};

}  // namespace

TEST(DrawTool, ScaleAndSnapRadiusFollowTheTile) {
    Session s;
    EXPECT_DOUBLE_EQ(s.tool.Scale(), 2);
    EXPECT_DOUBLE_EQ(s.tool.SnapRadius(), 14);
    EXPECT_EQ(s.tool.Viewport().canvasWidth(), 302);
    EXPECT_EQ(s.tool.Viewport().canvasHeight(), 77);
}

TEST(DrawTool, ReadoutGivesTheDirectionInEveryQuadrant) {
    // Start at pixel (100, 30): the point (200, 90).
    struct Case {
        int x, y;
        const char* readout;
        const char* length;
    };
    const Case cases[] = {
        {130, 10, "X:260.000, Y:130.000 L:33.690", "Length 72.111\nAngle 33.690\u00B0"},    // up right
        {70, 10, "X:140.000, Y:130.000 L:146.310", "Length 72.111\nAngle 146.310\u00B0"},   // up left
        {70, 50, "X:140.000, Y:50.000 L:213.690", "Length 72.111\nAngle 213.690\u00B0"},    // down left
        {130, 50, "X:260.000, Y:50.000 L:326.310", "Length 72.111\nAngle 326.310\u00B0"},   // down right
        {100, 10, "X:200.000, Y:130.000 L:90.000", "Length 40.000\nAngle 90.000\u00B0"},    // straight up: locked vertical
        {130, 33, "X:260.000, Y:88.000 L:0.000", "Length 60.000\nAngle 0.000\u00B0"},       // 2 pixels off the start row: locked
    };
    for (const Case& c : cases) {
        Session s;
        s.Move(30, 60);
        EXPECT_EQ(s.tool.Readout(), "X:60.000, Y:30.000");  // before drawing: the position only
        s.ClickAt(100, 30);
        EXPECT_EQ(s.tool.state(), DrawTool::State::FirstPointPlaced);
        EXPECT_EQ(s.document.Row(1), FigureRow{});  // nothing written before the end
        s.Move(c.x, c.y);
        EXPECT_EQ(s.tool.Readout(), c.readout) << c.x << "," << c.y;
        EXPECT_EQ(s.tool.LengthReadout(), c.length) << c.x << "," << c.y;
        EXPECT_TRUE(s.tool.BandVisible());
        s.tool.Cancel();
        EXPECT_EQ(s.tool.LengthReadout(), "");
    }
}

TEST(DrawTool, TheAxisBandHoldsStrictlyInsideSixPixels) {
    // Start pixel (100, 31) after the mouse conversion; the point (200, 90).
    struct Case {
        int x, y;
        bool shift;
        FigureRow row;
    };
    const Case cases[] = {
        {150, 36, false, R("200.000", "90.000", "300.000", "90.000")},  // 5 pixels below: horizontal
        {150, 37, false, R("200.000", "90.000", "300.000", "76.000")},  // 6 pixels: no lock
        {150, 26, false, R("200.000", "90.000", "300.000", "90.000")},  // 5 above: locked
        {150, 25, false, R("200.000", "90.000", "300.000", "100.000")}, // 6 above: no lock
        {105, 60, false, R("200.000", "90.000", "200.000", "30.000")},  // 5 right: vertical
        {106, 60, false, R("200.000", "90.000", "212.000", "30.000")},  // 6 right: no lock
        {94, 60, false, R("200.000", "90.000", "188.000", "30.000")},   // 6 left: no lock
        // Shift: the larger move wins, a tie locks vertical.
        {111, 41, true, R("200.000", "90.000", "222.000", "90.000")},
        {110, 41, true, R("200.000", "90.000", "200.000", "68.000")},
        {90, 20, true, R("200.000", "90.000", "200.000", "110.000")},
    };
    for (const Case& c : cases) {
        Session s;
        s.ClickAt(100, 30);
        s.tool.ApplyKey(c.shift, false, true);
        s.ClickAt(c.x, c.y);
        EXPECT_EQ(s.Last(), c.row) << c.x << "," << c.y << (c.shift ? " shift" : "");
        EXPECT_EQ(s.tool.state(), DrawTool::State::Idle);
        EXPECT_EQ(s.pushed.size(), 1u);
    }
}

TEST(DrawTool, WithoutSnapThereIsNoLockAndNoSnap) {
    Session s({R("40.000", "20.000", "100.000", "20.000")});
    s.tool.SetSnap(false);
    s.ClickAt(56, 71);  // (112, 8): 12 units from (100, 20) in x and y
    s.ClickAt(150, 72);
    EXPECT_EQ(s.Last(), R("112.000", "8.000", "300.000", "6.000"));
}

TEST(DrawTool, ClicksSnapToEndsWithinSevenPixels) {
    // The snap square is 14 units here (7 pixels), strictly inside.
    struct Case {
        int x, y;
        FigureRow row;
    };
    const Case cases[] = {
        {56, 71, R("100.000", "20.000", "240.000", "70.000")},  // 12 units off in x and y: snapped
        {57, 71, R("114.000", "8.000", "240.000", "70.000")},   // 14 units off in x: not
        {43, 71, R("86.000", "8.000", "240.000", "70.000")},    // 14 units off to the left: not
        {14, 65, R("40.000", "20.000", "240.000", "70.000")},   // near the start (40, 20)
    };
    for (const Case& c : cases) {
        Session s({R("40.000", "20.000", "100.000", "20.000")});
        s.ClickAt(c.x, c.y);
        s.ClickAt(120, 40);
        EXPECT_EQ(s.Last(), c.row) << c.x << "," << c.y;
    }
}

TEST(DrawTool, ASnappedEndKeepsItsPointUnlessShiftIsHeld) {
    // The end (100, 20) snaps; the band was locked horizontal, 2 pixels off.
    Session s({R("40.000", "20.000", "100.000", "20.000")});
    s.ClickAt(150, 62);  // (300, 26), drawn on pixel row 63
    s.ClickAt(56, 64);   // (112, 22): snaps to (100, 20); the band is locked to row 63
    EXPECT_EQ(s.Last(), R("300.000", "26.000", "100.000", "20.000"));
    Session shift({R("40.000", "20.000", "100.000", "20.000")});
    shift.ClickAt(150, 62);
    shift.tool.ApplyKey(true, false, true);
    shift.ClickAt(56, 64);
    EXPECT_EQ(shift.Last(), R("300.000", "26.000", "100.000", "26.000"));
}

TEST(DrawTool, TypedLengthsRunAlongTheBandInEachQuadrant) {
    struct Case {
        int x, y;
        FigureRow row;
    };
    // From (200, 90), 10 units along directions of slope 2:3.
    const Case cases[] = {
        {130, 10, R("200.000", "90.000", "208.321", "95.547")},
        {70, 10, R("200.000", "90.000", "191.679", "95.547")},
        {70, 50, R("200.000", "90.000", "191.679", "84.453")},
        {130, 50, R("200.000", "90.000", "208.321", "84.453")},
    };
    for (const Case& c : cases) {
        Session s;
        s.ClickAt(100, 30);
        s.Move(c.x, c.y);
        ASSERT_TRUE(s.tool.BeginTypedLength('1'));
        EXPECT_EQ(s.tool.state(), DrawTool::State::TypingLength);
        EXPECT_EQ(s.tool.EndTypedLength(true, "10"), DrawTool::TypedLength::Finished);
        EXPECT_EQ(s.Last(), c.row) << c.x << "," << c.y;
    }
}

TEST(DrawTool, RefusedLengthsLeaveTheSegmentStarted) {
    Session s;
    EXPECT_FALSE(s.tool.BeginTypedLength('5'));  // nothing started
    s.ClickAt(100, 30);
    EXPECT_FALSE(s.tool.BeginTypedLength('x'));
    for (auto [accepted, text, outcome] :
         {std::tuple{true, "5x", DrawTool::TypedLength::NotANumber},
          {false, "5", DrawTool::TypedLength::Cancelled},
          {true, "0", DrawTool::TypedLength::Cancelled}}) {
        ASSERT_TRUE(s.tool.BeginTypedLength('5'));
        EXPECT_EQ(s.tool.EndTypedLength(accepted, text), outcome) << text;
        EXPECT_EQ(s.tool.state(), DrawTool::State::FirstPointPlaced) << text;
    }
    EXPECT_TRUE(s.pushed.empty());
}

TEST(DrawTool, EscapeAndZeroLengthLeaveNoRow) {
    Session s;
    s.ClickAt(100, 30);
    EXPECT_FALSE(s.tool.ApplyKey(false, true, false));  // another tab is shown
    EXPECT_TRUE(s.tool.ApplyKey(false, true, true));
    EXPECT_EQ(s.tool.state(), DrawTool::State::Idle);
    EXPECT_FALSE(s.tool.BandVisible());
    s.ClickAt(100, 30);
    s.ClickAt(100, 30);  // the same point
    EXPECT_EQ(s.tool.state(), DrawTool::State::Idle);
    EXPECT_TRUE(s.pushed.empty());
    EXPECT_EQ(s.document.RowCount(), 1);
    EXPECT_EQ(s.document.Row(1), FigureRow{});
}

TEST(DrawTool, SelectionCountsItsMarginInPixels) {
    // A horizontal segment at y = 100 (pixel row 25); 5 pixels are 10 units.
    Session s({R("40.000", "20.000", "100.000", "20.000"), R("40.000", "100.000", "400.000", "100.000")});
    s.tool.SetSelectionMode(true);
    EXPECT_EQ(s.tool.PlacePointOrSelect({100, 21}), 2);  // 4 pixels (8 units) above
    EXPECT_EQ(s.tool.PlacePointOrSelect({100, 19}), 0);  // 6 pixels (12 units) above
    EXPECT_EQ(s.tool.PlacePointOrSelect({100, 29}), 2);  // 4 pixels below
    EXPECT_EQ(s.tool.PlacePointOrSelect({35, 65}), 1);   // (70, 20): on the first
    EXPECT_TRUE(s.pushed.empty());          // clicks never draw here
}

TEST(DrawTool, SelectionModeCancelsASegmentAndANewTileClearsTheReadout) {
    Session s;
    s.ClickAt(100, 30);
    s.Move(120, 30);
    s.tool.SetSelectionMode(true);
    EXPECT_FALSE(s.tool.Drawing());
    EXPECT_FALSE(s.tool.BandVisible());
    EXPECT_FALSE(s.tool.Readout().empty());
    NewFigureCommand(s.document, 10, 20)->Redo(s.document);
    s.tool.FollowTile();
    EXPECT_TRUE(s.tool.Readout().empty());
}

TEST(DrawTool, SnappedPointsAreTheSameAtEveryZoom) {
    struct View {
        double zoom;
        int panX, panY;
    };
    for (const View& v : {View{1, 0, 0}, View{2.5, 0, 0}, View{0.4, 0, 0}, View{3, -200, 40}, View{1.7, 35, -12}}) {
        Session s({R("40.000", "20.000", "100.000", "20.000"), R("250.000", "70.000", "300.000", "70.000")});
        s.tool.View().ZoomAbout({60, 30}, v.zoom);
        s.tool.View().Pan(v.panX, v.panY);
        s.tool.FollowView();
        // 3 pixels right of and 2 above each end: within the 7 pixel snap square.
        const IntPixel a = s.tool.Viewport().WorldToPixel(100, 20);
        const IntPixel b = s.tool.Viewport().WorldToPixel(300, 70);
        s.ClickAt(a.x + 3, a.y - 2);
        s.Move(b.x + 3, b.y - 2);
        ASSERT_TRUE(s.tool.SnapTarget()) << v.zoom;
        EXPECT_EQ(*s.tool.SnapTarget(), (PlanePoint{300, 70}));
        s.ClickAt(b.x + 3, b.y - 2);
        EXPECT_EQ(s.Last(), R("100.000", "20.000", "300.000", "70.000")) << v.zoom << " " << v.panX;
    }
}

TEST(DrawTool, ZoomingBetweenTheClicksKeepsTheBandOnTheFirstPoint) {
    struct View {
        double zoom;
        int panX, panY;
    };
    for (const View& v : {View{2.5, 0, 0}, View{0.4, 30, -20}, View{1, -120, 25}, View{3, 60, 40}}) {
        Session s;
        s.ClickAt(100, 30);  // the point (200, 90)
        ASSERT_EQ(s.tool.StartPoint(), (PlanePoint{200, 90}));
        s.tool.View().ZoomAbout({250, 10}, v.zoom);
        s.tool.View().Pan(v.panX, v.panY);
        s.tool.FollowView();
        const IntPixel from = s.tool.Viewport().WorldToPixel(200, 90);
        EXPECT_EQ(s.tool.BandFrom(), from) << v.zoom << " " << v.panX;
        // 3 pixels below the first point where it is now: the band locks
        // horizontal; where it was before the zoom, it would not.
        s.Move(from.x + 60, from.y + 3);
        EXPECT_EQ(s.tool.BandFrom(), from);
        EXPECT_EQ(s.tool.BandTo(), (IntPixel{from.x + 60, from.y})) << v.zoom << " " << v.panX;
        s.ClickAt(from.x + 60, from.y + 3);
        const FigureRow row = s.Last();
        EXPECT_EQ(row[0], "200.000");
        EXPECT_EQ(row[1], "90.000");
        EXPECT_EQ(row[3], "90.000") << v.zoom << " " << v.panX;
        EXPECT_NE(row[2], "200.000");
    }
}
