#pragma once

// A message with numbered places, "%1" to "%9", for the values it names (row
// numbers, lengths, file names). The core fills the English text for files
// and the command-line tool; the window fills the same text in the user's
// language (gui/core_texts.h), which is why the core keeps the text whole
// instead of gluing it together from pieces.

#include <string>
#include <string_view>
#include <vector>

namespace quiltmark {

// `text` with every "%N" replaced by values[N - 1]; a place without a value
// stays as it is.
std::string FillTemplate(std::string_view text, const std::vector<std::string>& values);

}  // namespace quiltmark
