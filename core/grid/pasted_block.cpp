/*
 * Splits a pasted text into lines, and each line into cells at its tabs.
 */
#include "core/grid/pasted_block.h"

#include "core/text/text_lines.h"

namespace quiltmark {
namespace {

// Empty parts are kept: "a\t\tb" gives "a", "", "b", a trailing tab gives an empty last cell, and
// a text without a tab gives one part.
std::vector<std::string> SplitOn(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

}  // namespace

std::vector<std::vector<std::string>> PastedBlockRows(std::string_view block) {
    std::vector<std::vector<std::string>> rows;
    LineReader reader(block);
    for (std::string_view line; reader.Next(line);)
        rows.push_back(SplitOn(line, '\t'));
    // A block of one empty line gives no rows, so the paste does nothing.
    if (rows.size() == 1 && rows.front().size() == 1 && rows.front().front().empty())
        rows.clear();
    return rows;
}

}  // namespace quiltmark
