#include "core/bricks/brick_generator.h"

#include "core/bricks/brick_lines.h"
#include "core/numbers.h"
#include "core/pat_layout.h"

namespace quiltmark {

BrickResult GenerateBrickPattern(int bondIndex, std::string_view name, const StoneTexts& stones,
                                 std::string_view angleText) {
    BrickResult result;

    const ParsedNumber angle = ParseNumber(angleText);
    const double a = angle.ok ? angle.value : 0.0;

    const ParsedNumber length = ParseNumber(stones.length);
    const ParsedNumber lengthPlusJoint = ParseNumber(stones.lengthPlusJoint);
    const ParsedNumber height = ParseNumber(stones.height);
    const ParsedNumber heightPlusJoint = ParseNumber(stones.heightPlusJoint);
    if (!length.ok || !lengthPlusJoint.ok || !height.ok || !heightPlusJoint.ok) {
        result.error = kWrongValueInput;
        return result;
    }

    const BrickMeasures m = ComputeBrickMeasures(length.value, lengthPlusJoint.value,
                                                 height.value, heightPlusJoint.value, a);

    HatchPattern pattern;
    pattern.units = "MM";
    pattern.name = std::string(name);
    pattern.type = "MODEL";
    if (bondIndex == -1)
        bondIndex = 0;
    // Any other index outside the list: no families, header and closing line only.
    if (bondIndex >= 0 && bondIndex < kBondCount)
        kBonds[static_cast<std::size_t>(bondIndex)].append(pattern.lines, m);
    result.lines = LayoutPattern(pattern, HeaderStyle::Plain);
    return result;
}

int BondIndexFromName(std::string_view name) {
    for (const Bond& bond : kBonds)
        if (name == bond.englishName)
            return bond.index;
    return -1;
}

}  // namespace quiltmark
