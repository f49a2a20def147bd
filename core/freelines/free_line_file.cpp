#include "core/freelines/free_line_file.h"

#include "core/numbers.h"
#include "core/pat_layout.h"

namespace quiltmark {
namespace {

std::string UpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Leading and trailing blanks and control characters off.
std::string TrimField(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    return std::string(text.substr(begin, end - begin));
}

// The text after the first `prefixLength` characters, examined as the first
// 255 characters only: a longer line has no value.
std::string RestAfter(std::string_view line, std::size_t prefixLength) {
    return CopyStrict(line, prefixLength + 1, line.size() - prefixLength);
}

bool StartsWithUpper(std::string_view line, std::string_view prefix, std::size_t minimumLength) {
    return line.size() >= minimumLength &&
           UpperAscii(CopyStrict(line, 1, prefix.size())) == prefix;
}

FreeLineRow SplitFamily(std::string_view line) {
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
    return row;
}

template <typename Visit>
void ForEachLine(std::string_view bytes, Visit visit) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            if (!visit(bytes.substr(start)))
                return;
            break;
        }
        if (!visit(bytes.substr(start, end - start)))
            return;
        start = end + 1;
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
}

}  // namespace

std::string JoinFreeLineRow(const FreeLineRow& row) {
    std::string line = row[0];
    for (std::size_t column = 1; column < row.size(); ++column)
        if (!line.empty() && !row[column].empty())
            line += ", " + row[column];
    return line;
}

std::vector<std::string> FreeLinePatternLines(const std::string& units, const std::string& name,
                                              const std::string& type,
                                              const std::vector<FreeLineRow>& rows) {
    HatchPattern pattern{units, name, type, {}};
    pattern.lines.reserve(rows.size());
    for (const FreeLineRow& row : rows)
        pattern.lines.push_back(JoinFreeLineRow(row));
    return LayoutPattern(pattern, HeaderStyle::Plain);
}

FreeLineFile ReadFreeLineFile(std::string_view bytes) {
    FreeLineFile file;
    bool inHeader = true;
    ForEachLine(bytes, [&](std::string_view line) {
        if (inHeader) {
            if (StartsWithUpper(line, ";%UNITS=", 9)) {
                std::string units = UpperAscii(RestAfter(line, 8));
                if (units == "MM" || units == "INCH")
                    file.units = units;
                return true;
            }
            if (line.size() >= 2 && line[0] == '*') {
                file.name = RestAfter(line, 1);
                return true;
            }
            if (StartsWithUpper(line, ";%TYPE=", 8)) {
                std::string type = UpperAscii(RestAfter(line, 7));
                if (type == "MODEL" || type == "DRAFTING")
                    file.type = type;
                return true;
            }
            if (StartsWithUpper(line, "%VERSION=", 9))
                return true;
        }
        if (!line.empty() && line[0] == ';')
            return true;
        if (!line.empty() && line[0] != '*') {
            file.rows.push_back(SplitFamily(line));
            inHeader = false;
            return true;
        }
        if (!inHeader && line.size() >= 2 && line[0] == '*') {
            file.secondPatternMet = true;
            return false;
        }
        return true;
    });
    return file;
}

}  // namespace quiltmark
