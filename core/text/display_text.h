#pragma once

// The text a file's bytes show: pattern files come in UTF-8 and, older ones,
// in Latin-1, without saying which. Shown text is decoded as
// UTF-8 where the bytes are valid UTF-8, as Latin-1 where they are not; the
// bytes themselves are never changed by reading or writing them back.

#include <string>
#include <string_view>

namespace quiltmark {

// True when the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The bytes as UTF-8 text: unchanged when valid UTF-8, else each byte read
// as the Latin-1 character of its value.
std::string DisplayText(std::string_view bytes);

// The number of characters of UTF-8 text (for lining up columns).
std::size_t CharacterCount(std::string_view utf8);

}  // namespace quiltmark
