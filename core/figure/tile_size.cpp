/*
 * Checks, formats and rounds tile sides of at most kTileDecimals decimals, and expresses a tile's
 * two sides as whole numbers of one shared unit, scaling both to thousandths and then removing the
 * decimals both sides can spare.
 */
#include "core/figure/tile_size.h"

#include <cmath>

#include "core/figure/exact_search.h"
#include "core/numbers.h"
#include "core/text/text_lines.h"

namespace quiltmark {

std::optional<double> ReadTileSide(std::string_view text) {
    text = Trim(text, TrimSet::Spaces);
    const ParsedNumber number = ParseNumber(text);
    // Written as a negated test so that NaN is refused as well as zero and negatives.
    if (!number.ok || !(number.value > 0) || number.value > kLargestTileSide)
        return std::nullopt;
    // The decimals as written: "6.9280" has three, "6.92801" five.
    const std::optional<ExactDecimal> exact = ReadExactDecimal(text);
    if (!exact || exact->exponent < -kTileDecimals)
        return std::nullopt;
    return number.value;
}

std::string TileSideText(double side) { return FormatShortNumber(side, kTileDecimals); }

double RoundedTileSide(double side) {
    // Through the text, so that the side is the double its three decimals read as.
    return ParseNumber(FormatNumber(side, kTileDecimals)).value;
}

WholeTile TileInWholeUnits(double width, double height) {
    static_assert(kTileDecimals == 3, "a side is taken in thousandths");
    WholeTile tile{std::llround(width * 1000), std::llround(height * 1000), kTileDecimals};
    // Drops one decimal while both sides divide by ten: 12 by 7 goes from 12000 and 7000 to 12 and
    // 7 with 0 decimals, while 12 by 6.928 stops at 12000, 6928 and 3.
    while (tile.decimals > 0 && tile.width % 10 == 0 && tile.height % 10 == 0) {
        tile.width /= 10;
        tile.height /= 10;
        --tile.decimals;
    }
    return tile;
}

}  // namespace quiltmark
