#pragma once

// What every bond shares: the stone measures, the rotation of line origins,
// the two text forms of a line family, the four families of one stone piece,
// and the small expression language in which the bond tables give their
// coordinates and lengths.

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/bricks/brick_expression.h"

namespace quiltmark {

// The five inputs and the measures derived from them, in drawing units.
struct BrickMeasures {
    double stoneLength = 0;               // L
    double stoneLengthPlusJoint = 0;      // LJ
    double stoneHeight = 0;               // H
    double stoneHeightPlusJoint = 0;      // HJ
    double rotationAngle = 0;             // A, degrees counter-clockwise
    double bedJoint = 0;                  // B  = HJ - H
    double headJoint = 0;                 // J  = LJ - L
    double headerLength = 0;              // K  = (L - J) / 2
    double threeQuarterLength = 0;        // T3 = K/2 + K + J/2
    double threeQuarterThird = 0;         // T3 / 3
};

BrickMeasures ComputeBrickMeasures(double length, double lengthPlusJoint, double height,
                                   double heightPlusJoint, double angle);

// The x and y texts of a line origin after rotation about (0, 0) by A.
// With A exactly 0 the point is written as it is.
std::pair<std::string, std::string> RotateOrigin(const BrickMeasures& m, double x, double y);

// Direction of a line family: along the courses (angle A) or across them
// (angle A + 90).
enum class Direction { Along, Across };

// How a family is written.
enum class LineForm {
    Origin,         // origin (0, 0) as bare zeros: "angle, 0, 0, 0, offset, dash, -gap"
    OriginSpaced,   // the same with ", 0, 0 , 0, "
    Placed,         // rotated origin: "angle, x, y, 0, offset, dash, -gap"
    PlacedSpaced,   // the same with " , 0, " after the y text
    PlacedRounded,  // Placed, the origin first rounded to three decimals, then rotated
};

double AngleOf(const BrickMeasures& m, Direction direction);

// "angle, 0, 0, 0, offset, dash, -gap" (or its spaced variant).
std::string OriginLine(double angle, double offset, double dash, double gap, bool spaced);

// "angle, x, y, 0, offset, dash, -gap" (or with " , 0, " when spaced).
std::string PlacedLine(double angle, const std::pair<std::string, std::string>& origin,
                       double offset, double dash, double gap, bool spaced);

// One family in any form; the origin is ignored by the two origin forms.
std::string FamilyLine(const BrickMeasures& m, Direction direction, double x, double y,
                       double offset, double dash, double gap, LineForm form);

// The four families of one stone piece of height H: bottom, top, left, right
// edge, all placed with ", 0, ". With `spacedAlong` the bottom and top edges
// carry " , 0, " instead.
void AddStoneOutline(std::vector<std::string>& lines, const BrickMeasures& m, double stoneX,
                     double stoneY, double pieceLength, double tileWidth, double tileHeight,
                     bool spacedAlong = false);

// Value of a table expression (see brick_expression.h). Throws
// std::invalid_argument on a text that is no expression; the tables are
// checked when the program is built, so they never do.
double EvaluateBrickExpression(std::string_view expression, const BrickMeasures& m);

// One line family of a bond table, its numbers as expressions.
struct FamilyRow {
    Direction direction;
    const char* originX;
    const char* originY;
    const char* offset;
    const char* dash;
    const char* gap;
    LineForm form;
};

void AppendFamilies(std::vector<std::string>& lines, const BrickMeasures& m,
                    std::span<const FamilyRow> rows);

// True when every number of the table is an expression of the language. Each
// table asserts it of itself, so a typo stops the build.
constexpr bool IsBondTable(std::span<const FamilyRow> rows) {
    for (const FamilyRow& row : rows)
        for (const char* text : {row.originX, row.originY, row.offset, row.dash, row.gap})
            if (!IsBrickExpression(text))
                return false;
    return true;
}

}  // namespace quiltmark
