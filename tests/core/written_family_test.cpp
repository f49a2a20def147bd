#include "core/figure/written_family.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/figure/exact_search.h"
#include "core/figure/figure_writer.h"
#include "core/pat_layout.h"

namespace quiltmark {
namespace {

FigureModel Figure(std::int32_t width, std::int32_t height, std::vector<FigureRow> rows) {
    FigureModel figure;
    figure.tileWidth = width;
    figure.tileHeight = height;
    figure.units = "MM";
    figure.name = "walls";
    figure.type = "MODEL";
    figure.rows = std::move(rows);
    return figure;
}

// A slanting row whose exact family, cut to 80 characters for AutoCAD, no
// longer repeats over the 4999 x 3001 tile, and two rows that do.
const FigureRow kSlanting{"2148.302", "2995.496", "4323.142", "53.175"};
const FigureRow kBed{"0", "100", "500", "100"};
const std::string kSlantingMiss =
    "written in 80 characters, the pattern misses its tile by 0.0053105078";
// The slanting row's family as the AutoCAD layout writes it.
const std::string kSlantingLine =
    "-53.52984, 2148.302, 2995.496, -563494.40381, 12.92614, 3658.8498, -1156935.3953";

TEST(WrittenMisses, NameTheRowAfterRowsMergedIntoOneFamily) {
    // Rows 1 and 2 lie on one line and merge into the family of line 6; the
    // slanting row 3 writes line 7.
    const FigureModel figure = Figure(4999, 3001, {kBed, {"1000", "100", "1500", "100"}, kSlanting});
    const FigureHatch hatch = WriteFigureHatch(figure, kExactAccuracy, PatTarget::AutoCad);
    ASSERT_EQ(hatch.lines.size(), 9u);
    EXPECT_EQ(hatch.lines[6], kSlantingLine);
    EXPECT_EQ(hatch.lineRows[5], (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(hatch.lineRows[6], std::vector<std::size_t>{3});
    EXPECT_EQ(hatch.deviations, std::vector<std::string>{"Line 3: " + kSlantingMiss});
    // Written for any reader the family keeps its ten decimals and its repeat.
    EXPECT_EQ(WriteFigureHatch(figure, kExactAccuracy).deviations, std::vector<std::string>{});
}

TEST(WrittenMisses, NameTheRowOfAnUnmergedFigure) {
    // Rows 1 and 3 lie on lines 200 apart: three families, one a row.
    const FigureModel figure = Figure(4999, 3001, {kBed, kSlanting, {"1000", "300", "1500", "300"}});
    const FigureHatch hatch = WriteFigureHatch(figure, kExactAccuracy, PatTarget::AutoCad);
    ASSERT_EQ(hatch.lines.size(), 10u);
    EXPECT_EQ(hatch.lines[6], kSlantingLine);
    EXPECT_EQ(hatch.lineRows[6], std::vector<std::size_t>{2});
    EXPECT_EQ(hatch.deviations, std::vector<std::string>{"Line 2: " + kSlantingMiss});
}

TEST(WrittenMisses, NameEveryRowAMissingLineDrawsInRowOrder) {
    // Line 6 draws rows 2 and 4, line 7 is a comment, line 8 draws row 3
    // and line 9 no row: only the lines that draw rows are read.
    const std::vector<std::string> lines = {";%UNITS=MM", ";", "*walls", ";%TYPE=MODEL", ";",
                                            kSlantingLine, ";Empty cell in line: 1", kSlantingLine,
                                            kSlantingLine, ";", ""};
    std::vector<std::vector<std::size_t>> lineRows(lines.size());
    lineRows[5] = {2, 4};
    lineRows[7] = {3};
    std::vector<std::string> notes = {"Line 1: an earlier note"};
    NoteWrittenMisses(lines, lineRows, Figure(4999, 3001, {}), notes);
    EXPECT_EQ(notes, (std::vector<std::string>{"Line 1: an earlier note", "Line 2: " + kSlantingMiss,
                                               "Line 3: " + kSlantingMiss, "Line 4: " + kSlantingMiss}));
}

TEST(WrittenMisses, OnlyFamiliesOfSevenNumbersAreRead) {
    EXPECT_NEAR(*WrittenLatticeMiss(kSlantingLine, 4999, 3001), 0.0053105078, 1e-10);
    EXPECT_EQ(WrittenLatticeMiss("0, 0, 100, 0, 3001, 500, -4499", 4999, 3001), 0.0);
    for (const char* line : {"", ";Empty cell in line: 1", "0, 0, 100, 0, 3001, 500",
                             "0, 0, 100, 0, 3001, 500, -500, 500, -3499", "0, 0, 100, 0, 3001, 500, x"})
        EXPECT_EQ(WrittenLatticeMiss(line, 4999, 3001), std::nullopt) << line;
}

}  // namespace
}  // namespace quiltmark
