/*
 * Splits name lines and recognises header lines, returning views into the caller's text, so the
 * parts live only as long as that text does.
 */
#include "core/pat/name_header_lines.h"

#include "core/text/text_lines.h"

namespace quiltmark {

NameLineParts SplitNameText(std::string_view text) {
    NameLineParts parts;
    parts.text = text;
    const std::size_t comma = text.find(',');
    parts.hasComma = comma != std::string_view::npos;
    // With no comma the position is npos, so substr takes the whole text. For example "SQUARE,
    // grid" gives the name "SQUARE" and the description "grid".
    parts.beforeComma = text.substr(0, comma);
    parts.name = Trim(parts.beforeComma, TrimSet::SpacesAndTabs);
    if (parts.hasComma)
        parts.description = Trim(text.substr(comma + 1), TrimSet::SpacesAndTabs);
    return parts;
}

std::optional<NameLineParts> ReadNameLine(std::string_view line) {
    if (line.empty() || line.front() != '*')
        return std::nullopt;
    return SplitNameText(line.substr(1));
}

std::optional<PatHeaderLine> ReadPatHeaderLine(std::string_view line) {
    // Trimmed first, so indented header lines still match their prefix.
    line = Trim(line, TrimSet::SpacesAndTabs);
    constexpr std::string_view kUnits = ";%UNITS=", kType = ";%TYPE=", kVersion = ";%VERSION=";
    std::string_view prefix;
    PatHeaderKind kind = PatHeaderKind::Units;
    if (IsUnitsLine(line))
        kind = PatHeaderKind::Units, prefix = kUnits;
    else if (IsTypeLine(line))
        kind = PatHeaderKind::Type, prefix = kType;
    else if (StartsWithUpper(line, kVersion))
        kind = PatHeaderKind::Version, prefix = kVersion;
    else if (StartsWithUpper(line, kVersion.substr(1)))
        kind = PatHeaderKind::Version, prefix = kVersion.substr(1);
    else
        return std::nullopt;
    return PatHeaderLine{kind, Trim(line.substr(prefix.size()), TrimSet::SpacesAndTabs)};
}

}  // namespace quiltmark
