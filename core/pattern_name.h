#pragma once

// The name of a pattern: the one thing a drawing program lists and finds a
// pattern by. A file whose name line is a bare "*" (or "*" and blanks) is
// listed without a name or not at all, so no writer writes one.

#include <string_view>
#include "core/text/translatable.h"

namespace quiltmark {

// True when the name is empty or holds only blanks and other characters of
// code 32 and below.
bool IsBlankPatternName(std::string_view name);

// Said by every writer (each tab, each command of the tool) that refuses a
// blank name; nothing is written then.
inline constexpr const char* kBlankPatternNameMessage =
    QT_TRANSLATE_NOOP("Core", "The hatch has no name: type a name for the pattern, a drawing program lists it by that name.");

}  // namespace quiltmark
