#pragma once

// The sides of the figure's tile. A side has at most three decimals, as the
// coordinates have: a regular hexagon's tile of 12 by 6.928, or a 45 degree
// herringbone's of 141.42 by 989.95, closes only at its own size. The exact
// level computes with the sides as whole numbers of their smallest unit.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quiltmark {

// The decimals a tile side may have.
inline constexpr int kTileDecimals = 3;

// The largest side (the 32-bit limit the sides always had).
inline constexpr double kLargestTileSide = 2147483647;

// A side as typed or read from a coordinate list (ParseNumber's syntax:
// "," or "." as the point): above 0, at most kLargestTileSide and with no
// more than kTileDecimals decimals. Nothing otherwise: a side of more
// decimals is refused rather than rounded, because the figure's rows were
// drawn in a tile of that size and any other would repeat them elsewhere.
std::optional<double> ReadTileSide(std::string_view text);

// A side as the program writes it: "12", "6.928" (no trailing zeros).
std::string TileSideText(double side);

// A side rounded to kTileDecimals decimals, for a size measured rather than
// typed (the extents of a drawing).
double RoundedTileSide(double side);

// Both sides as whole numbers of 10^-decimals, with the fewest decimals
// (0 to kTileDecimals) that make both whole: 12 by 7 is 12, 7 and 0;
// 12 by 6.928 is 12000, 6928 and 3.
struct WholeTile {
    std::int64_t width = 0;
    std::int64_t height = 0;
    int decimals = 0;
};
WholeTile TileInWholeUnits(double width, double height);

}  // namespace quiltmark
