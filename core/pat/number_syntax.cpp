/*
 * Scans a field from left to right in one pass: sign, whole digits, point and fraction, then
 * exponent. It returns views into the text, and rejects the field unless the scan ends exactly at
 * its end.
 */
#include "core/pat/number_syntax.h"

namespace quiltmark {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Digits(std::string_view text, std::size_t& i) {
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return text.substr(start, i - start);
}

}  // namespace

std::optional<NumberSyntax> ScanReaderNumber(std::string_view text) {
    NumberSyntax number;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number.negative = text[i++] == '-';
    number.whole = Digits(text, i);
    if (i < text.size() && text[i] == '.') {
        ++i;
        number.fraction = Digits(text, i);
    }
    // A bare "." or "-" is refused, while ".5" and "5." both pass.
    if (number.whole.empty() && number.fraction.empty())
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        const std::size_t start = ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        // "1e" and "1e+" are refused; an exponent needs at least one digit.
        if (Digits(text, i).empty())
            return std::nullopt;
        number.hasExponent = true;
        number.exponent = text.substr(start, i - start);
    }
    // Any trailing character refuses the field, as in "1.5mm" or "2 ".
    if (i != text.size())
        return std::nullopt;
    return number;
}

}  // namespace quiltmark
