#pragma once

// The walk of a pattern file's lines that the library reader and the check
// share: where each line lies, and which kind of line the readers take it
// for.

#include <cstddef>
#include <string_view>

#include "core/pat/name_header_lines.h"
#include "core/text/text_lines.h"

namespace quiltmark {

struct PatFileLine {
    enum class Kind {
        Empty,    // nothing but blanks
        Comment,  // ";..." (the header lines among them) or "%VERSION=..."
        Name,     // "*NAME" or "*NAME, DESCRIPTION": a pattern starts
        Family,   // anything else: a line family, read or not
    };
    Kind kind = Kind::Empty;
    std::string_view raw;   // the line without its line end
    std::string_view text;  // the line without blanks and tabs at either end
    std::size_t number = 0;  // from 1, the byte-order mark no line of its own
    // Byte offsets into the whole file: the line's first byte, and just past
    // its line end.
    std::size_t begin = 0, end = 0;
    bool ended = false;  // a line end follows (only the last line may lack one)
};

// The UTF-8 byte-order mark a file may start with; no part of the first line.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Calls visit(const PatFileLine&) for every line of a pattern file's bytes,
// lines ended at CR, LF or CR LF as every reader takes them. Returns whether
// the bytes start with a byte-order mark.
template <typename Visit>
bool WalkPatFileLines(std::string_view bytes, Visit&& visit) {
    const bool byteOrderMark = bytes.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark;
    LineReader lines(bytes.substr(byteOrderMark ? kUtf8ByteOrderMark.size() : 0));
    PatFileLine line;
    while (lines.Next(line.raw)) {
        ++line.number;
        line.begin = static_cast<std::size_t>(line.raw.data() - bytes.data());
        line.end = line.begin + line.raw.size();
        line.ended = line.end < bytes.size();
        if (line.ended)
            line.end += bytes[line.end] == '\r' && line.end + 1 < bytes.size() && bytes[line.end + 1] == '\n' ? 2 : 1;
        line.text = Trim(line.raw, TrimSet::SpacesAndTabs);
        if (line.text.empty())
            line.kind = PatFileLine::Kind::Empty;
        else if (line.text.front() == ';' || ReadPatHeaderLine(line.text))
            line.kind = PatFileLine::Kind::Comment;
        else if (line.text.front() == '*')
            line.kind = PatFileLine::Kind::Name;
        else
            line.kind = PatFileLine::Kind::Family;
        visit(static_cast<const PatFileLine&>(line));
    }
    return byteOrderMark;
}

}  // namespace quiltmark
