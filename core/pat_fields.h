#pragma once

// The fields of a line family in a pattern file, as the reader and the check
// both see them: split at the commas, blanks and tabs trimmed from each, and
// one comma after the last field allowed (the readers take it). And how a
// field is named in their messages.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quiltmark {

// One field of a family line as it stands between its commas: the blanks and
// tabs before and after its value kept apart, so that a line can be written
// back with only a value changed.
struct RawFamilyField {
    std::string_view raw;  // the whole piece: before, value and after
    std::string_view before, value, after;
};

// Every piece between commas, in order; a final comma gives an empty last
// field, and an empty line one empty field.
std::vector<RawFamilyField> SplitAtCommas(std::string_view line);

// The fields' values (SplitAtCommas trimmed), with the one empty field
// after a final comma left out.
std::vector<std::string_view> SplitFamilyFields(std::string_view line);

// "the angle (field 1)" ... "the offset (field 5)", then
// "dash length 1 (field 6)" and on.
std::string FamilyFieldName(std::size_t index);

}  // namespace quiltmark
