// Wild bond: one fixed tile, eight and a half stone pitches wide and eight
// courses high, in which headers (K), three-quarter stones (T3) and whole
// stones (L) follow each other without a short rhythm. 85 stones, four line
// families each.

#include <span>
#include <string_view>

#include "core/bricks/bond_tables.h"

namespace quiltmark {
namespace {

struct Course {
    const char* start;   // StoneX of the first stone
    const char* stones;  // from left to right, one head joint after each
};

constexpr Course kCourses[] = {
    {"0",          "K L T3 T3 K L L T3 K L T3"},
    {"T3/3",       "T3 L K T3 T3 L L L K K T3"},
    {"T3 + J",     "T3 T3 K L K L K T3 T3 L L"},
    {"2*K + 2*J",  "T3 T3 L L K L T3 L T3 L"},
    {"K + J",      "T3 L T3 L T3 T3 L L K L"},
    {"T3/3 + J",   "K L T3 L T3 L K L L L"},
    {"K + J",      "T3 L K L T3 K L L K T3 T3"},
    {"T3 + J",     "L T3 T3 L L K T3 T3 T3 T3 K"},
};

// Every course starts at an expression and lists only headers (K),
// three-quarter stones (T3) and whole stones (L), one blank apart.
constexpr bool IsCourseTable(std::span<const Course> courses) {
    for (const Course& course : courses) {
        if (!IsBrickExpression(course.start))
            return false;
        std::string_view rest = course.stones;
        while (!rest.empty()) {
            const std::size_t blank = rest.find(' ');
            const std::string_view stone = rest.substr(0, blank);
            if (stone != "K" && stone != "T3" && stone != "L")
                return false;
            rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
        }
    }
    return true;
}
static_assert(IsCourseTable(kCourses));

}  // namespace

void AppendWildBond(std::vector<std::string>& lines, const BrickMeasures& m) {
    const double L = m.stoneLength;
    const double H = m.stoneHeight;
    const double B = m.bedJoint;
    const double J = m.headJoint;
    const double K = m.headerLength;
    const double T3 = m.threeQuarterLength;
    const double tileWidth = (8 * L + K) + 9 * J;
    const double tileHeight = 8 * H + 8 * B;

    int course = 0;
    for (const Course& layout : kCourses) {
        const double start = EvaluateBrickExpression(layout.start, m);
        const double stoneY = course * H + course * B;
        int headers = 0;
        int threeQuarters = 0;
        int wholes = 0;
        std::string_view rest = layout.stones;
        while (!rest.empty()) {
            const std::size_t blank = rest.find(' ');
            const std::string_view stone = rest.substr(0, blank);
            rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);

            const double stoneX = start + headers * K + threeQuarters * T3 + wholes * L +
                                  (headers + threeQuarters + wholes) * J;
            const double pieceLength = EvaluateBrickExpression(stone, m);
            const std::size_t first = lines.size();
            AddStoneOutline(lines, m, stoneX, stoneY, pieceLength, tileWidth, tileHeight,
                            course == 0);
            if (course == 0 && headers + threeQuarters + wholes == 0) {
                // The tile's first stone: its bottom and left edges start at
                // the pattern origin and are written with bare zeros.
                lines[first] = OriginLine(m.rotationAngle, tileHeight, K, 8 * L + 9 * J, true);
                lines[first + 2] =
                    OriginLine(m.rotationAngle + 90, tileWidth, H, tileHeight - H, false);
            }
            if (stone == "K")
                ++headers;
            else if (stone == "T3")
                ++threeQuarters;
            else
                ++wholes;
        }
        ++course;
    }
}

}  // namespace quiltmark
