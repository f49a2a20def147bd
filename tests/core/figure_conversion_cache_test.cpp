#include "core/figure/figure_conversion_cache.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/figure/exact_search.h"
#include "core/figure/figure_writer.h"

namespace quiltmark {
namespace {

FigureModel Figure(std::int32_t width, std::int32_t height, std::vector<FigureRow> rows) {
    FigureModel figure;
    figure.tileWidth = width;
    figure.tileHeight = height;
    figure.units = "MM";
    figure.name = "cache";
    figure.type = "MODEL";
    figure.rows = std::move(rows);
    return figure;
}

void ExpectSameHatch(const FigureHatch& cached, const FigureHatch& written) {
    EXPECT_EQ(cached.refusal, written.refusal);
    EXPECT_EQ(cached.lines, written.lines);
    EXPECT_EQ(cached.errors, written.errors);
    EXPECT_EQ(cached.deviations, written.deviations);
}

const std::vector<FigureRow> kRows = {
    {"10", "20", "60", "20"},        // horizontal
    {"30", "20", "30.01", "10"},     // no family at the three search levels
    {"0", "0", "99.8", "100"},       // off the drawn end at the exact level
    {"0", "0", "100", "31.4159"},    // searched
    {"0", "0", "50", ""},            // a cancelled segment
};

TEST(FigureConversionCache, WritesWhatTheWriterWritesAtEveryLevel) {
    for (int accuracy : {-1, 0, 1, 2, kExactAccuracy}) {
        FigureConversionCache cache;
        FigureModel figure = Figure(100, 100, kRows);
        ExpectSameHatch(cache.Write(figure, accuracy), WriteFigureHatch(figure, accuracy));
        ASSERT_EQ(cache.Rows().size(), kRows.size());
        // After an edit, a removed row and one added twice.
        figure.rows[0][3] = "25";
        figure.rows.erase(figure.rows.begin() + 1);
        figure.rows.push_back({"5", "5", "40", "45"});
        figure.rows.push_back({"5", "5", "40", "45"});
        ExpectSameHatch(cache.Write(figure, accuracy), WriteFigureHatch(figure, accuracy));
    }
    FigureConversionCache cache;
    ExpectSameHatch(cache.Write(Figure(0, 0, kRows), 0), WriteFigureHatch(Figure(0, 0, kRows), 0));
    EXPECT_TRUE(cache.Rows().empty());
}

TEST(FigureConversionCache, ConvertsOnlyTheRowsThatAreNew) {
    FigureConversionCache cache;
    FigureModel figure = Figure(100, 100, kRows);
    cache.Write(figure, 0);
    EXPECT_EQ(cache.ConversionsRun(), kRows.size());

    // One more segment drawn: one more conversion.
    figure.rows.push_back({"5", "5", "40", "45"});
    cache.Write(figure, 0);
    EXPECT_EQ(cache.ConversionsRun(), kRows.size() + 1);

    // A cell changed; a row moved up by a deletion costs nothing.
    figure.rows[2][0] = "1";
    figure.rows.erase(figure.rows.begin());
    cache.Write(figure, 0);
    EXPECT_EQ(cache.ConversionsRun(), kRows.size() + 2);

    // Another accuracy or tile: every row again.
    cache.Write(figure, 1);
    EXPECT_EQ(cache.ConversionsRun(), kRows.size() + 2 + figure.rows.size());
    figure.tileWidth = 120;
    cache.Write(figure, 1);
    EXPECT_EQ(cache.ConversionsRun(), kRows.size() + 2 + 2 * figure.rows.size());
}

TEST(DashEndDistance, MeasuresFromTheDrawnEnd) {
    struct Case {
        FigureRow row;
        int accuracy;
        double distance;
    };
    const Case cases[] = {
        {{"10", "20", "60", "20"}, 0, 0},
        {{"60", "20", "10", "20"}, 0, 0},       // points exchanged: the origin is the left end
        {{"30", "70", "30", "10"}, 0, 0},       // straight down, angle 270
        {{"0", "100", "100", "0"}, 0, 0},       // the falling diagonal
        // Nearly horizontal: written at angle 0 with the full length, so the
        // dash ends 0.2 below the drawn end.
        {{"10", "20", "60", "20.2"}, 0, std::hypot(std::hypot(50.0, 0.2) - 50.0, 0.2)},
    };
    for (const Case& c : cases) {
        const FigureRowConversion conversion = ConvertFigureRow(c.row, 100, 100, c.accuracy);
        ASSERT_EQ(conversion.outcome, FigureRowConversion::Outcome::Family) << c.row[0];
        const auto distance = DashEndDistance(c.row, conversion.line);
        ASSERT_TRUE(distance) << conversion.line;
        EXPECT_NEAR(*distance, c.distance, 1e-8) << conversion.line;
    }
    // The exact level measures its own deviation; the line agrees with it.
    const FigureRow row = {"0", "0", "99.8", "100"};
    const FigureRowConversion exact = ConvertFigureRow(row, 100, 100, kExactAccuracy);
    EXPECT_NEAR(*DashEndDistance(row, exact.line), static_cast<double>(exact.deviation), 1e-8);
    EXPECT_GT(exact.deviation, 0.1);
    // A searched row bends its direction: its dash ends a little off.
    const FigureRow searched = {"0", "0", "100", "31.4159"};
    const auto bent = DashEndDistance(searched, ConvertFigureRow(searched, 100, 100, 0).line);
    ASSERT_TRUE(bent);
    EXPECT_GT(*bent, 0.0);
    EXPECT_LT(*bent, 0.1);

    EXPECT_FALSE(DashEndDistance(row, ""));
    EXPECT_FALSE(DashEndDistance(row, "0, 0, 0, 0, 10"));
    EXPECT_FALSE(DashEndDistance(row, "0, 0, x, 0, 10, 5, -5"));
}

}  // namespace
}  // namespace quiltmark
