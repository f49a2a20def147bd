/*
 * Turns a computed LineFamily into the text of a pattern line and checks that text before it is
 * written. Fields flattens a family into the order a line holds its fields. ComputedFamilyLine
 * formats those values, and ComputedFamilyProblem formats each one the same way, then reads it
 * back with ParseNumber to compare. PatternMeasure gives the scale that comparison uses, so a
 * caller computes it over all of a pattern's families first and passes it in.
 */
#include "core/pat/family_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/pat/dash_period.h"
#include "core/numbers.h"
#include "core/pat/family_fields.h"

namespace quiltmark {
namespace {

std::vector<double> Fields(const LineFamily& family) {
    std::vector<double> values{family.angle, family.x, family.y, family.shift, family.offset};
    values.insert(values.end(), family.dashes.begin(), family.dashes.end());
    return values;
}

// A reader takes at most this many characters of a number (ParseNumber).
constexpr std::size_t kMaxFieldLength = 255;

}  // namespace

std::string ComputedFamilyLine(const LineFamily& family) {
    std::string line;
    for (double value : Fields(family)) {
        if (!line.empty())
            line += ", ";
        line += FormatShortNumber(value, kComputedFamilyDecimals);
    }
    return line;
}

double PatternMeasure(const std::vector<LineFamily>& families) {
    double measure = 0;
    for (const LineFamily& family : families) {
        measure = std::max({measure, std::fabs(family.offset), DashPeriod(family.dashes)});
    }
    // The fallback of 1 keeps the allowed error 1e-6 * measure above zero when every offset and
    // dash list is zero, and also when the largest value is not finite.
    return measure > 0 && std::isfinite(measure) ? measure : 1;
}

std::string ComputedFamilyProblem(const LineFamily& family, double measure) {
    const std::vector<double> values = Fields(family);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string name = FamilyFieldName(i);
        if (!std::isfinite(values[i]))
            return name + " would not be a finite number";
        // The text is built exactly as ComputedFamilyLine writes it, so the length and read-back
        // tests apply to the very line that will be saved.
        const std::string text = FormatShortNumber(values[i], kComputedFamilyDecimals);
        if (text.size() > kMaxFieldLength)
            return name + " would be " + std::to_string(text.size()) +
                   " characters long, more than a reader takes";
        // The angle turns the lines about their origin: its error moves a
        // point one repeat away by the error in radians times the repeat.
        const double written = ParseNumber(text).value;
        double error = std::fabs(written - values[i]);
        // Example: with a measure of 10, an angle error of 1e-8 degrees becomes 1e-8 * 10 * pi /
        // 180, about 1.7e-9, well below the 1e-5 allowed.
        if (i == 0)
            error *= measure * std::numbers::pi / 180;
        if (error > 1e-6 * measure)
            return name + " " + FormatShortNumber(values[i], 17) + " cannot be written with " +
                   std::to_string(kComputedFamilyDecimals) +
                   " decimals within a millionth of the pattern's repeat (" +
                   FormatShortNumber(measure, kComputedFamilyDecimals) + ")";
    }
    return {};
}

}  // namespace quiltmark
