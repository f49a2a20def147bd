#include "core/freelines/free_line_file.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/pat/name_header_lines.h"
#include "core/pat_layout.h"
#include "core/text/message_template.h"
#include "core/text/text_lines.h"

namespace quiltmark {

const std::vector<std::string>& FreeLineColumnNames() {
    static const std::vector<std::string> names(std::begin(kFreeLineColumns), std::end(kFreeLineColumns));
    return names;
}
namespace {

// A line is read as its first 255 characters: a piece of it that reaches
// past them reads as empty, so a longer line keeps no value there.
constexpr std::size_t kReadLength = 255;

std::string Piece(std::string_view text, std::size_t start, std::size_t count) {
    const std::size_t read = std::min(text.size(), kReadLength);
    if (count == 0 || start > read || count > read - start)
        return {};
    return std::string(text.substr(start, count));
}

// The text after the first `prefixLength` characters.
std::string RestAfter(std::string_view line, std::size_t prefixLength) {
    return Piece(line, prefixLength, line.size() - prefixLength);
}

std::string TrimField(std::string_view text) {
    return std::string(Trim(text, TrimSet::SpacesAndControl));
}

// The seven fields of a family; `dropped` tells whether text is left after
// the seventh (further dash lengths the grid cannot hold).
FreeLineRow SplitFamily(std::string_view line, bool& dropped) {
    FreeLineRow row;
    std::string rest(line);
    for (std::string& field : row) {
        const std::size_t comma = rest.find(',');
        if (comma != std::string::npos) {
            field = TrimField(Piece(rest, 0, comma));
            rest = Piece(rest, comma + 1, rest.size() - comma - 1);
        } else {
            field = TrimField(rest);
            rest.clear();
        }
    }
    dropped = !TrimField(rest).empty();
    return row;
}

}  // namespace

std::string DroppedDashesWarning(const std::vector<std::size_t>& rows) {
    if (rows.empty())
        return {};
    std::string list;
    for (std::size_t i = 0; i < rows.size(); ++i)
        list += (i ? ", " : "") + FillTemplate(kDroppedDashesRowText, {std::to_string(rows[i])});
    return FillTemplate(kDroppedDashesText, {list});
}

std::string JoinFreeLineRow(const FreeLineRow& row) {
    std::string line = row[0];
    for (std::size_t column = 1; column < row.size(); ++column)
        if (!line.empty() && !row[column].empty())
            line += ", " + row[column];
    return line;
}

namespace {

// The name without a description of the form FreeLinesDescription writes
// (blanks around it allowed); other names as they are.
std::string WithoutOwnCount(const std::string& name) {
    const NameLineParts parts = SplitNameText(name);
    if (!parts.hasComma)
        return name;
    const std::string_view rest = parts.description;
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
        ++digits;
    const std::string_view words = rest.substr(digits);
    if (digits == 0 || (words != " line family" && words != " line families"))
        return name;
    return std::string(parts.beforeComma);
}

}  // namespace

std::string FreeLinesDescription(std::size_t families) {
    return std::to_string(families) + (families == 1 ? " line family" : " line families");
}

std::vector<std::string> FreeLinePatternLines(const std::string& units, const std::string& name,
                                              const std::string& type,
                                              const std::vector<FreeLineRow>& rows,
                                              PatTarget target) {
    return FreeLinePatternLayout(units, name, type, rows, target).lines;
}

PatternLayout FreeLinePatternLayout(const std::string& units, const std::string& name,
                                    const std::string& type, const std::vector<FreeLineRow>& rows,
                                    PatTarget target) {
    HatchPattern pattern{units, name, type, {}};
    pattern.lines.reserve(rows.size());
    std::size_t families = 0;
    for (const FreeLineRow& row : rows) {
        pattern.lines.push_back(JoinFreeLineRow(row));
        families += pattern.lines.back().empty() ? 0 : 1;
    }
    // A name with a comma carries its own description (a loaded file's),
    // unless that is the count this writer put there: it follows the rows.
    pattern.name = WithoutOwnCount(pattern.name);
    pattern.description = FreeLinesDescription(families);
    return LayOutPatternEntries(pattern, HeaderStyle::Plain, target);
}

FreeLineFile ReadFreeLineFile(std::string_view bytes) {
    FreeLineFile file;
    bool inHeader = true;
    LineReader lines(bytes);
    std::string_view line;
    while (lines.Next(line)) {
        if (inHeader) {
            if (IsUnitsLine(line)) {
                file.units = UnitsText(line);
                continue;
            }
            if (line.size() >= 2 && line[0] == '*') {
                file.name = RestAfter(line, 1);
                continue;
            }
            if (IsTypeLine(line)) {
                file.type = TypeText(line);
                continue;
            }
            if (line.size() >= 9 && StartsWithUpper(line, "%VERSION="))
                continue;
        }
        if (!line.empty() && line[0] == ';')
            continue;
        if (!line.empty() && line[0] != '*') {
            bool dropped = false;
            file.rows.push_back(SplitFamily(line, dropped));
            if (dropped)
                file.droppedDashRows.push_back(file.rows.size());
            inHeader = false;
            continue;
        }
        if (!inHeader && line.size() >= 2 && line[0] == '*') {
            file.secondPatternMet = true;
            break;
        }
    }
    return file;
}

}  // namespace quiltmark
