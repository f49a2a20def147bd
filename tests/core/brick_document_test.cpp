/*
 * Checks the brick tab's document layer: the undoable commands built from a BrickDocument, how
 * edits in a row merge into one undo step, and whether the document's pattern matches the
 * generator's output for its state. Each parameterised case builds a command from a document
 * already set to EditedStart. It then runs Redo, Undo and Redo against that document while the
 * changed callback counts notifications. The merge test applies each command's after state before
 * building the next command, because a command takes its before state from the document.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/bricks/brick_document.h"

namespace quiltmark {
namespace {

// The tab's undo: a command applied, undone and redone. Every command is
// made from a document that is not the start one, so that "before" is seen
// to be kept rather than rebuilt from the start values.
struct CommandCase {
    // Names the case in test output through PrintTo.
    const char* what;
    // Builds the command from the live document, so its before state has to come from the
    // document's current state and not from defaults.
    std::function<BrickCommand(const BrickDocument&)> make;
    // Turns a copy of EditedStart into the state the command should leave; that state is compared
    // with the command's after state and with the document after each Redo.
    std::function<void(BrickState&)> expectedChange;
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.what; }

// Sets the bond, all four stone texts, the angle and the name. The length-plus-joint text uses a
// comma and the height-plus-joint text a point, so each separator case changes exactly one field:
// ',' turns "52.5" into "52,5" and leaves "200,5" alone, while '.' does the reverse.
BrickState EditedStart() {
    BrickState state;
    state.bond = 4;
    state.stones = {"190", "200,5", "40", "52.5"};
    state.angle = "15";
    state.name = "South wall";
    return state;
}

class BrickCommands : public ::testing::TestWithParam<CommandCase> {};

TEST_P(BrickCommands, UndoGivesBackTheDocumentExactlyAndRedoTheChange) {
    BrickDocument document;
    // Applied before the callback is attached, so this start state is not counted among the
    // changes.
    document.Apply(EditedStart());
    int changes = 0;
    document.changed = [&](const BrickState&) { ++changes; };

    const BrickCommand command = GetParam().make(document);
    BrickState expected = EditedStart();
    GetParam().expectedChange(expected);
    EXPECT_EQ(command.before, EditedStart());
    EXPECT_EQ(command.after, expected);

    command.Redo(document);
    EXPECT_EQ(document.State(), expected);
    command.Undo(document);
    EXPECT_EQ(document.State(), EditedStart());
    command.Redo(document);
    EXPECT_EQ(document.State(), expected);
    // Redo, Undo and Redo each notify once, three in all; when ChangesNothing is true the count
    // must stay at zero.
    EXPECT_EQ(changes, command.ChangesNothing() ? 0 : 3);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCommand, BrickCommands,
    ::testing::Values(
        CommandCase{"typed_length",
                    [](const BrickDocument& d) { return EditMeasureCommand(d, BrickField::Length, "215"); },
                    [](BrickState& s) { s.stones.length = "215"; }},
        CommandCase{"typed_thickness_plus_joint_not_a_number",
                    [](const BrickDocument& d) { return EditMeasureCommand(d, BrickField::HeightPlusJoint, "6x"); },
                    [](BrickState& s) { s.stones.heightPlusJoint = "6x"; }},
        CommandCase{"typed_angle",
                    [](const BrickDocument& d) { return EditMeasureCommand(d, BrickField::Angle, "-30"); },
                    [](BrickState& s) { s.angle = "-30"; }},
        CommandCase{"typed_name",
                    [](const BrickDocument& d) { return EditMeasureCommand(d, BrickField::Name, ""); },
                    [](BrickState& s) { s.name.clear(); }},
        CommandCase{"bond_chosen_renames",
                    [](const BrickDocument& d) { return ChooseBondCommand(d, 2); },
                    [](BrickState& s) {
                        s.bond = 2;
                        // Choosing a bond by index also replaces the name with that bond's English
                        // name from kBonds.
                        s.name = kBonds[2].englishName;
                    }},
        CommandCase{"typed_text_that_is_no_bond",
                    [](const BrickDocument& d) { return ChooseBondCommand(d, -1, "Halfst"); },
                    [](BrickState& s) {
                        // Index -1 keeps the typed text, and the name becomes bond 0's, the bond
                        // that index -1 generates.
                        s.bond = -1;
                        s.typedBond = "Halfst";
                        s.name = kBonds[0].englishName;
                    }},
        // The fields show the locale's separator; both read the same.
        CommandCase{"separators_made_the_comma_locales",
                    [](const BrickDocument& d) { return NormaliseSeparatorsCommand(d, ','); },
                    [](BrickState& s) { s.stones.heightPlusJoint = "52,5"; }},
        CommandCase{"separators_made_the_point_locales",
                    [](const BrickDocument& d) { return NormaliseSeparatorsCommand(d, '.'); },
                    [](BrickState& s) { s.stones.lengthPlusJoint = "200.5"; }}));

TEST(BrickCommandMerge, TypingOnInOneFieldIsOneStepAndAnotherFieldIsNot) {
    BrickDocument document;
    BrickCommand first = EditMeasureCommand(document, BrickField::Length, "2");
    document.Apply(first.after);
    const BrickCommand second = EditMeasureCommand(document, BrickField::Length, "23");
    // A second keystroke in the same field merges: first keeps its original before state (the
    // default one) and takes the second command's after state.
    ASSERT_TRUE(first.MergeWith(second));
    EXPECT_EQ(first.before, BrickState{});
    EXPECT_EQ(first.after.stones.length, "23");

    document.Apply(second.after);
    // A keystroke in another field starts a new undo step.
    EXPECT_FALSE(first.MergeWith(EditMeasureCommand(document, BrickField::Height, "4")));
    const BrickCommand bond = ChooseBondCommand(document, 3);
    BrickCommand bondAgain = bond;
    // Two bond choices in a row stay separate steps, unlike typing.
    EXPECT_FALSE(bondAgain.MergeWith(ChooseBondCommand(document, 5)));
}

TEST(BrickDocumentPattern, IsWhatTheGeneratorWritesForTheState) {
    BrickDocument document;
    document.Apply(EditedStart());
    const BrickState& s = document.State();
    EXPECT_EQ(document.Pattern(PatTarget::AutoCad).lines,
              GenerateBrickPattern(s.bond, s.name, s.stones, s.angle, PatTarget::AutoCad).lines);
    // Pattern() called with no target still yields lines for this state.
    EXPECT_FALSE(document.Pattern().lines.empty());
}

}  // namespace
}  // namespace quiltmark
