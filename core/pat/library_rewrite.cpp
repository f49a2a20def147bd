/*
 * Copies a library's bytes line by line while sorting each trimmed line the way the library reader
 * does: blank, comment and header lines, "*" name lines, and family lines for everything else.
 * PatternFamilyLines gathers the family lines inside one pattern's byte range. RewriteFamilyLines
 * counts name lines to know which pattern it is in, and swaps that pattern's family lines, in
 * order, for the texts of its rewrite. Each line keeps its own line end, taken from the source
 * bytes.
 */
#include "core/pat/library_rewrite.h"

#include <map>

#include "core/pat/name_header_lines.h"
#include "core/text/text_lines.h"

namespace quiltmark {
namespace {

// How the library's reader takes a trimmed line.
enum class LineKind { Other, Name, Family };

LineKind KindOf(std::string_view line) {
    // The header test is needed besides the ';' test because "%VERSION=" counts as a header
    // without a leading ';'. Any line that is not blank, comment, header or name counts as a
    // family line.
    if (line.empty() || line.front() == ';' || ReadPatHeaderLine(line))
        return LineKind::Other;
    return line.front() == '*' ? LineKind::Name : LineKind::Family;
}

// The length of the line end at `pos` (CR LF, CR, LF or none at the end).
std::size_t LineEndLength(std::string_view bytes, std::size_t pos) {
    if (pos >= bytes.size())
        return 0;
    // A lone CR or LF is one byte. At the end of the bytes the result is 0, for a last line
    // without an end.
    if (bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n')
        return 2;
    return 1;
}

}  // namespace

std::vector<std::string_view> PatternFamilyLines(std::string_view bytes, const PatPattern& pattern) {
    std::vector<std::string_view> lines;
    // A range outside the bytes gives no lines instead of a substr past the end.
    if (pattern.begin > pattern.end || pattern.end > bytes.size())
        return lines;
    LineReader reader(bytes.substr(pattern.begin, pattern.end - pattern.begin));
    std::string_view raw;
    while (reader.Next(raw)) {
        const std::string_view line = Trim(raw, TrimSet::SpacesAndTabs);
        if (KindOf(line) == LineKind::Family)
            lines.push_back(line);
    }
    return lines;
}

std::string RewriteFamilyLines(std::string_view bytes, const std::vector<FamilyLinesRewrite>& rewrites,
                               std::string_view units) {
    // Of two rewrites naming the same pattern, the later one wins.
    std::map<std::size_t, const FamilyLinesRewrite*> byPattern;
    for (const FamilyLinesRewrite& rewrite : rewrites)
        byPattern[rewrite.pattern] = &rewrite;
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    std::size_t start = 0;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The byte order mark is copied through and skipped, so the first line trims and sorts without
    // it.
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        out += kByteOrderMark;
        start = kByteOrderMark.size();
    }
    LineReader reader(bytes.substr(start));
    std::string_view raw;
    std::size_t pattern = 0;
    bool inPattern = false;
    const FamilyLinesRewrite* current = nullptr;
    std::size_t family = 0;
    while (reader.Next(raw)) {
        // Takes raw's offset within bytes, so the line end that follows it can be copied exactly
        // as written.
        const std::size_t begin = static_cast<std::size_t>(raw.data() - bytes.data());
        const std::size_t endLength = LineEndLength(bytes, begin + raw.size());
        const std::string_view end = bytes.substr(begin + raw.size(), endLength);
        const std::string_view line = Trim(raw, TrimSet::SpacesAndTabs);
        switch (KindOf(line)) {
            case LineKind::Name: {
                // The first name line opens pattern 0 and each later one moves to the next index;
                // family lines before any name meet a null rewrite and are copied unchanged.
                if (inPattern)
                    ++pattern;
                inPattern = true;
                auto found = byPattern.find(pattern);
                current = found == byPattern.end() ? nullptr : found->second;
                family = 0;
                break;
            }
            case LineKind::Family:
                // Family lines beyond the rewrite's count fall through and are copied as they
                // were.
                if (current && family < current->lines.size()) {
                    const std::optional<std::string>& text = current->lines[family++];
                    // An empty entry drops the line together with its line end.
                    if (!text)
                        continue;
                    out += *text;
                    out += end;
                    continue;
                }
                break;
            case LineKind::Other:
                if (!units.empty() && IsUnitsLine(line)) {
                    // Keeps the blanks and tabs that stood before the units line.
                    out += raw.substr(0, static_cast<std::size_t>(line.data() - raw.data()));
                    out += line.substr(0, 8);  // ";%UNITS=" as written
                    out += units;
                    out += end;
                    continue;
                }
                break;
        }
        out += raw;
        out += end;
    }
    return out;
}

}  // namespace quiltmark
