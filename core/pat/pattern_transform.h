#pragma once

// Scaling, turning, mirroring and converting the units of a pattern. Each
// maps every family's angle, origin, offsets and dashes so that the pattern
// draws exactly the transformed lines and dashes: line k of a family passes
// through origin + k (shift along, offset across), so under a map that keeps
// angles (a scale c, a turn, a mirror) the line k of the mapped family is the
// image of line k: the origin is mapped, the shift and the dashes scale by c,
// and the offset scales by c and changes sign under a mirror, which turns
// the side "across" lies on.

#include <string>
#include <string_view>
#include <vector>

#include "core/pat_library.h"

namespace quiltmark {

enum class MirrorAxis { None, X, Y };

// Applied in this order: scale, turn about the origin, mirror.
struct PatternTransform {
    double scale = 1;             // > 0
    double rotate = 0;            // degrees, counter-clockwise
    MirrorAxis mirror = MirrorAxis::None;
};

// What is wrong with the transform itself (a scale of 0 or below, a value
// that is not finite); empty when it can be applied.
std::string TransformProblem(const PatternTransform& transform);

// The family mapped, in the reader-friendly form (offset >= 0, shift reduced
// into (-P/2, P/2]), its angle in [0, 360).
LineFamily TransformFamily(const LineFamily& family, const PatternTransform& transform);
std::vector<LineFamily> TransformFamilies(const std::vector<LineFamily>& families,
                                          const PatternTransform& transform);

// The point (x, y) mapped as the families are.
void TransformPoint(const PatternTransform& transform, double& x, double& y);

// The factor that converts lengths from the units `from` to `to` ("MM" or
// "INCH", letter case ignored): exactly 25.4 or 1 / 25.4, or 1 when they are
// the same. False, with the reason in `error`, for other units, and for a
// pattern without units ("from" empty).
bool UnitsFactor(std::string_view from, std::string_view to, double& factor, std::string& error);

}  // namespace quiltmark
