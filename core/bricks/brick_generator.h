#pragma once

// The brick tab's generator as one pure function: from the chosen bond, the
// pattern name and the texts of the four stone fields and the angle field to
// the complete lines of the pattern file, or the error message.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bricks/bonds.h"
#include "core/pat_layout.h"
#include "core/text/translatable.h"

namespace quiltmark {

inline constexpr const char* kWrongValueInput = QT_TRANSLATE_NOOP("Core", "Wrong value input");

// The refusals of a joint that would be negative: %1 the field with the
// joint, %2 the one without.
inline constexpr const char* kNegativeHeadJointText =
    QT_TRANSLATE_NOOP("Core", "\"Stone length + joint\" (%1) is smaller than \"Stone length\" (%2): the joint "
                              "between the stones would be negative.");
inline constexpr const char* kNegativeBedJointText =
    QT_TRANSLATE_NOOP("Core", "\"Stone thickness + joint\" (%1) is smaller than \"Stone thickness\" (%2): the "
                              "joint between the courses would be negative.");

// The four stone fields as typed (before or after normalising the decimal
// separator: both read the same).
struct StoneTexts {
    std::string length = "210";           // L
    std::string lengthPlusJoint = "220";  // LJ
    std::string height = "50";            // H
    std::string heightPlusJoint = "62.5"; // HJ
    friend bool operator==(const StoneTexts&, const StoneTexts&) = default;
};

struct BrickResult {
    // kWrongValueInput when a stone text is not a number; otherwise, when a
    // measure with its joint is smaller than the measure (a negative joint),
    // a message that names the field, one line per such field.
    std::optional<std::string> error;
    std::vector<std::string> lines;    // header, families, closing ";"; empty on an error
};

// Bond index -1 counts as 0; any other index outside 0..9 gives the header and
// the closing ";" only. An angle text that is not a number counts as 0.
// The families are written in their reader-friendly form (family_form.h),
// and the name line carries BrickDescription.
BrickResult GenerateBrickPattern(int bondIndex, std::string_view name, const StoneTexts& stones,
                                 std::string_view angleText, PatTarget target = PatTarget::Any);

// The description of the name line: the bond and its measures, with the
// turn where there is one, for example "Halfstone pattern 210 x 50 joints 10
// and 12.5" (no comma: a description holds none).
std::string BrickDescription(int bondIndex, const BrickMeasures& m);

// Index of the bond whose English name is `name` (exact match), or -1.
int BondIndexFromName(std::string_view name);

}  // namespace quiltmark
