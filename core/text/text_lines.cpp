/*
 * Lines, upper-casing, trims and header-line tests all work on string_views into the caller's
 * bytes. LineReader keeps only a position, so those bytes must outlive the reader and every line
 * it returns.
 */
#include "core/text/text_lines.h"

namespace quiltmark {

bool LineReader::Next(std::string_view& line) {
    // After "a\n", pos_ equals the size, so no empty last line is returned.
    if (pos_ >= bytes_.size())
        return false;
    const std::size_t end = bytes_.find_first_of("\r\n", pos_);
    if (end == std::string_view::npos) {
        line = bytes_.substr(pos_);
        pos_ = bytes_.size();
        return true;
    }
    line = bytes_.substr(pos_, end - pos_);
    pos_ = end + 1;
    // CR LF is one end, but a lone CR or LF each end a line. "a\r\n\r\nb" gives "a", "", "b", and
    // "a\n\rb" gives "a", "", "b".
    if (bytes_[end] == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n')
        ++pos_;
    return true;
}

std::string UpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

bool StartsWithUpper(std::string_view line, std::string_view prefix) {
    // Only the first prefix.size() characters are upper-cased. The prefix is not, so a lower-case
    // prefix never matches.
    return line.size() >= prefix.size() && UpperAscii(line.substr(0, prefix.size())) == prefix;
}

namespace {

bool Trimmed(char c, TrimSet set) {
    switch (set) {
    case TrimSet::Spaces: return c == ' ';
    case TrimSet::SpacesAndTabs: return c == ' ' || c == '\t';
    // Read as unsigned, so bytes 0x80 and above are kept.
    case TrimSet::SpacesAndControl: return static_cast<unsigned char>(c) <= 32;
    }
    // Reached only for a value outside the three enumerators.
    return false;
}

constexpr std::string_view kUnitsPrefix = ";%UNITS=";
constexpr std::string_view kTypePrefix = ";%TYPE=";

}  // namespace

std::string_view Trim(std::string_view text, TrimSet set) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && Trimmed(text[begin], set))
        ++begin;
    while (end > begin && Trimmed(text[end - 1], set))
        --end;
    return text.substr(begin, end - begin);
}

bool IsUnitsLine(std::string_view line) {
    // Strictly longer, so ";%UNITS=" alone is not a units line.
    return line.size() > kUnitsPrefix.size() && StartsWithUpper(line, kUnitsPrefix);
}

bool IsTypeLine(std::string_view line) {
    return line.size() > kTypePrefix.size() && StartsWithUpper(line, kTypePrefix);
}

std::optional<std::string> UnitsValue(std::string_view unitsLine) {
    // The prefix is skipped by its length, not compared. A line shorter than the prefix makes
    // substr throw, so the line should have passed IsUnitsLine. The value is not trimmed, so "mm "
    // is unknown.
    std::string units = UpperAscii(unitsLine.substr(kUnitsPrefix.size()));
    if (units == "MM" || units == "INCH")
        return units;
    return std::nullopt;
}

std::optional<std::string> TypeValue(std::string_view typeLine) {
    std::string type = UpperAscii(typeLine.substr(kTypePrefix.size()));
    if (type == "MODEL" || type == "DRAFTING")
        return type;
    return std::nullopt;
}

std::string UnitsText(std::string_view unitsLine) {
    if (auto known = UnitsValue(unitsLine))
        return *known;
    // An unknown value keeps the file's case: ";%units=Feet" gives "Feet", while ";%units=mm"
    // gives "MM".
    return std::string(unitsLine.substr(kUnitsPrefix.size()));
}

std::string TypeText(std::string_view typeLine) {
    if (auto known = TypeValue(typeLine))
        return *known;
    return std::string(typeLine.substr(kTypePrefix.size()));
}

// An exact comparison: the text must already be upper case.
bool IsKnownUnits(std::string_view units) { return units == "MM" || units == "INCH"; }

bool IsKnownType(std::string_view type) { return type == "MODEL" || type == "DRAFTING"; }

}  // namespace quiltmark
