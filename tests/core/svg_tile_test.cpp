#include "core/render/svg_tile.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/bricks/brick_generator.h"
#include "core/dxf/drawing_import.h"
#include "core/figure/figure_writer.h"
#include "core/figure/segment_search.h"
#include "core/pat_library.h"
#include "core/svg/svg_reader.h"

namespace quiltmark {
namespace {

PatPattern PatternOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    PatLibrary library = ReadPatLibrary(text);
    EXPECT_EQ(library.patterns.size(), 1u) << text;
    EXPECT_EQ(library.error, "") << text;
    return library.patterns.empty() ? PatPattern{} : library.patterns.front();
}

PatPattern BrickPattern(int bond, const std::string& angle) {
    const BrickResult brick = GenerateBrickPattern(bond, "bond", StoneTexts{}, angle);
    EXPECT_FALSE(brick.error) << *brick.error;
    return PatternOf(brick.lines);
}

// A figure of segments in a tile of 8 by 6, written at the exact level:
// along the axes and at 45 degrees, whose families the ten decimals of a
// figure file hold to well within a billionth of the tile.
PatPattern FigurePattern(FigureModel& figure) {
    figure = StartFigure();
    figure.units = "MM";
    figure.tileWidth = 8;
    figure.tileHeight = 6;
    figure.rows = {{"0", "0", "8", "0"}, {"2", "0", "2", "6"}, {"2", "2", "5", "5"},
                   {"5", "1", "8", "1"}, {"6", "4", "4", "6"}};
    const FigureHatch hatch = WriteFigureHatch(figure, kExactAccuracy);
    EXPECT_TRUE(hatch.errors.empty());
    return PatternOf(hatch.lines);
}

// --- Segment sets ------------------------------------------------------------

// The segments on one line, merged where they meet or overlap: what a set
// of segments draws, whoever cut it into pieces.
struct Line {
    double dx, dy;  // unit direction, pointing right (or up)
    double across;  // distance of the line from the origin
    std::vector<std::pair<double, double>> spans;
    std::vector<std::pair<double, double>> merged;
};

struct Drawn {
    std::vector<Line> lines;
    std::vector<std::pair<double, double>> dots;
    std::size_t doubled = 0;  // overlaps found while merging
};

Drawn Gather(const std::vector<Segment>& segments, double tolerance) {
    Drawn drawn;
    for (const Segment& s : segments) {
        const double length = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
        if (length == 0) {
            drawn.dots.emplace_back(s.x1, s.y1);
            continue;
        }
        if (length <= tolerance)
            continue;  // a crumb of rounding where a dash ends in a corner
        double dx = (s.x2 - s.x1) / length, dy = (s.y2 - s.y1) / length;
        if (dx < 0 || (dx == 0 && dy < 0))
            dx = -dx, dy = -dy;
        const double across = -dy * s.x1 + dx * s.y1;
        double a = dx * s.x1 + dy * s.y1, b = dx * s.x2 + dy * s.y2;
        if (a > b)
            std::swap(a, b);
        Line* found = nullptr;
        for (Line& line : drawn.lines)
            if (std::fabs(line.dx * dy - line.dy * dx) < 1e-9 && std::fabs(line.across - across) < tolerance)
                found = &line;
        if (!found) {
            drawn.lines.push_back({dx, dy, across, {}, {}});
            found = &drawn.lines.back();
        }
        found->spans.emplace_back(a, b);
    }
    for (Line& line : drawn.lines) {
        std::sort(line.spans.begin(), line.spans.end());
        for (const auto& span : line.spans) {
            if (!line.merged.empty() && span.first <= line.merged.back().second + tolerance) {
                if (span.first < line.merged.back().second - tolerance)
                    ++drawn.doubled;
                line.merged.back().second = std::max(line.merged.back().second, span.second);
            } else {
                line.merged.push_back(span);
            }
        }
    }
    std::sort(drawn.dots.begin(), drawn.dots.end());
    return drawn;
}

// Empty when both draw the same within `tolerance`, else what differs.
std::string Compare(const Drawn& a, const Drawn& b, double tolerance) {
    if (a.lines.size() != b.lines.size())
        return "lines: " + std::to_string(a.lines.size()) + " against " + std::to_string(b.lines.size());
    for (const Line& line : a.lines) {
        const Line* other = nullptr;
        for (const Line& candidate : b.lines)
            if (std::fabs(line.dx * candidate.dy - line.dy * candidate.dx) < 1e-9 &&
                std::fabs(line.across - candidate.across) < tolerance)
                other = &candidate;
        if (!other)
            return "a line at " + std::to_string(line.across) + " is missing";
        if (line.merged.size() != other->merged.size())
            return "the line at " + std::to_string(line.across) + " has " + std::to_string(line.merged.size()) +
                   " pieces against " + std::to_string(other->merged.size());
        for (std::size_t i = 0; i < line.merged.size(); ++i)
            if (std::fabs(line.merged[i].first - other->merged[i].first) > tolerance ||
                std::fabs(line.merged[i].second - other->merged[i].second) > tolerance)
                return "a piece of the line at " + std::to_string(line.across) + " differs";
    }
    if (a.dots.size() != b.dots.size())
        return "dots: " + std::to_string(a.dots.size()) + " against " + std::to_string(b.dots.size());
    for (std::size_t i = 0; i < a.dots.size(); ++i)
        if (std::fabs(a.dots[i].first - b.dots[i].first) > tolerance ||
            std::fabs(a.dots[i].second - b.dots[i].second) > tolerance)
            return "a dot differs";
    return {};
}

// The tile laid 3 by 3 from (ox, oy), against the pattern drawn there.
// `share` of the tile is the tolerance: a billionth for patterns whose
// numbers are exact, more for the ten decimals of a figure's slanting
// families.
void ExpectTilesDrawThePattern(const std::vector<LineFamily>& families, const Rect& tile,
                               const std::vector<Segment>& segments, double repeatsAway, double share = 1e-9) {
    const double width = tile.x1 - tile.x0, height = tile.y1 - tile.y0;
    const double ox = repeatsAway * width, oy = repeatsAway * height;
    std::vector<Segment> laid;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (Segment s : segments) {
                s.x1 += ox + i * width;
                s.x2 += ox + i * width;
                s.y1 += oy + j * height;
                s.y2 += oy + j * height;
                laid.push_back(s);
            }
    const RenderResult rendered = RenderFamilies(families, Rect{ox, oy, ox + 3 * width, oy + 3 * height});
    ASSERT_EQ(rendered.error, "");
    const double tolerance = share * std::max(width, height) * std::max(1.0, repeatsAway / 100);
    Drawn tiled = Gather(laid, tolerance);
    // A dot a rounding from the window's left or lower border is in the
    // window or not by that rounding alone: such dots are not compared.
    const auto onNearBorder = [&](const std::pair<double, double>& dot) {
        return dot.first < ox + tolerance || dot.second < oy + tolerance;
    };
    std::erase_if(tiled.dots, onNearBorder);
    EXPECT_EQ(tiled.doubled, 0u) << "a segment drawn twice at a seam";
    // What lies on the window's right or top border belongs to the next
    // tiles.
    std::vector<Segment> inside = rendered.segments;
    const double right = ox + 3 * width, top = oy + 3 * height;
    std::erase_if(inside, [&](const Segment& s) {
        const bool dot = s.x1 == s.x2 && s.y1 == s.y2;
        if (dot)
            return s.x1 > right - tolerance || s.y1 > top - tolerance;
        return (s.x1 > right - tolerance && s.x2 > right - tolerance) ||
               (s.y1 > top - tolerance && s.y2 > top - tolerance);
    });
    Drawn drawn = Gather(inside, tolerance);
    std::erase_if(drawn.dots, onNearBorder);
    EXPECT_EQ(Compare(tiled, drawn, tolerance), "") << repeatsAway << " repeats away";
}

struct TileCase {
    const char* name;
    PatPattern (*pattern)();
    double width, height;  // the repeat expected
};

// ctest names each case after what it holds.
void PrintTo(const TileCase& c, std::ostream* os) { *os << c.name; }

class PatternTiles : public ::testing::TestWithParam<TileCase> {};

TEST_P(PatternTiles, TilesDrawThePatternNearAndFar) {
    const TileCase& c = GetParam();
    const PatPattern pattern = c.pattern();
    const RepeatRectangle repeat = FindRepeatRectangle(pattern.families);
    ASSERT_EQ(repeat.error, "");
    EXPECT_NEAR(repeat.width, c.width, 1e-9 * c.width);
    EXPECT_NEAR(repeat.height, c.height, 1e-9 * c.height);
    const Rect tile{0, 0, repeat.width, repeat.height};
    const RenderResult segments = RepeatSegments(pattern.families, tile);
    ASSERT_EQ(segments.error, "");
    ASSERT_FALSE(segments.segments.empty());
    for (const Segment& s : segments.segments)
        for (const auto& [x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
            EXPECT_TRUE(x >= 0 && x <= repeat.width) << x;
            EXPECT_TRUE(y >= 0 && y <= repeat.height) << y;
        }
    ExpectTilesDrawThePattern(pattern.families, tile, segments.segments, 0);
    ExpectTilesDrawThePattern(pattern.families, tile, segments.segments, 1000);
}

PatPattern Halfstone() { return BrickPattern(0, "0"); }
PatPattern FlemishUpright() { return BrickPattern(BondIndexFromName("Flemish pattern"), "90"); }
PatPattern DiagonalsAndDots() {
    return PatternOf({";%UNITS=MM", "*dots", "45, 0,0, 0,1.4142135623730951", "0, 0.5,0.25, 0,3, 0,-2", ";"});
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, PatternTiles,
    ::testing::Values(
        // Stones of 220 by 62.5 with joints, every other row half a stone on.
        TileCase{"halfstone", Halfstone, 220, 125},
        TileCase{"flemish_turned_90", FlemishUpright, 125, 330},
        // Lines at 45 degrees sqrt 2 apart repeat every 2 on both axes; dots
        // every 2 on rows 3 apart: the least common multiples.
        TileCase{"diagonals_and_dots", DiagonalsAndDots, 2, 6}),
    [](const ::testing::TestParamInfo<TileCase>& row) { return std::string(row.param.name); });

TEST(PatternTiles, AFigureRepeatsOverItsTile) {
    FigureModel figure;
    const PatPattern pattern = FigurePattern(figure);
    const Rect tile{0, 0, 8, 6};
    EXPECT_EQ(CheckPatternRepeat(pattern.families, 8, 6), "");
    const RenderResult segments = RepeatSegments(pattern.families, tile);
    ASSERT_EQ(segments.error, "");
    ExpectTilesDrawThePattern(pattern.families, tile, segments.segments, 0, 1e-7);
    ExpectTilesDrawThePattern(pattern.families, tile, segments.segments, 1000, 1e-7);
    // Not over a tile of another size.
    EXPECT_NE(CheckPatternRepeat(pattern.families, 7, 6).find("does not repeat over the tile"), std::string::npos);
}

TEST(PatternTiles, RefusedNamingTheFamily) {
    struct Case {
        PatPattern pattern;
        const char* part;
    };
    const Case cases[] = {
        // Turned 30 degrees, the bond's families meet no rectangle.
        {BrickPattern(0, "30"), "Line family 1 (angle 30.000) does not repeat on an axis-parallel rectangle"},
        {PatternOf({"*one", "0, 0,0, 0,10", "33, 0,0, 0,0", ";"}), "Line family 2 (angle 33.000)"},
        {PatternOf({"*one", "0, 0,0, 0,10", "33, 0,0, 0,0", ";"}), "a single line (offset 0)"},
        // Lines 1 and sqrt 2 apart have no common multiple.
        {PatternOf({"*two", "0, 0,0, 0,1", "0, 0,0, 0,1.4142135623730951", ";"}),
         "Line family 2 (angle 0.000) does not repeat on an axis-parallel rectangle with the families before it"},
    };
    for (const Case& c : cases) {
        const RepeatRectangle repeat = FindRepeatRectangle(c.pattern.families);
        EXPECT_NE(repeat.error.find(c.part), std::string::npos) << repeat.error;
    }
    EXPECT_NE(PatternSvgTile(BrickPattern(0, "30")).error.find("no SVG tile: Line family 1"), std::string::npos);
}

TEST(SvgTileDocument, HoldsOneRepeatAsAPatternAndARectFilledWithIt) {
    const std::vector<Segment> segments = {{0, 0, 2, 0}, {0.5, 0.25, 0.5, 0.25}, {1, 0, 2, 1.5}};
    EXPECT_EQ(SvgTileDocument(segments, Rect{0, 0, 2, 6}, "MM"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"2mm\" height=\"6mm\" "
              "viewBox=\"0 0 2 6\">\n"
              "<defs>\n"
              "<pattern id=\"hatch\" patternUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"2\" height=\"6\">\n"
              "<g stroke=\"#000000\" stroke-width=\"0.012\" stroke-linecap=\"round\" fill=\"none\">\n"
              "<line x1=\"0\" y1=\"6\" x2=\"2\" y2=\"6\"/>\n"
              "<line x1=\"0.5\" y1=\"5.75\" x2=\"0.5\" y2=\"5.75\"/>\n"
              "<line x1=\"1\" y1=\"6\" x2=\"2\" y2=\"4.5\"/>\n"
              "</g>\n"
              "</pattern>\n"
              "</defs>\n"
              "<rect id=\"tile\" x=\"0\" y=\"0\" width=\"2\" height=\"6\" fill=\"url(#hatch)\"/>\n"
              "</svg>\n");
    EXPECT_NE(SvgTileDocument({}, Rect{0, 0, 1, 1}, "INCH").find("width=\"1in\" height=\"1in\""),
              std::string::npos);
}

// A figure's pattern written as an SVG tile and read back as a figure: its
// exact-level pattern draws the same segments.
TEST(SvgTileDocument, AFigureComesBackFromItsTile) {
    FigureModel figure;
    const PatPattern pattern = FigurePattern(figure);
    const SvgTile tile = PatternSvgTile(pattern);
    ASSERT_EQ(tile.error, "");
    DrawingImportOptions options;
    options.currentUnits = "INCH";
    const DrawingImport back = ImportSvg(tile.document, "tile.svg", options);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.figure.units, "MM");
    EXPECT_EQ(back.figure.tileWidth, 8);
    EXPECT_EQ(back.figure.tileHeight, 6);
    FigureModel read = back.figure;
    const PatPattern again = PatternOf(WriteFigureHatch(read, kExactAccuracy).lines);
    const Rect window{-8, -6, 16, 12};
    const RenderResult before = RenderFamilies(pattern.families, window);
    const RenderResult after = RenderFamilies(again.families, window);
    ASSERT_EQ(before.error, "");
    ASSERT_EQ(after.error, "");
    EXPECT_EQ(Compare(Gather(after.segments, 1e-9), Gather(before.segments, 1e-9), 1e-9), "");
}

}  // namespace
}  // namespace quiltmark
