/*
 * Treats a name as blank when every byte, read unsigned, is 32 or below.
 */
#include "core/pattern_name.h"

namespace quiltmark {

bool IsBlankPatternName(std::string_view name) {
    for (char c : name)
        if (static_cast<unsigned char>(c) > 32)
            return false;
    return true;
}

}  // namespace quiltmark
