/*
 * Each edit of the brick tab becomes a BrickCommand that holds the whole state before and after
 * it, and redo or undo hands one of those states to BrickDocument::Apply. EditMeasureCommand
 * copies the current state and replaces the text of one field, ChooseBondCommand sets the bond,
 * the typed text and the name together, and NormaliseSeparatorsCommand rewrites the four stone
 * texts. Apply stores a new state and then reports the old one through `changed`. MergeWith lets
 * successive commands on one field become a single undo step.
 */
#include "core/bricks/brick_document.h"

#include "core/numbers.h"

namespace quiltmark {
namespace {

// Bond and Several have no single text slot, so they give null; EditMeasureCommand then leaves
// `after` equal to `before`, and ChangesNothing is true.
std::string* FieldText(BrickState& state, BrickField field) {
    switch (field) {
    case BrickField::Length: return &state.stones.length;
    case BrickField::LengthPlusJoint: return &state.stones.lengthPlusJoint;
    case BrickField::Height: return &state.stones.height;
    case BrickField::HeightPlusJoint: return &state.stones.heightPlusJoint;
    case BrickField::Angle: return &state.angle;
    case BrickField::Name: return &state.name;
    case BrickField::Bond:
    case BrickField::Several: break;
    }
    return nullptr;
}

const char* FieldCommandText(BrickField field) {
    switch (field) {
    case BrickField::Length: return "Stone length";
    case BrickField::LengthPlusJoint: return "Stone length + joint";
    case BrickField::Height: return "Stone thickness";
    case BrickField::HeightPlusJoint: return "Stone thickness + joint";
    case BrickField::Angle: return "Angular distortion";
    case BrickField::Name: return "Name Hatch";
    case BrickField::Bond: return "Brickpattern";
    case BrickField::Several: break;
    }
    return "Edit";
}

}  // namespace

void BrickCommand::Redo(BrickDocument& document) const { document.Apply(after); }

void BrickCommand::Undo(BrickDocument& document) const { document.Apply(before); }

// Merging needs `next` to start exactly where this command ends, while `before` is kept, so that
// undo returns to the state before the first keystroke: Length "210" edited to "21" and then to
// "2" becomes one step from "210" to "2".
bool BrickCommand::MergeWith(const BrickCommand& next) {
    // A bond chosen twice is two choices; typing on in one field is one edit.
    if (field == BrickField::Bond || field == BrickField::Several || next.field != field ||
        next.before != after)
        return false;
    after = next.after;
    return true;
}

// An equal state returns early, so `changed` is never called for a step that alters nothing; the
// old state is copied before being overwritten so that the callback can compare it.
void BrickDocument::Apply(const BrickState& state) {
    if (state == state_)
        return;
    const BrickState before = state_;
    state_ = state;
    if (changed)
        changed(before);
}

BrickResult BrickDocument::Pattern(PatTarget target) const {
    return GenerateBrickPattern(state_.bond, state_.name, state_.stones, state_.angle, target);
}

BrickCommand EditMeasureCommand(const BrickDocument& document, BrickField field, std::string text) {
    BrickCommand command{FieldCommandText(field), field, document.State(), document.State()};
    if (std::string* slot = FieldText(command.after, field))
        *slot = std::move(text);
    return command;
}

BrickCommand ChooseBondCommand(const BrickDocument& document, int bond, std::string typed) {
    BrickCommand command{FieldCommandText(BrickField::Bond), BrickField::Bond, document.State(),
                         document.State()};
    // An index outside 0..9 becomes -1 and keeps the typed text, while a valid index clears
    // typedBond. For example, bond 12 gives -1 with the name "Halfstone pattern".
    command.after.bond = bond >= 0 && bond < kBondCount ? bond : -1;
    command.after.typedBond = command.after.bond < 0 ? std::move(typed) : std::string();
    // Text that is no bond shows the first bond's picture and name.
    command.after.name = kBonds[static_cast<std::size_t>(command.after.bond < 0 ? 0 : command.after.bond)]
                             .englishName;
    return command;
}

BrickCommand NormaliseSeparatorsCommand(const BrickDocument& document, char localeSeparator) {
    // Field Several makes MergeWith refuse this command, so it always stays a step of its own.
    BrickCommand command{"Create Hatch", BrickField::Several, document.State(), document.State()};
    StoneTexts& stones = command.after.stones;
    for (std::string* text : {&stones.length, &stones.lengthPlusJoint, &stones.height, &stones.heightPlusJoint})
        *text = NormaliseDecimalSeparator(*text, localeSeparator);
    return command;
}

}  // namespace quiltmark
