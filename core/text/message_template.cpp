/*
 * Replaces %1 to %9 in one left-to-right pass, so a value that itself holds "%1" is not filled
 * again.
 */
#include "core/text/message_template.h"

namespace quiltmark {

std::string FillTemplate(std::string_view text, const std::vector<std::string>& values) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            // Only one digit is read, so "%12" is values[0] followed by "2". With two values, "%3"
            // stays as it is.
            const std::size_t place = static_cast<std::size_t>(text[i + 1] - '1');
            if (place < values.size()) {
                filled += values[place];
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

}  // namespace quiltmark
