/*
 * Checks a DXF file's pairs before dxflib sees them, and lists entities from the same pairs. Both
 * public readers walk the bytes through DxfLines, which splits at LF only and counts from 1, so
 * line numbers in messages match the lines dxflib reads. CheckDxfGroups stops at the first pair
 * that fails and, on success, reports how many lines and bytes lead up to the 0 / EOF pair.
 * ListDxfEntities expects a file that passed that check, tracks section and block state from pair
 * to pair, and hands each wanted entity, with the box of its 10/20 points, to a callback.
 */
#include "core/dxf/dxf_groups.h"

#include <algorithm>
#include <optional>
#include <charconv>
#include <cmath>
#include <set>
#include <system_error>

namespace quiltmark {
namespace {

// Compared with the first bytes only, so such a file is named as binary instead of failing later
// as a bad group code.
constexpr std::string_view kBinarySentinel = "AutoCAD Binary DXF";

// Strips spaces, tabs and CRs from both ends; an LF never reaches here because DxfLines already
// cut the line there. An all-blank line becomes empty, which both number readers then refuse.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A piece of a line to quote in a message: printable, and short.
std::string Quoted(std::string_view text) {
    std::string shown;
    // At most 40 bytes are shown, and each byte outside 32..126 becomes '?', so a line of binary
    // junk still gives a short, printable message.
    for (char c : text.substr(0, 40)) {
        const auto u = static_cast<unsigned char>(c);
        shown += (u >= 32 && u < 127) ? c : '?';
    }
    // Marks that bytes beyond the first 40 were left out.
    if (text.size() > 40)
        shown += "...";
    return "\"" + shown + "\"";
}

// Accepts one leading '+', which std::from_chars does not, then requires the whole rest to be a
// long: "12.0" fails because from_chars stops at the dot, and "+" alone fails as empty.
bool ReadsAsInteger(std::string_view text, long& value) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Same rule for reals, in fixed or exponent form; the value must also be finite, so "inf" and
// "nan" fail, and "1e400" fails with an out-of-range error.
bool ReadsAsNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                              std::chars_format::general);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() &&
           std::isfinite(value);
}

// The group codes whose values are numbers (reals, and whole numbers that
// writers sometimes give with decimals).
bool IsNumberCode(long code) {
    // Closed ranges with both ends included; values of codes outside them are not checked for
    // being numbers.
    const auto in = [code](long low, long high) { return low <= code && code <= high; };
    return in(10, 59) || in(60, 79) || in(90, 99) || in(110, 149) || in(160, 179) ||
           in(210, 239) || in(270, 299) || in(370, 389) || in(400, 409) || in(420, 429) ||
           in(440, 469) || in(1010, 1071);
}

// The counts by which dxflib sets aside room before it reads what they count
// (vertices, knots, control points, boundary edges): a count no file of this
// length can hold is a damaged or hostile file, and is refused before dxflib
// asks for the memory.
bool IsCountOf(std::string_view entity, long code) {
    // A count is tied to the entity kind it sits in; the same code in any other entity is no
    // count.
    if (entity == "LWPOLYLINE")
        return code == 90;
    if (entity == "SPLINE")
        return code == 72 || code == 73 || code == 74;
    if (entity == "HATCH")
        return code == 91 || code == 92 || code == 93 || code == 72 || code == 73;
    if (entity == "LEADER")
        return code == 76;
    return false;
}

// A failed check: ok stays false, and lines and size stay 0.
DxfGroupCheck Stop(std::size_t line, std::string reason) {
    DxfGroupCheck check;
    check.line = line;
    check.reason = std::move(reason);
    return check;
}

// The file's lines as dxflib reads them: each ends at an LF only (a CR
// before it stays on the line), counted from 1.
class DxfLines {
public:
    // Keeps a view only; the bytes must outlive this object.
    explicit DxfLines(std::string_view bytes) : bytes_(bytes) {}

    // The next line without its LF, or false at the end of the bytes.
    bool Next(std::string_view& line) {
        if (position_ >= bytes_.size())
            return false;
        // A last line without an LF runs to the end of the bytes.
        std::size_t end = bytes_.find('\n', position_);
        if (end == std::string_view::npos)
            end = bytes_.size();
        line = bytes_.substr(position_, end - position_);
        // After a last line without an LF, position_ is one past the size; Read clamps it, and the
        // next call to Next reports the end.
        position_ = end + 1;
        ++number_;
        return true;
    }
    std::size_t Number() const { return number_; }
    // The bytes read so far, the last line's LF included.
    std::size_t Read() const { return std::min(position_, bytes_.size()); }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
    std::size_t number_ = 0;
};

}  // namespace

DxfGroupCheck CheckDxfGroups(std::string_view bytes) {
    if (bytes.substr(0, kBinarySentinel.size()) == kBinarySentinel)
        return Stop(1, "a binary DXF; only text (ASCII) DXF files can be read: save the drawing as "
                       "an ASCII DXF");
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return Stop(1, "the file is empty");

    DxfLines lines(bytes);
    const auto nextLine = [&](std::string_view& line) { return lines.Next(line); };

    // Each counted part needs at least one line, so a count above the file's line count cannot be
    // real. E.g. a 10-line file whose LWPOLYLINE claims 500 vertices is stopped at that count's
    // value line.
    const std::size_t totalLines =
        static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    // Points into `bytes` and holds the value of the latest code 0 pair, so each count is judged
    // by the kind of the entity it belongs to.
    std::string_view entity;  // the entity whose groups are read

    std::string_view codeLine, valueLine;
    while (nextLine(codeLine)) {
        // Measured before trimming, so blanks around the code count towards the limit.
        if (codeLine.size() > kMaxDxfLineLength)
            return Stop(lines.Number(), "the line is longer than " + std::to_string(kMaxDxfLineLength) +
                                        " characters");
        if (codeLine.find('\0') != std::string_view::npos)
            return Stop(lines.Number(), "a zero byte: this is no text DXF");
        const std::string_view codeText = Trimmed(codeLine);
        long code = 0;
        // A code outside -5..1071 is taken as a sign that the pairs have fallen out of step or
        // that this is not DXF.
        if (!ReadsAsInteger(codeText, code) || code < -5 || code > 1071)
            return Stop(lines.Number(), "a group code (a whole number) was expected, found " +
                                        Quoted(codeText) + ": this is no DXF file, or a damaged one");
        // Kept so the cut-off message names the code's line.
        const std::size_t codeLineNumber = lines.Number();
        if (!nextLine(valueLine))
            return Stop(codeLineNumber, "the file ends after a group code, without its value: it is "
                                        "cut off");
        if (valueLine.size() > kMaxDxfLineLength)
            return Stop(lines.Number(), "the line is longer than " + std::to_string(kMaxDxfLineLength) +
                                        " characters");
        if (valueLine.find('\0') != std::string_view::npos)
            return Stop(lines.Number(), "a zero byte: this is no text DXF");
        const std::string_view value = Trimmed(valueLine);
        // Only values of number codes are checked; any text is accepted for the other codes.
        if (IsNumberCode(code) && !ReadsAsNumber(value))
            return Stop(lines.Number(), Quoted(value) + " is not a number (group code " +
                                        std::to_string(code) + ")");
        // Section markers such as SECTION and ENDSEC land here too; they name no counts, so
        // IsCountOf stays false for them.
        if (code == 0)
            entity = value;
        if (IsCountOf(entity, code)) {
            long count = 0;
            // A count must be a whole, non-negative number no greater than totalLines. "5.0"
            // passes the number check above but fails here.
            if (!ReadsAsInteger(value, count) || count < 0 ||
                static_cast<std::size_t>(count) > totalLines)
                return Stop(lines.Number(), "the " + std::string(entity) + " counts " + Quoted(value) +
                                            " parts (group code " + std::to_string(code) +
                                            "): more than the file can hold");
        }
        // Nothing after the 0 / EOF pair is looked at; size ends at that pair's LF, so the caller
        // can hand dxflib just that prefix.
        if (code == 0 && value == "EOF") {
            DxfGroupCheck check;
            check.ok = true;
            check.lines = lines.Number();
            check.size = lines.Read();
            return check;
        }
    }
    // Reached when the bytes run out between pairs; the last line read is named.
    return Stop(lines.Number(), "the file ends without its end marker (0 / EOF): it is cut off");
}

void ListDxfEntities(std::string_view bytes,
                     const std::function<bool(std::string_view kind, bool inBlock)>& wanted,
                     const std::function<void(const DxfEntityMark&)>& found) {
    std::string_view section;           // the name of the section being read
    bool sectionNamed = true;           // its name was read (or no section is open)
    bool inBlock = false, blockHeader = false;
    std::string block;                  // the block being read, upper case
    // Whether the block being read is the first with its name; set when that name is read.
    bool firstDefinition = true;
    // Upper-case names of the blocks met so far, used to spot a repeated definition.
    std::set<std::string> blocksSeen;
    std::optional<DxfEntityMark> mark;  // the entity being read, when it is wanted
    bool xRead = false;                 // a code 10 value waits for its code 20
    double x = 0;

    DxfLines lines(bytes);
    // Trimmed here, so codes and values compare without blanks around them.
    const auto nextLine = [&](std::string_view& line) {
        if (!lines.Next(line))
            return false;
        line = Trimmed(line);
        return true;
    };
    // Parsed like ReadsAsNumber, but any parse error is ignored and the value stays 0.
    const auto number = [](std::string_view text) {
        if (!text.empty() && text.front() == '+')
            text.remove_prefix(1);
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
        return value;
    };

    std::string_view codeText, value;
    // Stops when the bytes end, including after a code line that has no value line.
    while (nextLine(codeText) && nextLine(value)) {
        long code = 0;
        // A code that is not a whole number ends the listing.
        if (!ReadsAsInteger(codeText, code))
            break;
        // Every code 0 ends the entity in progress, so it is handed to found before anything else.
        if (code == 0) {
            if (mark)
                found(*mark);
            mark.reset();
            xRead = false;
            if (value == "EOF")
                break;
            // The section's name arrives in the next code 2 pair.
            if (value == "SECTION") {
                sectionNamed = false;
                continue;
            }
            if (value == "ENDSEC") {
                section = {};
                continue;
            }
            // BLOCK and ENDBLK bracket a block's entities only inside the BLOCKS section.
            if (section == "BLOCKS" && value == "BLOCK") {
                inBlock = blockHeader = true;
                block.clear();
                continue;
            }
            if (section == "BLOCKS" && value == "ENDBLK") {
                inBlock = blockHeader = false;
                continue;
            }
            // Any other code 0 ends the block header, so a later code 2 inside an entity is not
            // taken for the block's name.
            blockHeader = false;
            // Only ENTITIES, and BLOCKS between BLOCK and ENDBLK, hold marks; entities of other
            // sections are passed over.
            const bool entities = section == "ENTITIES" || (section == "BLOCKS" && inBlock);
            if (entities && wanted(value, section == "BLOCKS")) {
                DxfEntityMark entity;
                entity.kind = std::string(value);
                if (section == "BLOCKS") {
                    entity.block = block;
                    entity.firstDefinition = firstDefinition;
                }
                mark = std::move(entity);
            }
            continue;
        }
        // The first code 2 after SECTION is the section's name.
        if (code == 2 && !sectionNamed) {
            section = value;
            sectionNamed = true;
            continue;
        }
        // Only the first code 2 of a block header names the block, upper-cased so repeated names
        // match regardless of case.
        if (code == 2 && blockHeader && block.empty()) {
            block = std::string(value);
            for (char& c : block)
                if (c >= 'a' && c <= 'z')
                    c = static_cast<char>(c - 'a' + 'A');
            // insert returns false for a name already seen, which marks the second and later
            // definitions.
            firstDefinition = blocksSeen.insert(block).second;
            continue;
        }
        // Groups of unwanted entities and of headers go no further.
        if (!mark)
            continue;
        if (code == 67) {
            mark->paperSpace = number(value) == 1;
        } else if (code == 10) {
            x = number(value);
            xRead = true;
        } else if (code == 20 && xRead) {
            const double y = number(value);
            mark->x0 = mark->hasBox ? std::min(mark->x0, x) : x;
            mark->y0 = mark->hasBox ? std::min(mark->y0, y) : y;
            mark->x1 = mark->hasBox ? std::max(mark->x1, x) : x;
            mark->y1 = mark->hasBox ? std::max(mark->y1, y) : y;
            mark->hasBox = true;
            xRead = false;
        }
    }
    // The last entity, when no code 0 follows it before the bytes end.
    if (mark)
        found(*mark);
}

std::string DxfReadFailure(std::string_view fileName, std::size_t line, std::string_view reason) {
    return std::string(fileName) + ": line " + std::to_string(line) + ": " + std::string(reason);
}

}  // namespace quiltmark
