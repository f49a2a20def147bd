/*
 * Looks up accuracy levels in the one shared table, by number with a fallback to level 0, or by a
 * text that names the level.
 */
#include "core/figure/accuracy_levels.h"

#include <iterator>
#include <string>

namespace quiltmark {

const AccuracyLevel& AccuracyLevelOf(int accuracy) {
    constexpr int count = static_cast<int>(std::size(kAccuracyLevels));
    return kAccuracyLevels[accuracy >= 0 && accuracy < count ? accuracy : 0];
}

std::optional<int> AccuracyFromText(std::string_view text) {
    for (std::size_t i = 0; i < std::size(kAccuracyLevels); ++i) {
        const AccuracyLevel& level = kAccuracyLevels[i];
        // The lowest index whose number text, selector item or English name equals the text wins.
        if (text == std::to_string(i) || text == level.item || text == level.name)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

}  // namespace quiltmark
