/*
 * Checks how accuracy levels are named and looked up. AccuracyFromText maps the digits 0 to 3 and
 * their names to a level, and IsExactAccuracy is true only for kExactAccuracy. AccuracyLevelOf
 * falls back to the first table entry for a number out of range, and FigureDescription names the
 * level in English.
 */
#include "core/figure/accuracy_levels.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/figure/figure_model.h"
#include "core/figure/segment_search.h"
#include "core/figure/written_family.h"

namespace quiltmark {
namespace {

struct LevelText {
    const char* text;
    std::optional<int> level;
};

void PrintTo(const LevelText& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class AccuracyTexts : public ::testing::TestWithParam<LevelText> {};

TEST_P(AccuracyTexts, NameTheirLevel) {
    EXPECT_EQ(AccuracyFromText(GetParam().text), GetParam().level);
}

// Matching is exact: "Exact" with a capital, an empty text, out-of-range numbers and other words
// give no level.
INSTANTIATE_TEST_SUITE_P(
    NumbersItemsAndNames, AccuracyTexts,
    ::testing::Values(LevelText{"0", 0}, LevelText{"accurate", 0}, LevelText{"1", 1},
                      LevelText{"middel", 1}, LevelText{"medium", 1}, LevelText{"2", 2},
                      LevelText{"low", 2}, LevelText{"3", 3}, LevelText{"exact", 3},
                      LevelText{"4", std::nullopt}, LevelText{"-1", std::nullopt},
                      LevelText{"Exact", std::nullopt}, LevelText{"", std::nullopt},
                      LevelText{"nauwkeurig", std::nullopt}));

TEST(AccuracyLevelTable, OnlyTheLastConvertsExactlyAndOthersSearchAsTheFirst) {
    for (int accuracy : {-1, 0, 1, 2, 4})
        EXPECT_FALSE(IsExactAccuracy(accuracy)) << accuracy;
    EXPECT_TRUE(IsExactAccuracy(kExactAccuracy));
    // Comparing addresses shows that out-of-range numbers get the very table entry of level 0, not
    // a copy.
    EXPECT_EQ(&AccuracyLevelOf(-1), &kAccuracyLevels[0]);
    EXPECT_EQ(&AccuracyLevelOf(4), &kAccuracyLevels[0]);
    // The description names each level in English, the selector's "middel" as "medium".
    FigureModel figure;
    figure.tileWidth = 30;
    figure.tileHeight = 20;
    const char* described[] = {"accurate", "medium", "low", "exact"};
    for (int accuracy = 0; accuracy <= kExactAccuracy; ++accuracy)
        EXPECT_EQ(FigureDescription(figure, 2, accuracy),
                  std::string("Figure tile 30 x 20 with 2 segments at accuracy ") + described[accuracy]);
    // One segment is written in the singular, and -1 is described as level 0, accurate.
    EXPECT_EQ(FigureDescription(figure, 1, -1), "Figure tile 30 x 20 with 1 segment at accuracy accurate");
}

}  // namespace
}  // namespace quiltmark
