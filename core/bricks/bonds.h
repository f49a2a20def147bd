#pragma once

// The ten bonds of the brick tab, in the order of its selector: the one list
// that the generator, the tab (its selector items and explanation pictures)
// and the command line's --bond all read.

#include <array>
#include <string>
#include <vector>

#include "core/bricks/bond_tables.h"
#include "core/text/translatable.h"

namespace quiltmark {

struct Bond {
    int index;                // the selector's item index
    const char* dutchName;    // the brick tab's Dutch selector item; names the bond's picture
    const char* englishName;  // the selector's item and the default pattern name
    // Appends the bond's line families for the given measures.
    void (*append)(std::vector<std::string>& lines, const BrickMeasures& m);
};

template <std::span<const FamilyRow> (*Table)()>
void AppendTable(std::vector<std::string>& lines, const BrickMeasures& m) {
    AppendFamilies(lines, m, Table());
}

inline constexpr int kBondCount = 10;

inline constexpr std::array<Bond, kBondCount> kBonds = {{
    {0, "Halfsteensverband", QT_TRANSLATE_NOOP("Core", "Halfstone pattern"), &AppendTable<&HalfstoneFamilies>},
    {1, "Tegelverband", QT_TRANSLATE_NOOP("Core", "Tile pattern"), &AppendTable<&TileFamilies>},
    {2, "Kruisverband", QT_TRANSLATE_NOOP("Core", "Cross pattern"), &AppendTable<&CrossFamilies>},
    {3, "Engelsverband", QT_TRANSLATE_NOOP("Core", "Englisch pattern"), &AppendTable<&EnglishFamilies>},
    {4, "Kettingverband", QT_TRANSLATE_NOOP("Core", "Chain pattern"), &AppendTable<&ChainFamilies>},
    {5, "Koppenverband", QT_TRANSLATE_NOOP("Core", "Heads pattern"), &AppendTable<&HeadsFamilies>},
    {6, "Klezoorverband", QT_TRANSLATE_NOOP("Core", "Three kwartstone pattern"), &AppendTable<&ThreeQuarterFamilies>},
    {7, "Staandverband", QT_TRANSLATE_NOOP("Core", "Standing pattern"), &AppendTable<&StandingFamilies>},
    {8, "Vlaamsverband", QT_TRANSLATE_NOOP("Core", "Flemish pattern"), &AppendTable<&FlemishFamilies>},
    {9, "Wildverband", QT_TRANSLATE_NOOP("Core", "Wild pattern"), &AppendWildBond},
}};

constexpr bool IndexesFollowTheOrder() {
    for (int i = 0; i < kBondCount; ++i)
        if (kBonds[static_cast<std::size_t>(i)].index != i)
            return false;
    return true;
}
static_assert(IndexesFollowTheOrder());

// The English names by index: the selector's items and default pattern names.
inline constexpr std::array<const char*, kBondCount> kBondNames = [] {
    std::array<const char*, kBondCount> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = kBonds[i].englishName;
    return names;
}();

}  // namespace quiltmark
