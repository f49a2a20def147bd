/*
 * Splits one family line at its commas into fields that keep the blanks around their values, and
 * reduces those fields to their bare values for the reader and the check. It also names a field by
 * its index for their messages.
 */
#include "core/pat_fields.h"

#include "core/text/text_lines.h"

namespace quiltmark {

std::vector<RawFamilyField> SplitAtCommas(std::string_view line) {
    std::vector<RawFamilyField> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        const std::string_view raw =
            line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        const std::string_view value = Trim(raw, TrimSet::SpacesAndTabs);
        // An all-blank field keeps its blanks in front of its empty value.
        const std::size_t lead = value.empty() ? raw.size() : static_cast<std::size_t>(value.data() - raw.data());
        fields.push_back({raw, raw.substr(0, lead), value, raw.substr(lead + value.size())});
        if (comma == std::string_view::npos)
            return fields;
        start = comma + 1;
    }
}

std::vector<std::string_view> SplitFamilyFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (const RawFamilyField& field : SplitAtCommas(line))
        fields.push_back(field.value);
    // The size test keeps the single empty field of an empty line. "1,2," gives "1" and "2", while
    // ",," gives two empty fields.
    if (fields.size() > 1 && fields.back().empty())
        fields.pop_back();
    return fields;
}

std::string FamilyFieldName(std::size_t index) {
    static const char* const kNames[] = {"angle", "origin x", "origin y", "shift", "offset"};
    // Indices 0 to 4 have fixed names; index 5 becomes "dash length 1 (field 6)".
    if (index < 5)
        return "the " + std::string(kNames[index]) + " (field " + std::to_string(index + 1) + ")";
    return "dash length " + std::to_string(index - 4) + " (field " + std::to_string(index + 1) + ")";
}

}  // namespace quiltmark
