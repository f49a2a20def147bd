#include "core/pat_layout.h"

#include <algorithm>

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

// The decimals of a plain decimal number's text: digits after its point.
std::size_t DecimalsOf(std::string_view field) {
    std::size_t point = field.find('.');
    if (point == std::string_view::npos)
        return 0;
    std::size_t digits = 0;
    for (std::size_t i = point + 1; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
        ++digits;
    return digits;
}

// A plain decimal number: optional sign, digits with at most one point, at
// least one digit, nothing else (no exponent: its value is rewritten only
// where the text is a plain decimal).
bool IsPlainDecimal(std::string_view field) {
    std::size_t i = 0;
    if (i < field.size() && (field[i] == '-' || field[i] == '+'))
        ++i;
    std::size_t digits = 0, points = 0;
    for (; i < field.size(); ++i) {
        if (field[i] >= '0' && field[i] <= '9')
            ++digits;
        else if (field[i] == '.' && points++ == 0)
            continue;
        else
            return false;
    }
    return digits > 0;
}

}  // namespace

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
    if (!description.empty() && name.find(',') == std::string_view::npos)
        line += ", " + std::string(description);
    return line;
}

std::string AutoCadPatternName(std::string_view name) {
    std::string result(name);
    std::replace_if(result.begin(), result.end(), IsBlank, '_');
    return result;
}

std::string FitFamilyLine(std::string_view line, std::size_t maxLength) {
    if (line.size() <= maxLength)
        return std::string(line);
    std::vector<std::string> fields;
    std::size_t most = 0;
    for (std::size_t start = 0;;) {
        std::size_t comma = line.find(',', start);
        std::string_view field = Trim(line.substr(start, comma == std::string_view::npos
                                                              ? std::string_view::npos
                                                              : comma - start),
                                      TrimSet::SpacesAndTabs);
        fields.emplace_back(field);
        if (IsPlainDecimal(field))
            most = std::max(most, DecimalsOf(field));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    std::string shortest;
    for (int decimals = static_cast<int>(std::min<std::size_t>(most, kMaxDecimals)); decimals >= 0;
         --decimals) {
        std::vector<std::string> written;
        written.reserve(fields.size());
        for (const std::string& field : fields)
            written.push_back(IsPlainDecimal(field)
                                  ? FormatShortNumber(ParseNumber(field).value, decimals)
                                  : field);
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

std::vector<std::string> LayoutPattern(const HatchPattern& pattern, HeaderStyle style,
                                       PatTarget target) {
    std::vector<std::string> lines;
    lines.reserve(pattern.lines.size() + 7);
    lines.push_back(";%UNITS=" + pattern.units);
    lines.push_back(";");
    if (target == PatTarget::AutoCad) {
        // A name that carries its own description (a loaded file's) keeps
        // it; only the name before the comma loses its blanks.
        std::string_view name = pattern.name;
        std::string description = pattern.description;
        if (std::size_t comma = name.find(','); comma != std::string_view::npos) {
            description = PatternDescription(Trim(name.substr(comma + 1), TrimSet::SpacesAndTabs));
            name = name.substr(0, comma);
        }
        const std::string written = AutoCadPatternName(name);
        const std::size_t room =
            kAutoCadLineLength - std::min(kAutoCadLineLength, written.size() + 3);
        lines.push_back(NameLine(written, CutAtBlank(std::move(description), room)));
    } else {
        lines.push_back(NameLine(pattern.name, pattern.description));
    }
    lines.push_back(";%TYPE=" + pattern.type);
    if (style == HeaderStyle::Figure)
        lines.push_back(";");
    for (const std::string& line : pattern.lines) {
        const bool family = !line.empty() && line.front() != ';';
        lines.push_back(target == PatTarget::AutoCad && family
                            ? FitFamilyLine(line, kAutoCadLineLength)
                            : line);
    }
    lines.push_back(";");
    if (target == PatTarget::AutoCad)
        lines.emplace_back();
    return lines;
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
