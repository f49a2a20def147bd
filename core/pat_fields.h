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

std::vector<std::string_view> SplitFamilyFields(std::string_view line);

// "the angle (field 1)" ... "the offset (field 5)", then
// "dash length 1 (field 6)" and on.
std::string FamilyFieldName(std::size_t index);

}  // namespace quiltmark
