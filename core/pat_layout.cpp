#include "core/pat_layout.h"

namespace quiltmark {

std::vector<std::string> LayoutPattern(const HatchPattern& pattern, HeaderStyle style) {
    std::vector<std::string> lines;
    lines.reserve(pattern.lines.size() + 6);
    lines.push_back(";%UNITS=" + pattern.units);
    lines.push_back(";");
    lines.push_back("*" + pattern.name);
    lines.push_back(";%TYPE=" + pattern.type);
    if (style == HeaderStyle::Figure)
        lines.push_back(";");
    lines.insert(lines.end(), pattern.lines.begin(), pattern.lines.end());
    lines.push_back(";");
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
