#include "core/bricks/brick_lines.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>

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
    m.bedJoint = heightPlusJoint - height;
    m.headJoint = lengthPlusJoint - length;
    m.headerLength = (length - m.headJoint) / 2;
    m.threeQuarterLength = m.headerLength / 2 + m.headerLength + m.headJoint / 2;
    m.threeQuarterThird = m.threeQuarterLength / 3;
    return m;
}

std::pair<std::string, std::string> RotateOrigin(const BrickMeasures& m, double x, double y) {
    if (m.rotationAngle == 0)
        return {FormatNumber(x), FormatNumber(y)};
    const double r = std::sqrt(x * x + y * y);
    const double t0 = std::atan2(y, x);
    const double t = m.rotationAngle * std::numbers::pi / 180 + t0;
    return {FormatNumber(r * std::cos(t)), FormatNumber(r * std::sin(t))};
}

double AngleOf(const BrickMeasures& m, Direction direction) {
    return direction == Direction::Along ? m.rotationAngle : m.rotationAngle + 90;
}

namespace {

std::string Tail(double offset, double dash, double gap) {
    return FormatNumber(offset) + ", " + FormatNumber(dash) + ", -" + FormatNumber(gap);
}

double RoundedToText(double value) { return ParseNumber(FormatNumber(value)).value; }

}  // namespace

std::string OriginLine(double angle, double offset, double dash, double gap, bool spaced) {
    return FormatNumber(angle) + (spaced ? ", 0, 0 , 0, " : ", 0, 0, 0, ") +
           Tail(offset, dash, gap);
}

std::string PlacedLine(double angle, const std::pair<std::string, std::string>& origin,
                       double offset, double dash, double gap, bool spaced) {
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
    case LineForm::PlacedRounded:
        return PlacedLine(angle, RotateOrigin(m, RoundedToText(x), RoundedToText(y)), offset,
                          dash, gap, false);
    }
    throw std::invalid_argument("unknown line form");
}

void AddStoneOutline(std::vector<std::string>& lines, const BrickMeasures& m, double stoneX,
                     double stoneY, double pieceLength, double tileWidth, double tileHeight,
                     bool spacedAlong) {
    const double h = m.stoneHeight;
    const double along = AngleOf(m, Direction::Along);
    const double across = AngleOf(m, Direction::Across);
    const double alongGap = tileWidth - pieceLength;
    const double acrossGap = tileHeight - h;
    lines.push_back(PlacedLine(along, RotateOrigin(m, stoneX, stoneY), tileHeight, pieceLength,
                               alongGap, spacedAlong));
    lines.push_back(PlacedLine(along, RotateOrigin(m, stoneX, stoneY + h), tileHeight,
                               pieceLength, alongGap, spacedAlong));
    lines.push_back(
        PlacedLine(across, RotateOrigin(m, stoneX, stoneY), tileWidth, h, acrossGap, false));
    lines.push_back(PlacedLine(across, RotateOrigin(m, stoneX + pieceLength, stoneY), tileWidth,
                               h, acrossGap, false));
}

namespace {

bool IsBlank(char c) { return c == ' '; }

void SkipBlanks(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
}

// The symbol starting at `pos`, longest name first ("T3/3" before "T3",
// "LJ" before "L").
bool ReadSymbol(std::string_view text, std::size_t& pos, const BrickMeasures& m, double& value) {
    struct Symbol {
        std::string_view name;
        double BrickMeasures::*field;
    };
    static constexpr Symbol kSymbols[] = {
        {"T3/3", &BrickMeasures::threeQuarterThird},
        {"T3", &BrickMeasures::threeQuarterLength},
        {"LJ", &BrickMeasures::stoneLengthPlusJoint},
        {"HJ", &BrickMeasures::stoneHeightPlusJoint},
        {"L", &BrickMeasures::stoneLength},
        {"H", &BrickMeasures::stoneHeight},
        {"B", &BrickMeasures::bedJoint},
        {"J", &BrickMeasures::headJoint},
        {"K", &BrickMeasures::headerLength},
    };
    const std::string_view rest = text.substr(pos);
    for (const Symbol& symbol : kSymbols) {
        if (!rest.starts_with(symbol.name))
            continue;
        const std::size_t end = symbol.name.size();
        if (end < rest.size() && std::isalnum(static_cast<unsigned char>(rest[end])))
            continue;
        pos += end;
        value = m.*symbol.field;
        return true;
    }
    return false;
}

[[noreturn]] void Reject(std::string_view expression) {
    throw std::invalid_argument("bad brick expression: \"" + std::string(expression) + "\"");
}

double ReadTerm(std::string_view text, std::size_t& pos, const BrickMeasures& m) {
    SkipBlanks(text, pos);
    if (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        int factor = 0;
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])))
            factor = factor * 10 + (text[pos++] - '0');
        SkipBlanks(text, pos);
        if (pos >= text.size() || text[pos] != '*') {
            if (factor == 0)
                return 0;
            Reject(text);
        }
        ++pos;
        SkipBlanks(text, pos);
        double value = 0;
        if (!ReadSymbol(text, pos, m, value))
            Reject(text);
        return factor * value;
    }
    double value = 0;
    if (!ReadSymbol(text, pos, m, value))
        Reject(text);
    return value;
}

}  // namespace

double EvaluateBrickExpression(std::string_view expression, const BrickMeasures& m) {
    std::size_t pos = 0;
    double sum = ReadTerm(expression, pos, m);
    for (;;) {
        SkipBlanks(expression, pos);
        if (pos == expression.size())
            return sum;
        if (expression[pos] != '+')
            Reject(expression);
        ++pos;
        sum += ReadTerm(expression, pos, m);
    }
}

void AppendFamilies(std::vector<std::string>& lines, const BrickMeasures& m,
                    std::span<const FamilyRow> rows) {
    for (const FamilyRow& row : rows) {
        lines.push_back(FamilyLine(m, row.direction, EvaluateBrickExpression(row.originX, m),
                                   EvaluateBrickExpression(row.originY, m),
                                   EvaluateBrickExpression(row.offset, m),
                                   EvaluateBrickExpression(row.dash, m),
                                   EvaluateBrickExpression(row.gap, m), row.form));
    }
}

}  // namespace quiltmark
