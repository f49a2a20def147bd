/*
 * Maps the families and points of a pattern under a scale, a turn and a mirror, and gives the
 * factor between MM and INCH lengths. TransformFamilies calls TransformFamily for each family in
 * order. TransformFamily maps the origin through TransformPoint, so it uses the same CosSin values
 * as any point, then moves the angle and offset as the mirror requires, scales the shift and
 * dashes, and hands the result to ReaderFriendlyFamily. The mapping itself never checks the
 * transform; TransformProblem reports one that cannot be applied.
 */
#include "core/pat/pattern_transform.h"

#include <cmath>
#include <numbers>

#include "core/family_form.h"
#include "core/text/text_lines.h"

namespace quiltmark {
namespace {

// Cosine and sine of an angle in degrees, exact at the multiples of 90
// degrees (where the library's would give 6e-17 for 0), so that a quarter
// turn moves the lines of a pattern exactly.
void CosSin(double degrees, double& c, double& s) {
    // std::fmod keeps the sign of `degrees`, so -90 gives -90 here, then 270 below, which is
    // quarter 3 with cos 0 and sin -1.
    double reduced = std::fmod(degrees, 360.0);
    if (reduced < 0)
        reduced += 360;
    // Only exact multiples take the table; 90.0000001 goes through std::cos and std::sin.
    if (reduced == 0 || reduced == 90 || reduced == 180 || reduced == 270) {
        const int quarter = static_cast<int>(reduced / 90);
        static const double kCos[] = {1, 0, -1, 0};
        static const double kSin[] = {0, 1, 0, -1};
        c = kCos[quarter];
        s = kSin[quarter];
        return;
    }
    const double radians = reduced * std::numbers::pi / 180;
    c = std::cos(radians);
    s = std::sin(radians);
}

double NormalAngle(double degrees) {
    double a = std::fmod(degrees, 360.0);
    if (a < 0)
        a += 360;
    if (a >= 360)  // -tiny + 360 rounds to 360
        a = 0;
    return a + 0.0;  // no "-0"
}

}  // namespace

std::string TransformProblem(const PatternTransform& transform) {
    if (!std::isfinite(transform.scale) || !(transform.scale > 0))
        return "the scale must be a number above 0";
    if (!std::isfinite(transform.rotate))
        return "the angle must be a finite number";
    return {};
}

void TransformPoint(const PatternTransform& transform, double& x, double& y) {
    double c = 1, s = 0;
    CosSin(transform.rotate, c, s);
    const double sx = x * transform.scale, sy = y * transform.scale;
    // The turn acts on the already scaled point, so scale comes before turn, as PatternTransform
    // states.
    double rx = c * sx - s * sy, ry = s * sx + c * sy;
    if (transform.mirror == MirrorAxis::X)
        ry = -ry;
    else if (transform.mirror == MirrorAxis::Y)
        rx = -rx;
    x = rx + 0.0;
    y = ry + 0.0;
}

LineFamily TransformFamily(const LineFamily& family, const PatternTransform& transform) {
    LineFamily result = family;
    TransformPoint(transform, result.x, result.y);
    double angle = family.angle + transform.rotate;
    double offset = family.offset * transform.scale;
    // A line at angle a mirrored in the x axis runs at -a, and in the y axis at 180 - a (30
    // becomes 150). Either mirror puts "across" on the other side, so the offset changes sign.
    if (transform.mirror == MirrorAxis::X) {
        angle = -angle;
        offset = -offset;
    } else if (transform.mirror == MirrorAxis::Y) {
        angle = 180 - angle;
        offset = -offset;
    }
    result.angle = NormalAngle(angle);
    result.offset = offset;
    // The shift and dashes lie along the lines and only scale; NormalAngle and
    // ReaderFriendlyFamily then fix the sign conventions.
    result.shift = family.shift * transform.scale;
    for (double& d : result.dashes)
        d *= transform.scale;
    return ReaderFriendlyFamily(result);
}

std::vector<LineFamily> TransformFamilies(const std::vector<LineFamily>& families,
                                          const PatternTransform& transform) {
    std::vector<LineFamily> result;
    result.reserve(families.size());
    for (const LineFamily& family : families)
        result.push_back(TransformFamily(family, transform));
    return result;
}

bool UnitsFactor(std::string_view from, std::string_view to, double& factor, std::string& error) {
    const std::string source = UpperAscii(Trim(from, TrimSet::SpacesAndTabs));
    const std::string target = UpperAscii(Trim(to, TrimSet::SpacesAndTabs));
    // The target is checked first, so a bad target is reported even for a pattern that sets no
    // units.
    if (target != "MM" && target != "INCH") {
        error = "units must be MM or INCH, not \"" + std::string(to) + "\"";
        return false;
    }
    if (source.empty()) {
        error = "the pattern sets no units (no \";%UNITS=\" line), so they cannot be converted";
        return false;
    }
    if (source != "MM" && source != "INCH") {
        error = "the pattern's units \"" + std::string(from) + "\" are neither MM nor INCH";
        return false;
    }
    // Both names are upper-cased by now, so from "inch" to "mm" gives 25.4.
    factor = source == target ? 1 : target == "MM" ? 25.4 : 1 / 25.4;
    return true;
}

}  // namespace quiltmark
