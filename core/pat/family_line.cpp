/*
 * Builds a figure family line by appending each value's fixed-point text to one string, reserved
 * up front at 18 characters per value.
 */
#include "core/pat/family_line.h"

#include "core/numbers.h"

namespace quiltmark {

std::string FigureFamilyLine(std::span<const long double> values) {
    std::string text;
    text.reserve(values.size() * 18);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += ", ";
        AppendNumber(text, static_cast<double>(values[i]), kFigureFamilyDecimals);
    }
    return text;
}

}  // namespace quiltmark
