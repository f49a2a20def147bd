#pragma once

// The accuracy levels of the figure conversion: their names, how far each
// searches and whether it converts a row exactly. The window's selector and
// the tool's --accuracy take their names and numbers from this one table.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "core/text/translatable.h"

namespace quiltmark {

struct AccuracyLevel {
    // The selector's item, marked for translation (the window shows it in
    // its language; the tool takes the text as it stands).
    const char* item;
    // The level in English, as the pattern's description names it.
    const char* name;
    // Searched levels: the highest number of tile heights tried plus one,
    // and how many tolerances of the ladder (AccuracyTolerances) are tried
    // in turn. Both 0 at the exact level.
    int tileLimit;
    std::size_t tolerances;
    // The exact level keeps each segment's own direction where it repeats
    // (exact_search.h) instead of searching one.
    bool exact;
};

// In the order of the selector: the index is the accuracy level's number.
inline constexpr AccuracyLevel kAccuracyLevels[] = {
    {QT_TRANSLATE_NOOP("Core", "accurate"), "accurate", 150, 6, false},
    {QT_TRANSLATE_NOOP("Core", "middel"), "medium", 100, 20, false},
    {QT_TRANSLATE_NOOP("Core", "low"), "low", 50, 35, false},
    {QT_TRANSLATE_NOOP("Core", "exact"), "exact", 0, 0, true},
};

// The number of the exact level and the text of its selector item.
inline constexpr int kExactAccuracy = 3;
inline constexpr const char* kExactAccuracyItem = kAccuracyLevels[kExactAccuracy].item;
static_assert(kAccuracyLevels[kExactAccuracy].exact);

// The level numbered `accuracy`; -1 (nothing selected) and any number
// outside the table search as level 0.
const AccuracyLevel& AccuracyLevelOf(int accuracy);

// Whether a row is converted exactly at this level, or searched.
inline bool IsExactAccuracy(int accuracy) { return AccuracyLevelOf(accuracy).exact; }

// The level a text names: its number ("0" to "3"), its item ("middel") or
// its English name ("medium").
std::optional<int> AccuracyFromText(std::string_view text);

}  // namespace quiltmark
