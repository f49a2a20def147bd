#include "core/bricks/brick_generator.h"

#include "core/bricks/bond_tables.h"
#include "core/bricks/brick_lines.h"
#include "core/numbers.h"
#include "core/pat_layout.h"

namespace quiltmark {

namespace {

void AppendBond(int bondIndex, std::vector<std::string>& families, const BrickMeasures& m) {
    switch (bondIndex) {
    case 0: AppendFamilies(families, m, HalfstoneFamilies()); break;
    case 1: AppendFamilies(families, m, TileFamilies()); break;
    case 2: AppendFamilies(families, m, CrossFamilies()); break;
    case 3: AppendFamilies(families, m, EnglishFamilies()); break;
    case 4: AppendFamilies(families, m, ChainFamilies()); break;
    case 5: AppendFamilies(families, m, HeadsFamilies()); break;
    case 6: AppendFamilies(families, m, ThreeQuarterFamilies()); break;
    case 7: AppendFamilies(families, m, StandingFamilies()); break;
    case 8: AppendFamilies(families, m, FlemishFamilies()); break;
    case 9: AppendWildBond(families, m); break;
    default: break;  // no families: header and closing line only
    }
}

}  // namespace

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
    AppendBond(bondIndex == -1 ? 0 : bondIndex, pattern.lines, m);
    result.lines = LayoutPattern(pattern, HeaderStyle::Plain);
    return result;
}

int BondIndexFromName(std::string_view name) {
    for (int i = 0; i < kBondCount; ++i) {
        if (name == kBondNames[static_cast<std::size_t>(i)])
            return i;
    }
    return -1;
}

}  // namespace quiltmark
