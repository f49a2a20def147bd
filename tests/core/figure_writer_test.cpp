#include "core/figure/figure_writer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixture_files.h"

#include "core/family_form.h"
#include "core/figure/exact_search.h"
#include "core/figure/segment_search.h"
#include "core/file_io.h"
#include "core/pat_layout.h"
#include "core/pat_library.h"
#include "core/pattern_check.h"

namespace quiltmark {
namespace {

std::string Fixture(const std::string& name) {
    return testing::FixtureBytes("figure/" + name);
}

FigureModel Figure(std::int32_t width, std::int32_t height, std::vector<FigureRow> rows) {
    FigureModel figure;
    figure.tileWidth = width;
    figure.tileHeight = height;
    figure.units = "MM";
    figure.name = "bricks";
    figure.type = "MODEL";
    figure.rows = std::move(rows);
    return figure;
}

TEST(FigureWriter, WritesTheBricksExampleByteForByte) {
    FigureModel figure =
        Figure(100, 100, {{"10", "20", "60", "20"}, {"0", "0", "100", "100"}});
    FigureHatch hatch = WriteFigureHatch(figure, 0);
    ASSERT_FALSE(hatch.refusal.has_value());
    EXPECT_TRUE(hatch.errors.empty());
    EXPECT_EQ(PatFileBytes(hatch.lines), Fixture("bricks.pat"));
}

TEST(FigureWriter, ANewFigureHasNoSegmentToWrite) {
    // Its one empty row reads as a segment without length: no row of dots.
    FigureModel figure = Figure(300, 200, {FigureRow{}});
    figure.units = "INCH";
    figure.name = "";
    figure.type = "DRAFTING";
    for (int accuracy : {-1, 0, 1, 2}) {
        FigureHatch hatch = WriteFigureHatch(figure, accuracy);
        ASSERT_EQ(hatch.lines.size(), 7u);
        EXPECT_EQ(hatch.lines[2].substr(0, 25), "*, Figure tile 300 x 200 ");
        EXPECT_EQ(hatch.lines[5], ";Line 1: the segment has no length");
        EXPECT_EQ(hatch.errors, std::vector<std::string>{"Line 1: the segment has no length"});
    }
}

TEST(FigureWriter, RowsWithoutLengthAreNamedAtEveryLevel) {
    FigureModel figure = Figure(300, 200,
                                {{"10", "20", "60", "20"},
                                 {"150", "75.5", "150.000", "75,5"},  // one point, written two ways
                                 {"0", "0", "100", "100"},
                                 {"-3", "4", "-3.0", "4e0"}});        // outside the tile, and one point
    for (int accuracy : {-1, 0, 1, 2, kExactAccuracy}) {
        FigureHatch hatch = WriteFigureHatch(figure, accuracy);
        ASSERT_EQ(hatch.lines.size(), 10u) << accuracy;
        EXPECT_EQ(hatch.lines[6], ";Line 2: the segment has no length") << accuracy;
        EXPECT_EQ(hatch.lines[8], ";Line 4: the segment has no length") << accuracy;
        EXPECT_NE(hatch.lines[7].substr(0, 1), ";") << accuracy;
        EXPECT_EQ(hatch.errors, (std::vector<std::string>{"Line 2: the segment has no length",
                                                          "Line 4: the segment has no length"}))
            << accuracy;
    }
    EXPECT_EQ(NoLengthLine(17), "Line 17: the segment has no length");
}

TEST(FigureWriter, ARowWithoutFamilyKeepsItsPlaceAndIsListed) {
    FigureModel figure = Figure(100, 100,
                                {{"10", "20", "60", "20"},
                                 {"30", "20", "30.01", "10"},  // falls too steeply for any lattice point
                                 {"30", "10", "30", "70"}});
    FigureHatch hatch = WriteFigureHatch(figure, 0);
    ASSERT_EQ(hatch.lines.size(), 9u);
    EXPECT_EQ(hatch.lines[5].substr(0, 15), "0.0000000000, 1");
    EXPECT_EQ(hatch.lines[6], ";No solutions found for line: 2");
    EXPECT_EQ(hatch.lines[7].substr(0, 15), "90.0000000000, ");
    EXPECT_EQ(hatch.lines[8], ";");
    EXPECT_EQ(hatch.errors, std::vector<std::string>{"No solutions found for line: 2"});
}

TEST(FigureWriter, ListsEveryFailedRowByItsNumber) {
    const FigureRow steep{"30", "20", "30.01", "10"};
    FigureModel figure = Figure(100, 100, {steep, {"0", "0", "50", "20"}, steep, steep});
    FigureHatch hatch = WriteFigureHatch(figure, 2);
    EXPECT_EQ(hatch.errors, (std::vector<std::string>{"No solutions found for line: 1",
                                                      "No solutions found for line: 3",
                                                      "No solutions found for line: 4"}));
    EXPECT_EQ(hatch.lines[5], ";No solutions found for line: 1");
    EXPECT_EQ(hatch.lines[6].substr(0, 15), "21.8014094864, ");
    EXPECT_EQ(hatch.lines[7], ";No solutions found for line: 3");
    EXPECT_EQ(hatch.lines[8], ";No solutions found for line: 4");
}

TEST(FigureWriter, AShiftFromTheWrongLineIsSearchedAgain) {
    // Its lines lie closer together than the shift search's tolerance, which
    // first picks a lattice point on the wrong line; the family written is
    // the one from the neighbouring line, and it repeats.
    FigureModel figure = Figure(5, 3, {{"1", "1", "2", "1"}, {"4.575", "1.411", "0.509", "1.467"}});
    FigureHatch hatch = WriteFigureHatch(figure, 1);
    ASSERT_EQ(hatch.lines.size(), 8u);
    EXPECT_EQ(hatch.lines[6], ReaderFriendlyFamily(*ConvertSegment(figure.rows[1], 5, 3, 1)));
    EXPECT_TRUE(hatch.errors.empty());
    const auto family = SolveSegment(4.575, 1.411, 0.509, 1.467, 5, 3, 1);
    ASSERT_TRUE(family.has_value());
    EXPECT_TRUE(RepeatsInEveryTile(*family, 5, 3));
}

TEST(FigureWriter, TheExactLevelListsDeviationsApartFromRowsWithoutFamily) {
    FigureModel figure = Figure(100, 100,
                                {{"0", "0", "1", "15"},         // exact
                                 {"30", "20", "30.01", "10"},   // 0.010 off: below a thousandth of 100
                                 {"0", "0", "99.8", "100"},     // 0.141 off the drawn end
                                 {"5", "5", "5", "5"},          // zero length
                                 {"0", "0", "50", ""}});        // a cancelled segment
    FigureHatch hatch = WriteFigureHatch(figure, kExactAccuracy);
    ASSERT_FALSE(hatch.refusal.has_value());
    ASSERT_EQ(hatch.lines.size(), 11u);
    EXPECT_EQ(hatch.lines[2], "*bricks, Figure tile 100 x 100 with 5 segments at accuracy exact");
    EXPECT_EQ(hatch.lines[5],
              ReaderFriendlyFamily(*ConvertSegment(figure.rows[0], 100, 100, kExactAccuracy)));
    EXPECT_EQ(hatch.lines[6].substr(0, 16), "270.0000000000, ");
    EXPECT_EQ(hatch.lines[7].substr(0, 15), "45.0000000000, ");
    EXPECT_EQ(hatch.lines[8], ";Line 4: the segment has no length");
    EXPECT_EQ(hatch.lines[9], ";Empty cell in line: 5");
    EXPECT_EQ(hatch.lines[10], ";");
    EXPECT_EQ(hatch.errors, std::vector<std::string>{"Line 4: the segment has no length"});
    EXPECT_EQ(hatch.deviations,
              std::vector<std::string>{"Line 3: the pattern ends 0.141 from the drawn end"});
}

TEST(FigureWriter, OnlyTheExactLevelReportsDeviations) {
    FigureModel figure = Figure(100, 100, {{"0", "0", "99.8", "100"}, {"0", "0", "50", ""}});
    for (int accuracy : {-1, 0, 1, 2}) {
        FigureHatch hatch = WriteFigureHatch(figure, accuracy);
        EXPECT_TRUE(hatch.deviations.empty()) << accuracy;
        // The empty cell counts as 0 there: a horizontal segment.
        EXPECT_EQ(hatch.lines[6].substr(0, 15), "0.0000000000, 0") << accuracy;
    }
    EXPECT_EQ(DeviationLine(12, 0.0125), "Line 12: the pattern ends 0.013 from the drawn end");
}

TEST(FigureWriter, TheHeaderIsWrittenAsTyped) {
    FigureModel figure = Figure(100, 100, {{"10", "20", "60", "20"}});
    figure.units = "mm";
    figure.name = " a, b ";
    figure.type = "Model";
    FigureHatch hatch = WriteFigureHatch(figure, 0);
    ASSERT_GE(hatch.lines.size(), 5u);
    EXPECT_EQ(hatch.lines[0], ";%UNITS=mm");
    EXPECT_EQ(hatch.lines[2], "* a, b ");
    EXPECT_EQ(hatch.lines[3], ";%TYPE=Model");
}

TEST(FigureWriter, ATileWithoutWidthOrHeightIsRefusedBeforeAnyConversion) {
    struct Tile {
        std::int32_t width, height;
    };
    for (Tile tile : {Tile{0, 0}, Tile{0, 100}, Tile{100, 0}, Tile{-5, 100}, Tile{100, -1}}) {
        FigureModel figure = Figure(tile.width, tile.height, {{"10", "20", "60", "20"}});
        FigureHatch hatch = WriteFigureHatch(figure, 0);
        ASSERT_TRUE(hatch.refusal.has_value()) << tile.width << " by " << tile.height;
        EXPECT_EQ(*hatch.refusal, FigureTileRefusal(tile.width, tile.height));
        EXPECT_NE(hatch.refusal->find(std::to_string(tile.width) + " by " + std::to_string(tile.height)),
                  std::string::npos);
        EXPECT_TRUE(hatch.lines.empty());
        EXPECT_TRUE(hatch.errors.empty());
    }
    EXPECT_STREQ(kFigureRefusedCaption, "Error");
}

}  // namespace
}  // namespace quiltmark

namespace quiltmark {

TEST(FigureWriter, TheNameLineNamesTheAccuracyLevelInEnglish) {
    // The selector shows "middel" for level 1 (and Dutch or English levels
    // in a translated window); the file always says the English level.
    const FigureModel figure = Figure(30, 20, {{"0", "0", "30", "0"}});
    const std::pair<int, const char*> levels[] = {
        {-1, "accurate"}, {0, "accurate"}, {1, "medium"}, {2, "low"}, {kExactAccuracy, "exact"}};
    for (const auto& [accuracy, name] : levels)
        EXPECT_EQ(WriteFigureHatch(figure, accuracy).lines[2],
                  std::string("*bricks, Figure tile 30 x 20 with 1 segment at accuracy ") + name)
            << "level " << accuracy;
}

namespace {

bool Holds(const std::vector<std::string>& notes, const std::string& note) {
    return std::find(notes.begin(), notes.end(), note) != notes.end();
}

// A steep segment's exact family has a delta-x tens of thousands of times
// its delta-y: ezdxf moves its dashes, and none of the three search levels draws it within
// a millionth of the tile, so the row is named with the reader. AutoCAD
// reads the family as it is.
TEST(FigureWriter, TheExactLevelNamesARowItsReadersCannotKeep) {
    const FigureModel figure = Figure(100, 100, {{"62.743", "94.771", "57.710", "39.668"}});
    const std::string note =
        "Line 1: ezdxf cannot keep the exact family (it rounds each line's distance to 4 decimals, "
        "which moves this family's dashes), and no family of the written levels ends on the drawn "
        "end within a millionth of the tile";
    const FigureHatch any = WriteFigureHatch(figure, kExactAccuracy);
    EXPECT_TRUE(Holds(any.deviations, note));
    EXPECT_EQ(any.lines[5].rfind("84.7813752409, 57.7100000000, 39.6680000000, -20886.5985729033", 0), 0u)
        << any.lines[5];
    const FigureHatch autocad = WriteFigureHatch(figure, kExactAccuracy, PatTarget::AutoCad);
    EXPECT_FALSE(Holds(autocad.deviations, note));
    EXPECT_FALSE(WriteFigureHatch(figure, 2).deviations.size() > 0);
}

// Two short segments whose exact families are deep lattice families (found
// by a search over random segments in this tile): ezdxf would move the
// dashes of both, and FreeCAD would flip the second's delta-x beyond what its
// layout mends. A searched level's family of a nearby lattice direction ends
// on the drawn end within a millionth of the tile, and takes its place.
TEST(FigureWriter, TheExactLevelTakesASearchedFamilyItsReaderKeeps) {
    const FigureModel figure =
        Figure(100, 80, {{"32.905", "75.253", "31.904", "78.843"}, {"80.197", "78.943", "80.098", "79.220"}});
    const std::string why = "it rounds each line's distance to 4 decimals, which moves this family's dashes";
    const FigureHatch any = WriteFigureHatch(figure, kExactAccuracy);
    EXPECT_EQ(any.deviations,
              (std::vector<std::string>{
                  "Line 1: ezdxf cannot keep the exact family (" + why +
                      "); written with the family of accuracy 0, which ends on the drawn end",
                  "Line 2: ezdxf cannot keep the exact family (" + why +
                      "); written with the family of accuracy 2, which ends on the drawn end"}));
    ASSERT_EQ(any.lines.size(), 8u);
    EXPECT_EQ(any.lines[5], "-74.4190761517, 31.9040000000, 78.8430000000, -747.2613003319, 0.7409631139, "
                            "3.7269425807, -10793.0318303103");
    EXPECT_EQ(any.lines[6], "-70.3461759419, 80.0980000000, 79.2200000000, 259.6516984825, 13.4534558799, "
                            "0.2941598205, -594.3485900722");
    // Each written dash runs from the drawn start to within a millionth of
    // the tile (0.0001) of the drawn end, and ezdxf keeps the family.
    const double ends[2][2] = {{32.905, 75.253}, {80.197, 78.943}};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::optional<LineFamily> family = ReadFamilyLine(any.lines[5 + i]);
        ASSERT_TRUE(family.has_value());
        const double radians = family->angle * 3.14159265358979323846 / 180;
        EXPECT_NEAR(family->x + family->dashes[0] * std::cos(radians), ends[i][0], 1e-4) << i;
        EXPECT_NEAR(family->y + family->dashes[0] * std::sin(radians), ends[i][1], 1e-4) << i;
        EXPECT_FALSE(EzdxfMovesDashes(*family)) << i;
    }
    // AutoCAD keeps the exact families.
    const FigureHatch autocad = WriteFigureHatch(figure, kExactAccuracy, PatTarget::AutoCad);
    EXPECT_TRUE(autocad.deviations.empty());
    EXPECT_EQ(autocad.lines[5], "-74.4203573,31.904,78.843,10796.75877019,0.24141806,3.72694258,-33133.81068471");

    // For FreeCAD the first row has no searched family it keeps and is
    // named; the second takes the same family as for any reader, which the
    // FreeCAD layout writes as families with delta-x 0.
    const FigureHatch freecad = WriteFigureHatch(figure, kExactAccuracy, PatTarget::FreeCad);
    const std::string flipped = "it applies delta-x with the opposite sign, and the dashes repeat only "
                                "after more than 1000 lines";
    EXPECT_EQ(freecad.deviations,
              (std::vector<std::string>{
                  "Line 1: FreeCAD cannot keep the exact family (" + flipped +
                      "), and no family of the written levels ends on the drawn end within a millionth of "
                      "the tile",
                  "Line 2: FreeCAD cannot keep the exact family (" + flipped +
                      "); written with the family of accuracy 2, which ends on the drawn end"}));
    const std::vector<std::string> second = FreeCadFamilyLines(any.lines[6]);
    ASSERT_EQ(freecad.lines.size(), 5 + 1 + second.size() + 1);
    EXPECT_EQ(std::vector<std::string>(freecad.lines.begin() + 6, freecad.lines.end() - 1), second);
    EXPECT_EQ(second.front(), "109.6538240581,96.1294479638,34.3319457014,0,5946.4274989158,-47.3707616892,"
                              "0.2941598205,-546.977828383");
}

// The stair's six vertical segments are one exact family whose delta-x is a
// quarter of its dash period; for FreeCAD it is written as four families
// with delta-x 0, each drawing the six rows.
TEST(FigureWriter, ForFreeCadAMergedFamilyIsWrittenAsFamiliesFreeCadDrawsRight) {
    const FigureModel figure = Figure(100, 100,
                                      {{"0", "0", "0", "75"}, {"25", "25", "25", "100"},
                                       {"50", "50", "50", "100"}, {"50", "0", "50", "25"},
                                       {"75", "75", "75", "100"}, {"75", "0", "75", "50"}});
    const FigureHatch hatch = WriteFigureHatch(figure, kExactAccuracy, PatTarget::FreeCad);
    ASSERT_EQ(hatch.lines.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(hatch.lines.begin() + 5, hatch.lines.end()),
              (std::vector<std::string>{"90,0,0,0,100,75,-25", "90,-25,0,0,100,50,-25,25",
                                        "90,-50,0,0,100,25,-25,50", "90,-75,0,0,100,-25,75", ";"}));
    for (std::size_t i = 5; i < 9; ++i)
        EXPECT_EQ(hatch.lineRows[i], (std::vector<std::size_t>{1, 2, 3, 4, 5, 6})) << i;
    EXPECT_TRUE(hatch.lineRows[9].empty());
    EXPECT_TRUE(hatch.deviations.empty());
}

}  // namespace
}  // namespace quiltmark
