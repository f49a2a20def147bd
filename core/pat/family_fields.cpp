#include "core/pat/family_fields.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "core/text/text_lines.h"

namespace quiltmark {
namespace {

// The power of ten of a number written without sign as digits, an optional
// point and an optional exponent: positive for 1 and above, 0 or less below.
long DecimalMagnitude(std::string_view body) {
    std::size_t i = 0;
    long whole = 0;          // digits before the point, leading zeros left out
    long zerosAfterPoint = 0;
    bool significant = false;
    for (; i < body.size() && body[i] >= '0' && body[i] <= '9'; ++i) {
        significant = significant || body[i] != '0';
        whole += significant ? 1 : 0;
    }
    if (i < body.size() && body[i] == '.')
        for (++i; i < body.size() && body[i] == '0' && whole == 0; ++i)
            ++zerosAfterPoint;
    long exponent = 0;
    std::size_t e = body.find_first_of("eE");
    if (e != std::string_view::npos) {
        std::string_view text = body.substr(e + 1);
        if (!text.empty() && text.front() == '+')
            text.remove_prefix(1);
        // Beyond any double either way: only the sign matters then.
        if (std::from_chars(text.data(), text.data() + text.size(), exponent).ec != std::errc())
            exponent = text.front() == '-' ? -100000 : 100000;
    }
    return whole > 0 ? whole + exponent : exponent - zerosAfterPoint;
}

}  // namespace

std::vector<RawFamilyField> SplitAtCommas(std::string_view line) {
    std::vector<RawFamilyField> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        const std::string_view raw =
            line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        const std::string_view value = Trim(raw, TrimSet::SpacesAndTabs);
        // An all-blank field keeps its blanks in front of its empty value.
        const std::size_t lead = value.empty() ? raw.size() : static_cast<std::size_t>(value.data() - raw.data());
        fields.push_back({raw, raw.substr(0, lead), value, raw.substr(lead + value.size())});
        if (comma == std::string_view::npos)
            return fields;
        start = comma + 1;
    }
}

std::vector<std::string_view> SplitFamilyFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (const RawFamilyField& field : SplitAtCommas(line))
        fields.push_back(field.value);
    if (fields.size() > 1 && fields.back().empty())
        fields.pop_back();
    return fields;
}

FieldValue ReadFieldValue(std::string_view text) {
    FieldValue field;
    if (text.empty())
        return field;
    std::string_view body = text;
    if (body.front() == '+' || body.front() == '-')
        body.remove_prefix(1);
    field.syntax = ScanReaderNumber(text);
    if (!field.syntax) {
        const std::string word = UpperAscii(body);
        field.kind = word == "NAN" || word == "INF" || word == "INFINITY" ? FieldNumber::NotFinite
                                                                           : FieldNumber::NotANumber;
        return field;
    }
    // from_chars reads with a point whatever the locale; it takes no "+".
    const std::string_view digits = text.front() == '+' ? text.substr(1) : text;
    double value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large is no finite number; too small is 0, with its sign as
        // strtod gives it.
        if (DecimalMagnitude(body) > 0) {
            field.kind = FieldNumber::NotFinite;
            return field;
        }
        value = field.syntax->negative ? -0.0 : 0.0;
    } else if (ec != std::errc() || end != digits.data() + digits.size()) {
        field.kind = FieldNumber::NotANumber;
        return field;
    }
    if (!std::isfinite(value)) {
        field.kind = FieldNumber::NotFinite;
        return field;
    }
    field.kind = FieldNumber::Number;
    field.value = value;
    return field;
}

FamilyFields ReadFamilyFields(std::string_view line) {
    FamilyFields fields;
    for (const RawFamilyField& raw : SplitAtCommas(line))
        fields.pieces.push_back(FamilyField{raw, ReadFieldValue(raw.value)});
    fields.count = fields.pieces.size();
    if (fields.count > 1 && fields.pieces.back().value.empty())
        --fields.count;
    return fields;
}

std::string FamilyFieldName(std::size_t index) {
    static const char* const kNames[] = {"angle", "origin x", "origin y", "shift", "offset"};
    if (index < 5)
        return "the " + std::string(kNames[index]) + " (field " + std::to_string(index + 1) + ")";
    return "dash length " + std::to_string(index - 4) + " (field " + std::to_string(index + 1) + ")";
}

}  // namespace quiltmark
