#include "core/freelines/free_line_file.h"

#include "core/numbers.h"
#include "core/pat_layout.h"
#include "core/text/message_template.h"
#include "core/text/text_lines.h"

namespace quiltmark {

const std::vector<std::string>& FreeLineColumnNames() {
    static const std::vector<std::string> names(std::begin(kFreeLineColumns), std::end(kFreeLineColumns));
    return names;
}
namespace {

// The text after the first `prefixLength` characters, examined as the first
// 255 characters only: a longer line has no value.
std::string RestAfter(std::string_view line, std::size_t prefixLength) {
    return CopyStrict(line, prefixLength + 1, line.size() - prefixLength);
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
        std::size_t comma = CharPos(',', rest);
        if (comma > 0) {
            field = TrimField(CopyStrict(rest, 1, comma - 1));
            rest = CopyStrict(rest, comma + 1, rest.size() - comma);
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
    const std::size_t comma = name.find(',');
    if (comma == std::string::npos)
        return name;
    std::string_view rest = Trim(std::string_view(name).substr(comma + 1), TrimSet::SpacesAndTabs);
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
        ++digits;
    const std::string_view words = rest.substr(digits);
    if (digits == 0 || (words != " line family" && words != " line families"))
        return name;
    return name.substr(0, comma);
}

}  // namespace

std::string FreeLinesDescription(std::size_t families) {
    return std::to_string(families) + (families == 1 ? " line family" : " line families");
}

std::vector<std::string> FreeLinePatternLines(const std::string& units, const std::string& name,
                                              const std::string& type,
                                              const std::vector<FreeLineRow>& rows,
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
    return LayoutPattern(pattern, HeaderStyle::Plain, target);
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
