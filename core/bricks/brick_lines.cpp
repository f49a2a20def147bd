/*
 * Builds the text lines of brick bond line families from five stone inputs. ComputeBrickMeasures
 * must run first: every other function reads the BrickMeasures it returns. RotateOrigin and
 * AngleOf turn a family's origin and direction by the rotation angle, OriginLine and PlacedLine
 * write the "angle, x, y, 0, offset, dash, -gap" text, and FamilyLine picks one of the five forms.
 * AddStoneOutline writes the four edges of one stone piece, and AppendFamilies evaluates each
 * table row's expressions against the measures and appends one line per row.
 */
#include "core/bricks/brick_lines.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "core/bricks/brick_expression.h"
#include "core/numbers.h"

namespace quiltmark {

BrickMeasures ComputeBrickMeasures(double length, double lengthPlusJoint, double height,
                                   double heightPlusJoint, double angle) {
    BrickMeasures m;
    m.stoneLength = length;
    m.stoneLengthPlusJoint = lengthPlusJoint;
    m.stoneHeight = height;
    m.stoneHeightPlusJoint = heightPlusJoint;
    m.rotationAngle = angle;
    // Worked example: L 200, LJ 210, H 50, HJ 60 give B 10, J 10, K (200 - 10) / 2 = 95, T3 47.5 +
    // 95 + 5 = 147.5 and a third of that, about 49.167.
    m.bedJoint = heightPlusJoint - height;
    m.headJoint = lengthPlusJoint - length;
    m.headerLength = (length - m.headJoint) / 2;
    m.threeQuarterLength = m.headerLength / 2 + m.headerLength + m.headJoint / 2;
    m.threeQuarterThird = m.threeQuarterLength / 3;
    return m;
}

std::pair<std::string, std::string> RotateOrigin(const BrickMeasures& m, double x, double y) {
    // The exact-zero test skips the trigonometry, so an unrotated origin is written from the input
    // values with no rounding residue from cos and sin.
    if (m.rotationAngle == 0)
        return {FormatNumber(x), FormatNumber(y)};
    // Rotates through polar form: radius and angle of the point, plus A in radians. For example,
    // (10, 0) rotated by 90 lands at about (0, 10).
    const double r = std::sqrt(x * x + y * y);
    const double t0 = std::atan2(y, x);
    const double t = m.rotationAngle * std::numbers::pi / 180 + t0;
    return {FormatNumber(r * std::cos(t)), FormatNumber(r * std::sin(t))};
}

double AngleOf(const BrickMeasures& m, Direction direction) {
    // The angle is not reduced to a range, so A 300 gives 390 for the across family.
    return direction == Direction::Along ? m.rotationAngle : m.rotationAngle + 90;
}

namespace {

std::string Tail(double offset, double dash, double gap) {
    // The gap is written after a minus sign, so callers pass it as a positive length.
    return FormatNumber(offset) + ", " + FormatNumber(dash) + ", -" + FormatNumber(gap);
}

// Round-trips the value through its own text, so the PlacedRounded form rotates exactly the origin
// the unrotated text would show.
double RoundedToText(double value) { return ParseNumber(FormatNumber(value)).value; }

}  // namespace

std::string OriginLine(double angle, double offset, double dash, double gap, bool spaced) {
    // The two forms differ only in a space before the third zero. Each table row chooses its form.
    return FormatNumber(angle) + (spaced ? ", 0, 0 , 0, " : ", 0, 0, 0, ") +
           Tail(offset, dash, gap);
}

std::string PlacedLine(double angle, const std::pair<std::string, std::string>& origin,
                       double offset, double dash, double gap, bool spaced) {
    // The origin arrives already formatted by RotateOrigin and is inserted as it is.
    return FormatNumber(angle) + ", " + origin.first + ", " + origin.second +
           (spaced ? " , 0, " : ", 0, ") + Tail(offset, dash, gap);
}

std::string FamilyLine(const BrickMeasures& m, Direction direction, double x, double y,
                       double offset, double dash, double gap, LineForm form) {
    const double angle = AngleOf(m, direction);
    switch (form) {
    case LineForm::Origin:
        return OriginLine(angle, offset, dash, gap, false);
    case LineForm::OriginSpaced:
        return OriginLine(angle, offset, dash, gap, true);
    case LineForm::Placed:
        return PlacedLine(angle, RotateOrigin(m, x, y), offset, dash, gap, false);
    case LineForm::PlacedSpaced:
        return PlacedLine(angle, RotateOrigin(m, x, y), offset, dash, gap, true);
    // Rounds the origin before rotating it, not the rotated result.
    case LineForm::PlacedRounded:
        return PlacedLine(angle, RotateOrigin(m, RoundedToText(x), RoundedToText(y)), offset,
                          dash, gap, false);
    }
    // Reached only for a value outside the enumerators, such as an integer cast to LineForm.
    throw std::invalid_argument("unknown line form");
}

void AddStoneOutline(std::vector<std::string>& lines, const BrickMeasures& m, double stoneX,
                     double stoneY, double pieceLength, double tileWidth, double tileHeight,
                     bool spacedAlong) {
    const double h = m.stoneHeight;
    const double along = AngleOf(m, Direction::Along);
    const double across = AngleOf(m, Direction::Across);
    // Each edge is a dash of the piece's own length followed by the rest of the tile as gap. For
    // example, a tile width of 420 and a piece of 200 give dash 200 and gap 220.
    const double alongGap = tileWidth - pieceLength;
    const double acrossGap = tileHeight - h;
    // The bottom edge is at stoneY and the top at stoneY + h. Along edges repeat every tileHeight,
    // across edges every tileWidth.
    lines.push_back(PlacedLine(along, RotateOrigin(m, stoneX, stoneY), tileHeight, pieceLength,
                               alongGap, spacedAlong));
    lines.push_back(PlacedLine(along, RotateOrigin(m, stoneX, stoneY + h), tileHeight,
                               pieceLength, alongGap, spacedAlong));
    // The left edge is at stoneX and the right at stoneX + pieceLength. The across edges never
    // take the spaced form.
    lines.push_back(
        PlacedLine(across, RotateOrigin(m, stoneX, stoneY), tileWidth, h, acrossGap, false));
    lines.push_back(PlacedLine(across, RotateOrigin(m, stoneX + pieceLength, stoneY), tileWidth,
                               h, acrossGap, false));
}

namespace {

double MeasureOf(BrickSymbol symbol, const BrickMeasures& m) {
    switch (symbol) {
    case BrickSymbol::L: return m.stoneLength;
    case BrickSymbol::LJ: return m.stoneLengthPlusJoint;
    case BrickSymbol::H: return m.stoneHeight;
    case BrickSymbol::HJ: return m.stoneHeightPlusJoint;
    case BrickSymbol::B: return m.bedJoint;
    case BrickSymbol::J: return m.headJoint;
    case BrickSymbol::K: return m.headerLength;
    case BrickSymbol::T3: return m.threeQuarterLength;
    case BrickSymbol::T3Third: return m.threeQuarterThird;
    }
    // Reached only for a value outside the enumerators, which reads as a measure of 0.
    return 0;
}

}  // namespace

double EvaluateBrickExpression(std::string_view expression, const BrickMeasures& m) {
    // The lambda holds m by reference and is used only during this call.
    const std::optional<double> value =
        ParseBrickExpression(expression, [&m](BrickSymbol symbol) { return MeasureOf(symbol, m); });
    if (!value)
        throw std::invalid_argument("bad brick expression: \"" + std::string(expression) + "\"");
    return *value;
}

void AppendFamilies(std::vector<std::string>& lines, const BrickMeasures& m,
                    std::span<const FamilyRow> rows) {
    for (const FamilyRow& row : rows) {
        // C++ leaves the evaluation order of these arguments unspecified, so when several
        // expressions are bad it is not fixed which one's text the exception names.
        lines.push_back(FamilyLine(m, row.direction, EvaluateBrickExpression(row.originX, m),
                                   EvaluateBrickExpression(row.originY, m),
                                   EvaluateBrickExpression(row.offset, m),
                                   EvaluateBrickExpression(row.dash, m),
                                   EvaluateBrickExpression(row.gap, m), row.form));
    }
}

}  // namespace quiltmark
