#include "core/family_form.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/pat/family_fields.h"
#include "core/pat/dash_period.h"
#include "core/text/text_lines.h"

namespace quiltmark {
namespace {

using Whole = __int128;

// A plain decimal read exactly: value = units / 10^decimals.
struct Decimal {
    Whole units = 0;
    int decimals = 0;
    bool negative = false;  // the text has a "-", also for a zero
};

// At most this many digits, so that any two values brought to the same
// decimals, and their sums over a dash list, stay far inside 128 bits.
constexpr int kMaxDigits = 30;

std::optional<Decimal> ReadDecimal(const FamilyField& field) {
    const std::optional<NumberSyntax>& number = field.number.syntax;
    if (!field.IsPlainDecimal() || number->whole.size() + number->fraction.size() > kMaxDigits)
        return std::nullopt;
    Decimal d;
    d.negative = number->negative;
    for (std::string_view digits : {number->whole, number->fraction})
        for (char c : digits)
            d.units = d.units * 10 + (c - '0');
    d.decimals = static_cast<int>(number->fraction.size());
    if (d.negative)
        d.units = -d.units;
    return d;
}

Whole Scaled(const Decimal& d, int decimals) {
    Whole units = d.units;
    for (int i = d.decimals; i < decimals; ++i)
        units *= 10;
    return units;
}

// `units` / 10^decimals as text with exactly `decimals` decimals.
std::string WriteDecimal(Whole units, int decimals) {
    const bool negative = units < 0;
    std::string digits;
    for (Whole rest = negative ? -units : units; rest > 0 || static_cast<int>(digits.size()) <= decimals;
         rest /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
    if (decimals > 0)
        digits.insert(digits.end() - decimals, '.');
    return (negative ? "-" : "") + digits;
}

// A field's text negated: a "-" taken away or put in front; a zero is
// written without sign.
std::string Negated(std::string_view text, const Decimal& value) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    return (value.units > 0 ? "-" : "") + std::string(text);
}

// One field of the line: its text between two commas, with the blanks
// around its value kept apart so that they can be written back.
struct Field {
    std::string before, value, after;
};

}  // namespace

std::string ReaderFriendlyFamily(std::string_view line) {
    if (line.empty() || line.front() == ';')
        return std::string(line);
    // One empty field after a final comma is allowed by readers.
    const FamilyFields read = ReadFamilyFields(line);
    const std::size_t count = read.count;
    if (count < 5)
        return std::string(line);
    std::vector<Field> fields;
    for (const RawFamilyField& raw : read.pieces)
        fields.push_back(Field{std::string(raw.before), std::string(raw.value), std::string(raw.after)});
    std::vector<Decimal> values;
    for (std::size_t i = 3; i < count; ++i) {
        std::optional<Decimal> d = ReadDecimal(read[i]);
        if (!d)
            return std::string(line);
        values.push_back(*d);
    }
    Field& shiftField = fields[3];
    Field& offsetField = fields[4];
    Decimal shift = values[0];
    const Decimal offset = values[1];

    if (offset.negative) {
        offsetField.value = Negated(offsetField.value, offset);
        shiftField.value = Negated(shiftField.value, shift);
        shift.units = -shift.units;
        shift.negative = shift.units < 0;
    }
    int decimals = shift.decimals;
    for (std::size_t i = 2; i < values.size(); ++i)
        decimals = std::max(decimals, values[i].decimals);
    Whole period = 0;
    for (std::size_t i = 2; i < values.size(); ++i) {
        const Whole length = Scaled(values[i], decimals);
        period += length < 0 ? -length : length;
    }
    const bool dashed = values.size() > 2;
    if (!dashed) {
        if (shift.units != 0)
            shiftField.value = WriteDecimal(0, shift.decimals);
    } else if (period > 0) {
        const Whole scaled = Scaled(shift, decimals);
        // Into (-P/2, P/2]: 2 r in (-P, P]. A shift that is P/2 but for the
        // rounding of the written values (half a unit of the last decimal in
        // each of them) already lies on the boundary and is kept as written.
        // Compared four times over: 4 |s| against 2 P, with the rounding of
        // s (2 units) and of each dash length (1 unit each).
        const Whole slack = static_cast<Whole>(values.size() - 2) + 2;
        if (4 * (scaled < 0 ? -scaled : scaled) > 2 * period + slack) {
            Whole reduced = scaled % period;
            if (2 * reduced > period)
                reduced -= period;
            else if (2 * reduced <= -period)
                reduced += period;
            shiftField.value = WriteDecimal(reduced, decimals);
        }
    }
    std::string result;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i)
            result += ',';
        result += fields[i].before + fields[i].value + fields[i].after;
    }
    return result;
}

LineFamily ReaderFriendlyFamily(const LineFamily& family, FriendlyChanges* changes) {
    LineFamily result = family;
    FriendlyChanges done;
    if (std::signbit(result.offset) && result.offset != 0) {
        result.offset = -result.offset;
        result.shift = -result.shift;
        done.offsetTurned = true;
    }
    const double period = DashPeriod(result.dashes);
    if (result.dashes.empty()) {
        done.shiftReduced = result.shift != 0;
        result.shift = 0;
    } else if (period > 0 && std::isfinite(period) && std::isfinite(result.shift)) {
        // As on the texts: a shift that is P/2 but for rounding stays.
        const double slack = 1e-12 * period;
        if (2 * std::fabs(result.shift) > period + slack) {
            double reduced = std::fmod(result.shift, period);
            if (2 * reduced > period)
                reduced -= period;
            else if (2 * reduced <= -period)
                reduced += period;
            done.shiftReduced = reduced != result.shift;
            result.shift = reduced;
        }
    }
    if (changes)
        *changes = done;
    return result;
}

}  // namespace quiltmark
