#include "core/pat_fields.h"

#include "core/text/text_lines.h"

namespace quiltmark {

std::vector<std::string_view> SplitFamilyFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            fields.push_back(Trim(line.substr(start), TrimSet::SpacesAndTabs));
            break;
        }
        fields.push_back(Trim(line.substr(start, comma - start), TrimSet::SpacesAndTabs));
        start = comma + 1;
    }
    if (fields.size() > 1 && fields.back().empty())
        fields.pop_back();
    return fields;
}

std::string FamilyFieldName(std::size_t index) {
    static const char* const kNames[] = {"angle", "origin x", "origin y", "shift", "offset"};
    if (index < 5)
        return "the " + std::string(kNames[index]) + " (field " + std::to_string(index + 1) + ")";
    return "dash length " + std::to_string(index - 4) + " (field " + std::to_string(index + 1) + ")";
}

}  // namespace quiltmark
