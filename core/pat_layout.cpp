#include "core/pat_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/pat/family_fields.h"
#include "core/pat/name_header_lines.h"
#include "core/pat/dash_period.h"
#include "core/numbers.h"
#include "core/text/text_lines.h"

namespace quiltmark {
namespace {

// `text` cut to at most `limit` characters, at its last blank within them
// when it has one; trailing blanks removed.
std::string CutAtBlank(std::string text, std::size_t limit) {
    if (text.size() > limit) {
        std::size_t blank = text.rfind(' ', limit);
        text.resize(blank != std::string::npos && blank > 0 ? blank : limit);
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The value a plain decimal field is written again from. One longer than a
// reader reads has always been written from its first 255 characters, as
// ParseNumber reads it.
double FittedValue(const FamilyField& field) {
    if (field.value.size() > kMaxReadFieldLength)
        return ParseNumber(field.value).value;
    return field.number.value;
}

// The decimals the FreeCAD layout writes the numbers it computes with: the
// figure tab's own precision.
constexpr int kFreeCadDecimals = 10;

// Two lengths along a family's lines are the same within this share of its
// dash period.
constexpr double kPhaseTolerance = 1e-9;


// A dash list that draws something and repeats along the line.
bool IsDashed(const LineFamily& family) {
    const bool drawn = std::any_of(family.dashes.begin(), family.dashes.end(),
                                   [](double d) { return d >= 0; });
    return drawn && DashPeriod(family.dashes) > 0;
}

// The angle brought into [0, 360).
double TurnOf(double angle) {
    double turn = std::fmod(angle, 360.0);
    return turn < 0 ? turn + 360.0 : turn;
}

double RoundedToDecimals(double value) {
    return ParseNumber(FormatNumber(value, kFreeCadDecimals)).value;
}

// The dash list that starts `phase` into `dashes` (0 <= phase < period): the
// element the phase falls inside is cut in two, its second piece first and
// its first piece last, their lengths written so that they add up to the
// element's.
std::vector<double> DashesFromPhase(const std::vector<double>& dashes, double phase) {
    const double period = DashPeriod(dashes);
    double start = 0;
    for (std::size_t i = 0; i < dashes.size(); ++i) {
        const double length = std::fabs(dashes[i]);
        if (phase >= start + length - kPhaseTolerance * period) {
            start += length;
            continue;
        }
        std::vector<double> result;
        const double into = phase - start;
        const double sign = dashes[i] < 0 ? -1 : 1;
        const bool cut = into > kPhaseTolerance * period;
        const double rest = cut ? RoundedToDecimals(length - into) : length;
        result.push_back(sign * rest);
        result.insert(result.end(), dashes.begin() + static_cast<std::ptrdiff_t>(i) + 1, dashes.end());
        result.insert(result.end(), dashes.begin(), dashes.begin() + static_cast<std::ptrdiff_t>(i));
        if (cut)
            result.push_back(sign * (length - rest));
        return result;
    }
    return dashes;
}

// The family with its origin moved along its lines to the foot of the
// perpendicular from (0, 0), the dashes starting where they did.
LineFamily AtPerpendicularFoot(LineFamily family) {
    const double radians = family.angle * std::numbers::pi / 180;
    const double ux = std::cos(radians), uy = std::sin(radians);
    const double along = family.x * ux + family.y * uy;
    if (along == 0)
        return family;
    family.x = RoundedToDecimals(family.x - along * ux);
    family.y = RoundedToDecimals(family.y - along * uy);
    if (IsDashed(family)) {
        const double period = DashPeriod(family.dashes);
        double phase = std::fmod(-along, period);
        if (phase < 0)
            phase += period;
        family.dashes = DashesFromPhase(family.dashes, phase);
    }
    return family;
}

// The shift of a dashed family brought into the half period either side of
// 0 (whole dash periods change nothing); one already there is kept.
double ReducedShift(double shift, double period) {
    if (std::fabs(shift) <= period / 2 * (1 + kPhaseTolerance))
        return shift;
    return shift - std::round(shift / period) * period;
}

// Whether FreeCAD reads the reduced shift right: 0 and half the period are
// their own opposites.
bool ShiftSurvivesFlip(double reduced, double period) {
    const double tolerance = kPhaseTolerance * period;
    return std::fabs(reduced) <= tolerance || std::fabs(std::fabs(reduced) - period / 2) <= tolerance;
}

// The smallest number of lines (at most kFreeCadMaxSplit) after which the
// dashes repeat: n * shift a whole number of periods; 0 when none.
int RepeatLines(double reduced, double period) {
    for (int n = 1; n <= kFreeCadMaxSplit; ++n) {
        const double moved = n * reduced;
        if (std::fabs(moved - std::round(moved / period) * period) <= kPhaseTolerance * period * n)
            return n;
    }
    return 0;
}

std::string FamilyText(const LineFamily& family) {
    std::string line;
    for (double value : {family.angle, family.x, family.y, family.shift, family.offset})
        line += (line.empty() ? "" : ",") + FormatShortNumber(value, kFreeCadDecimals);
    for (double d : family.dashes)
        line += "," + FormatShortNumber(d, kFreeCadDecimals);
    return line;
}

bool SameFamily(const LineFamily& a, const LineFamily& b) {
    return a.angle == b.angle && a.x == b.x && a.y == b.y && a.shift == b.shift &&
           a.offset == b.offset && a.dashes == b.dashes;
}

bool HasDots(const std::vector<double>& dashes) {
    return std::any_of(dashes.begin(), dashes.end(), [](double d) { return d == 0; });
}

}  // namespace

std::vector<double> DotsAsShortDashes(std::vector<double> dashes) {
    if (!HasDots(dashes) || dashes.size() < 2)
        return dashes;
    // A dot beside a dash lies on its end, and a dot before another dot at
    // the same place: they go.
    std::vector<double> kept;
    const std::size_t n = dashes.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double before = dashes[(i + n - 1) % n], after = dashes[(i + 1) % n];
        if (dashes[i] == 0 && (before > 0 || after >= 0))
            continue;
        kept.push_back(dashes[i]);
    }
    if (kept.empty() || !HasDots(kept))
        return kept.empty() ? dashes : kept;
    // Each dot left lies between two gaps: the short dash starts at the dot
    // and takes the gap after it, or else ends at the dot and takes the gap
    // before it.
    const std::size_t m = kept.size();
    const auto take = [](double& gap) {
        if (!(-gap > kFreeCadDotDash))
            return false;
        gap = -RoundedToDecimals(-gap - kFreeCadDotDash);
        return true;
    };
    for (std::size_t i = 0; i < m; ++i)
        if (kept[i] == 0 && ((i + 1 < m && take(kept[i + 1])) || (i > 0 && take(kept[i - 1]))))
            kept[i] = kFreeCadDotDash;
    // A dot at one end of the list with its gap at the other: the list's end
    // is its start, so the short dash is written beside that gap, at the
    // end the dot lies on.
    if (m >= 2 && kept.back() == 0 && take(kept.front())) {
        kept.pop_back();
        kept.insert(kept.begin(), kFreeCadDotDash);
    } else if (m >= 2 && kept.front() == 0 && take(kept.back())) {
        kept.erase(kept.begin());
        kept.push_back(kFreeCadDotDash);
    }
    return kept;
}

FreeCadFaults FreeCadFaultsOf(const LineFamily& family) {
    FreeCadFaults faults;
    faults.negativeOffset = family.offset < 0;
    faults.dots = HasDots(family.dashes);
    if (!IsDashed(family))
        return faults;
    faults.dotsMended = faults.dots && !HasDots(DotsAsShortDashes(family.dashes));
    const double turn = TurnOf(family.angle);
    faults.reversedDashes = turn >= 180;
    const double period = DashPeriod(family.dashes);
    const double reduced = ReducedShift(family.shift, period);
    if (std::fmod(turn, 180.0) != 0 && !ShiftSurvivesFlip(reduced, period)) {
        faults.flippedShift = true;
        faults.repeatLines = RepeatLines(reduced, period);
    }
    return faults;
}

bool FreeCadLayoutMends(const FreeCadFaults& faults) {
    return !faults.flippedShift || faults.repeatLines > 0;
}

namespace {

// FreeCadFamilies before the dots are written as short dashes.
std::vector<LineFamily> FreeCadPlacedFamilies(const LineFamily& family) {
    LineFamily turned = family;
    if (turned.offset < 0) {
        turned.offset = -turned.offset;
        turned.shift = -turned.shift;
    }
    const double turn = TurnOf(turned.angle);
    if (turn >= 180) {
        // The same lines the other way: the dashes met in the opposite order.
        turned.angle = RoundedToDecimals(turn - 180);
        std::reverse(turned.dashes.begin(), turned.dashes.end());
    } else if (turned.angle != turn) {
        turned.angle = RoundedToDecimals(turn);
    }
    if (!IsDashed(turned))
        return {AtPerpendicularFoot(turned)};
    const double period = DashPeriod(turned.dashes);
    const double reduced = ReducedShift(turned.shift, period);
    if (reduced != turned.shift)
        turned.shift = RoundedToDecimals(reduced);
    const FreeCadFaults faults = FreeCadFaultsOf(turned);
    if (!faults.flippedShift || faults.repeatLines == 0)
        return {AtPerpendicularFoot(turned)};
    // Every repeatLines-th line from each of the first repeatLines lines:
    // families whose delta-x is whole dash periods, written as 0.
    const int n = faults.repeatLines;
    const double radians = turned.angle * std::numbers::pi / 180;
    const double ux = std::cos(radians), uy = std::sin(radians);
    std::vector<LineFamily> result;
    for (int k = 0; k < n; ++k) {
        LineFamily part = turned;
        part.x = turned.x + k * (turned.shift * ux - turned.offset * uy);
        part.y = turned.y + k * (turned.shift * uy + turned.offset * ux);
        part.shift = 0;
        part.offset = RoundedToDecimals(n * turned.offset);
        result.push_back(AtPerpendicularFoot(part));
    }
    return result;
}

}  // namespace

std::vector<LineFamily> FreeCadFamilies(const LineFamily& family) {
    std::vector<LineFamily> result = FreeCadPlacedFamilies(family);
    for (LineFamily& part : result)
        if (IsDashed(part))
            part.dashes = DotsAsShortDashes(std::move(part.dashes));
    return result;
}

std::vector<std::string> FreeCadFamilyLines(std::string_view line) {
    const std::optional<LineFamily> family = ReadFamilyLine(line);
    if (!family || !IsFinite(*family))
        return {std::string(line)};
    const std::vector<LineFamily> written = FreeCadFamilies(*family);
    if (written.size() == 1 && SameFamily(written.front(), *family))
        return {std::string(line)};
    std::vector<std::string> lines;
    for (const LineFamily& part : written)
        lines.push_back(FamilyText(part));
    return lines;
}

std::string PatternDescription(std::string_view text) {
    std::string description;
    for (char c : text) {
        const char d = (c == ',' || IsBlank(c)) ? ' ' : c;
        if (d == ' ' && (description.empty() || description.back() == ' '))
            continue;
        description += d;
    }
    return CutAtBlank(std::move(description), kMaxDescriptionLength);
}

std::string NameLine(std::string_view name, std::string_view description) {
    std::string line = "*" + std::string(name);
    if (!description.empty() && !SplitNameText(name).hasComma)
        line += ", " + std::string(description);
    return line;
}

std::string AutoCadPatternName(std::string_view name) {
    std::string result(SplitNameText(name).beforeComma);
    std::replace_if(result.begin(), result.end(), IsBlank, '_');
    return result;
}

std::string FitFamilyLine(std::string_view line, std::size_t maxLength) {
    if (line.size() <= maxLength)
        return std::string(line);
    // Only a plain decimal (no exponent) is rewritten with fewer decimals.
    const FamilyFields fields = ReadFamilyFields(line);
    std::size_t most = 0;
    for (const FamilyField& field : fields.pieces)
        if (field.IsPlainDecimal())
            most = std::max(most, field.number.syntax->fraction.size());
    std::string shortest;
    for (int decimals = static_cast<int>(std::min<std::size_t>(most, kMaxDecimals)); decimals >= 0;
         --decimals) {
        std::vector<std::string> written;
        written.reserve(fields.pieces.size());
        for (const FamilyField& field : fields.pieces)
            written.push_back(field.IsPlainDecimal() ? FormatShortNumber(FittedValue(field), decimals)
                                                     : std::string(field.value));
        for (const char* separator : {", ", ","}) {
            std::string joined;
            for (std::size_t i = 0; i < written.size(); ++i)
                joined += (i ? separator : "") + written[i];
            if (joined.size() <= maxLength)
                return joined;
            shortest = std::move(joined);
        }
    }
    return shortest;
}

PatternLayout LayOutPatternEntries(const HatchPattern& pattern, HeaderStyle style,
                                   PatTarget target) {
    PatternLayout layout;
    std::vector<std::string>& lines = layout.lines;
    std::vector<std::optional<std::size_t>>& entries = layout.entries;
    lines.reserve(pattern.lines.size() + 7);
    lines.push_back(";%UNITS=" + pattern.units);
    lines.push_back(";");
    if (target == PatTarget::AutoCad) {
        // A name that carries its own description (a loaded file's) keeps
        // it; only the name before the comma loses its blanks.
        const NameLineParts parts = SplitNameText(pattern.name);
        std::string description = pattern.description;
        if (parts.hasComma)
            description = PatternDescription(parts.description);
        const std::string written = AutoCadPatternName(pattern.name);
        const std::size_t room =
            kAutoCadLineLength - std::min(kAutoCadLineLength, written.size() + 3);
        lines.push_back(NameLine(written, CutAtBlank(std::move(description), room)));
    } else {
        lines.push_back(NameLine(pattern.name, pattern.description));
    }
    lines.push_back(";%TYPE=" + pattern.type);
    if (style == HeaderStyle::Figure)
        lines.push_back(";");
    entries.resize(lines.size());
    for (std::size_t entry = 0; entry < pattern.lines.size(); ++entry) {
        const std::string& line = pattern.lines[entry];
        const bool family = !line.empty() && line.front() != ';';
        // FreeCAD reads an empty line (an empty row's) as a family of zeros.
        if (target == PatTarget::FreeCad && line.empty())
            continue;
        if (target == PatTarget::FreeCad && family) {
            for (std::string& written : FreeCadFamilyLines(line)) {
                lines.push_back(std::move(written));
                entries.emplace_back(entry);
            }
            continue;
        }
        lines.push_back(target == PatTarget::AutoCad && family
                            ? FitFamilyLine(line, kAutoCadLineLength)
                            : line);
        entries.emplace_back(entry);
    }
    lines.push_back(";");
    if (target == PatTarget::AutoCad)
        lines.emplace_back();
    entries.resize(lines.size());
    return layout;
}

std::vector<std::string> LayoutPattern(const HatchPattern& pattern, HeaderStyle style,
                                       PatTarget target) {
    return LayOutPatternEntries(pattern, style, target).lines;
}

std::vector<std::vector<std::size_t>> RowsOfEntries(const PatternLayout& layout) {
    std::vector<std::vector<std::size_t>> rows(layout.entries.size());
    for (std::size_t line = 0; line < layout.entries.size(); ++line)
        if (layout.entries[line])
            rows[line] = {*layout.entries[line] + 1};
    return rows;
}

std::string PatFileBytes(const std::vector<std::string>& lines) {
    std::string bytes;
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    bytes.reserve(size);
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace quiltmark
