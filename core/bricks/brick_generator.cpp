/*
 * The pattern is built in fixed order: the angle and stone texts are parsed, unparsable or
 * negative-joint input is refused, the measures are derived, and the chosen bond's append function
 * writes the families. Each family line is then turned into its reader-friendly form, the
 * description is added and the whole is laid out for the target. Both error returns leave `lines`
 * empty.
 */
#include "core/bricks/brick_generator.h"


#include "core/bricks/brick_lines.h"
#include "core/family_form.h"
#include "core/numbers.h"
#include "core/pat_layout.h"
#include "core/text/message_template.h"

namespace quiltmark {

namespace {

// A stone measure with its joint that is smaller than the measure itself
// would give a negative joint, which the layout writes as "--" and no reader
// takes. The message names the fields by the labels the brick tab shows.
std::optional<std::string> NegativeJoint(double length, double lengthPlusJoint, double height,
                                         double heightPlusJoint, const StoneTexts& stones) {
    std::string message;
    // Each refusal is appended on its own line, so when both joints are negative the message holds
    // two lines.
    auto refuse = [&](const char* text, const std::string& withJointText, const std::string& measureText) {
        if (!message.empty())
            message += "\n";
        message += FillTemplate(text, {withJointText, measureText});
    };
    // The message quotes the texts as typed, not the parsed values: with length "210" and length +
    // joint "200", it reads (200) and (210).
    if (lengthPlusJoint < length)
        refuse(kNegativeHeadJointText, stones.lengthPlusJoint, stones.length);
    if (heightPlusJoint < height)
        refuse(kNegativeBedJointText, stones.heightPlusJoint, stones.height);
    if (message.empty())
        return std::nullopt;
    return message;
}

}  // namespace

std::string BrickDescription(int bondIndex, const BrickMeasures& m) {
    // The turn is compared as formatted text, so an angle that formats as "0" is left out of the
    // description.
    auto number = [](double value) { return FormatShortNumber(value, 3); };
    std::string text = bondIndex >= 0 && bondIndex < kBondCount
                           ? kBonds[static_cast<std::size_t>(bondIndex)].englishName
                           : "Brick pattern";
    text += " " + number(m.stoneLength) + " x " + number(m.stoneHeight) + " joints " +
            number(m.headJoint) + " and " + number(m.bedJoint);
    // The turn as the families' angles are written (three decimals).
    if (const std::string turn = number(m.rotationAngle); turn != "0")
        text += " turned " + turn;
    return PatternDescription(text);
}

BrickResult GenerateBrickPattern(int bondIndex, std::string_view name, const StoneTexts& stones,
                                 std::string_view angleText, PatTarget target) {
    BrickResult result;

    const ParsedNumber angle = ParseNumber(angleText);
    // Unlike the stone fields, an angle that is not a number is not refused but counts as no turn.
    const double a = angle.ok ? angle.value : 0.0;

    const ParsedNumber length = ParseNumber(stones.length);
    const ParsedNumber lengthPlusJoint = ParseNumber(stones.lengthPlusJoint);
    const ParsedNumber height = ParseNumber(stones.height);
    const ParsedNumber heightPlusJoint = ParseNumber(stones.heightPlusJoint);
    // One unparsable field is enough to refuse the whole pattern, before any joint check.
    if (!length.ok || !lengthPlusJoint.ok || !height.ok || !heightPlusJoint.ok) {
        result.error = kWrongValueInput;
        return result;
    }

    result.error = NegativeJoint(length.value, lengthPlusJoint.value, height.value,
                                 heightPlusJoint.value, stones);
    if (result.error)
        return result;

    const BrickMeasures m = ComputeBrickMeasures(length.value, lengthPlusJoint.value,
                                                 height.value, heightPlusJoint.value, a);

    HatchPattern pattern;
    pattern.units = "MM";
    pattern.name = std::string(name);
    pattern.type = "MODEL";
    // This runs before BrickDescription, so a typed text that is no bond writes the first bond's
    // families and description.
    if (bondIndex == -1)
        bondIndex = 0;
    // Any other index outside the list: no families, header and closing line only.
    if (bondIndex >= 0 && bondIndex < kBondCount)
        kBonds[static_cast<std::size_t>(bondIndex)].append(pattern.lines, m);
    // The conversion runs on every family after appending, for table bonds and the wild bond
    // alike.
    for (std::string& line : pattern.lines)
        line = ReaderFriendlyFamily(line);
    pattern.description = BrickDescription(bondIndex, m);
    result.lines = LayoutPattern(pattern, HeaderStyle::Plain, target);
    return result;
}

// The name must match an English name exactly, including case; -1 for no match, which
// GenerateBrickPattern treats as bond 0.
int BondIndexFromName(std::string_view name) {
    for (const Bond& bond : kBonds)
        if (name == bond.englishName)
            return bond.index;
    return -1;
}

}  // namespace quiltmark
