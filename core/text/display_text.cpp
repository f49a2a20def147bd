/*
 * Checks whether bytes form well-formed UTF-8 by walking each sequence from its lead byte. When
 * they do not, DisplayText re-encodes every byte as the Latin-1 character of its value.
 * CharacterCount counts the bytes that are not continuation bytes.
 */
#include "core/text/display_text.h"

namespace quiltmark {

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length;
        // Only the second byte gets a narrowed range; the default is 80 to BF. For example, lead
        // E0 needs A0 to BF, so E0 80 80 is refused.
        unsigned char low = 0x80, high = 0xBF;  // range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0;  // overlong
            else if (c == 0xED)
                high = 0x9F;  // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90;  // overlong
            else if (c == 0xF4)
                high = 0x8F;  // above U+10FFFF
        } else {
            // Continuation bytes 80 to BF, the overlong leads C0 and C1, and F5 to FF can never
            // start a sequence.
            return false;
        }
        // Checked before bytes[i + 1] is read, so a sequence cut off at the end is refused rather
        // than read past the view.
        if (n - i < length)
            return false;
        const unsigned char second = static_cast<unsigned char>(bytes[i + 1]);
        if (second < low || second > high)
            return false;
        // Third and fourth bytes need only the 10xxxxxx form.
        for (std::size_t k = 2; k < length; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

std::string DisplayText(std::string_view bytes) {
    if (IsValidUtf8(bytes))
        return std::string(bytes);
    std::string text;
    // Each byte becomes at most two bytes.
    text.reserve(bytes.size() * 2);
    for (char byte : bytes) {
        const unsigned char c = static_cast<unsigned char>(byte);
        if (c < 0x80) {
            text += byte;
        } else {
            // For example, byte E9 gives C0|3 = C3 and 80|29 = A9, so it becomes C3 A9.
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (char byte : utf8)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

}  // namespace quiltmark
