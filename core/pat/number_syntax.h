#pragma once

// The number every reader of pattern files takes in a family field: an
// optional sign, digits with at most one point and at least one digit, and
// an optional exponent ("e" or "E", an optional sign, digits). Nothing else:
// no blanks, no "," as the point, no units. The check, the reader-friendly
// form and the AutoCAD fitting all judge a field's text by this one scan.

#include <optional>
#include <string_view>

namespace quiltmark {

struct NumberSyntax {
    bool negative = false;
    std::string_view whole;     // the digits before the point (may be empty)
    std::string_view fraction;  // the digits after the point (may be empty)
    bool hasExponent = false;
    std::string_view exponent;  // after the "e": its sign, if any, and digits

    // A plain decimal: no exponent, so its text shows every digit it has.
    bool IsPlainDecimal() const { return !hasExponent; }
};

// The parts of `text`, or nothing when it is not such a number.
std::optional<NumberSyntax> ScanReaderNumber(std::string_view text);

}  // namespace quiltmark
