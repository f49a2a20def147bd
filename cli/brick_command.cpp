/*
 * Carries out the brick command. It parses the options, turns --bond into an index, rejects stone
 * values too long for the number reader, and fills in StoneTexts defaults for any value not given.
 * The pattern is then generated as the brick tab would generate it, passed through the shared
 * write gate, and written to the output file or standard output. Checking whether a value is a
 * number is left to the generator and the gate, which refuse bad values with status 2.
 */
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "cli/commands.h"
#include "cli/options.h"
#include "core/bricks/brick_generator.h"
#include "core/pat_layout.h"
#include "core/pattern_name.h"
#include "core/write/patterns_to_write.h"

namespace quiltmark::cli {
namespace {

// The help text is split in two so the bond list can be printed between the two halves.
const char* const kBrickUsageHead =
    "Usage: quiltmark-cli brick [OPTION]...\n"
    "Write a brick bond pattern, exactly as the Brick pattern tab writes it.\n"
    "\n"
    "  -b, --bond N|NAME        bond index 0-9 or its name (default 0):\n";

const char* const kBrickUsageOptions =
    "      --length T           stone length (default 210)\n"
    "      --length-joint T     stone length + joint (default 220)\n"
    "      --height T           stone thickness (default 50)\n"
    "      --height-joint T     stone thickness + joint (default 62.5)\n"
    "      --angle T            rotation in degrees (default 0; not a number: 0)\n"
    "      --name T             pattern name (default: the bond's name); an empty\n"
    "                           or blank name is refused with status 2\n"
    "      --target T           any (default: every reader), autocad (lines of at\n"
    "                           most 80 characters, the name without blanks, an\n"
    "                           empty line at the end) or freecad (every family in\n"
    "                           the form FreeCAD's TechDraw draws right)\n"
    "  -o, --output FILE        write to FILE instead of standard output\n"
    "  -h, --help               show this help and exit\n"
    "\n"
    "Values are read as the tab reads its fields: a comma or a point as the\n"
    "decimal separator. A stone value that is not a number prints\n"
    "\"Wrong value input\" and exits with status 2; nothing is written. So does\n"
    "a length + joint smaller than the length, or a thickness + joint smaller\n"
    "than the thickness (a negative joint), with a message naming the value.\n";

// The bonds in two columns, as the selector lists them.
std::string BondList() {
    std::string list;
    // Rounding up puts the extra bond in the left column when the count is odd. With 10 bonds
    // there are 5 rows, and row 0 pairs with bond 5.
    constexpr int kRows = (kBondCount + 1) / 2;
    for (int row = 0; row < kRows; ++row) {
        std::string line = "                             " + std::to_string(row) + " " +
                           kBonds[static_cast<std::size_t>(row)].englishName;
        const int right = row + kRows;
        if (right < kBondCount) {
            // The right column starts at character 51, or three spaces after a left entry that
            // runs past that column.
            line.resize(std::max<std::size_t>(line.size() + 3, 51), ' ');
            line += std::to_string(right) + " " + kBonds[static_cast<std::size_t>(right)].englishName;
        }
        list += line + "\n";
    }
    return list;
}

// The bond given as an index or as its English name; -1 when it is neither.
int BondFromText(const std::string& text) {
    // A bond name is tried first, and the digits only after it.
    int byName = BondIndexFromName(text);
    if (byName >= 0)
        return byName;
    // At most two digits are taken, so "007" and "-1" both give -1.
    if (text.empty() || text.size() > 2)
        return -1;
    for (char c : text)
        if (c < '0' || c > '9')
            return -1;
    // atoi only sees digits here, so it cannot fail. A number such as 12 that is not below
    // kBondCount gives -1.
    int index = std::atoi(text.c_str());
    return index < kBondCount ? index : -1;
}

}  // namespace

int RunBrick(const std::vector<std::string>& arguments) {
    ParsedOptions options = ParseOptions(arguments, {{"bond", 'b'},
                                                     {"length"},
                                                     {"length-joint"},
                                                     {"height"},
                                                     {"height-joint"},
                                                     {"angle"},
                                                     {"name"},
                                                     {"output", 'o'},
                                                     {"target"},
                                                     {"help", 'h', false}});
    if (!options.error.empty())
        return UsageError(options.error);
    if (options.has("help")) {
        std::cout << kBrickUsageHead << BondList() << kBrickUsageOptions;
        return kExitOk;
    }
    if (!options.positional.empty())
        return UsageError("unexpected argument '" + options.positional.front() + "'");

    // With no --bond the first bond, index 0, is used.
    int bond = 0;
    if (auto text = options.get("bond")) {
        bond = BondFromText(*text);
        if (bond < 0)
            return UsageError("unknown bond '" + *text + "' (0-9 or a bond name)");
    }
    // Only the length of each text is checked here. Whether it reads as a number is decided later
    // by the generator.
    for (const char* name : {"length", "length-joint", "height", "height-joint", "angle"}) {
        auto text = options.get(name);
        if (text && !FitsNumberReader(*text))
            return UsageError(std::string("the value of --") + name + " is longer than " +
                              std::to_string(kMaxNumberText) + " characters");
    }
    // Values left unset keep the defaults that StoneTexts is built with.
    StoneTexts stones;
    stones.length = options.get("length").value_or(stones.length);
    stones.lengthPlusJoint = options.get("length-joint").value_or(stones.lengthPlusJoint);
    stones.height = options.get("height").value_or(stones.height);
    stones.heightPlusJoint = options.get("height-joint").value_or(stones.heightPlusJoint);
    // The default name is the chosen bond's name. An explicit empty --name is passed through for
    // the gate to refuse.
    const std::string name = options.get("name").value_or(kBondNames[static_cast<std::size_t>(bond)]);
    const std::string angle = options.get("angle").value_or("0");

    PatTarget target = PatTarget::Any;
    if (auto text = options.get("target"); text && !WriteTargetFromText(*text, target))
        return UsageError("unknown target '" + *text + "' (any, autocad or freecad)");

    // The gate reports a refusal by the generator with status 2 (kExitUsage), and stops before
    // anything is written.
    BrickResult result = GenerateBrickPattern(bond, name, stones, angle, target);
    if (auto status = ReportVerdict(JudgeWrite(BrickToWrite(result, name, target)), kExitUsage))
        return *status;
    // A missing --output means standard output.
    return WriteOutput(options.get("output"), PatFileBytes(result.lines)) ? kExitOk : kExitFailure;
}

}  // namespace quiltmark::cli
