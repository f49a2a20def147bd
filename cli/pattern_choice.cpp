/*
 * Turns an optional pattern name into an index of library.patterns: 0 without a name, else
 * FindPattern's result, where any index past the end is reported as unknown.
 */
#include "cli/commands.h"
#include "core/text/display_text.h"

namespace quiltmark::cli {

bool ChoosePattern(const std::string& input, const PatLibrary& library,
                   const std::optional<std::string>& name, std::size_t& index) {
    if (!name) {
        index = 0;
        return true;
    }
    index = FindPattern(library, *name);
    if (index < library.patterns.size())
        return true;
    PrintError(input + ": no pattern named \"" + DisplayText(*name) + "\"");
    return false;
}

}  // namespace quiltmark::cli
