#pragma once

// The brick tab's document: the bond, the stone measures and the angle as
// typed, and the pattern's name. Every change is a command that holds the
// document before and after, so undo gives back exactly what was there; the
// tab's fields are a view of it.

#include <functional>
#include <string>

#include "core/bricks/brick_generator.h"

namespace quiltmark {

struct BrickState {
    int bond = 0;  // index into kBonds, -1 for a typed text that is no bond
    std::string typedBond;  // that typed text; empty while a bond is chosen
    StoneTexts stones;
    std::string angle = "0";
    std::string name;  // empty until the window is first shown and names the bond
    friend bool operator==(const BrickState&, const BrickState&) = default;
};

// The fields a command may change, each its own undo step while typed.
enum class BrickField { Bond, Length, LengthPlusJoint, Height, HeightPlusJoint, Angle, Name, Several };

class BrickDocument;

struct BrickCommand {
    std::string text;  // what the user did, for the undo list
    BrickField field = BrickField::Several;
    BrickState before, after;

    bool ChangesNothing() const { return before == after; }
    // Typing on in the same field is one step: true when `next` was merged.
    bool MergeWith(const BrickCommand& next);
    void Redo(BrickDocument& document) const;
    void Undo(BrickDocument& document) const;
};

class BrickDocument {
public:
    const BrickState& State() const { return state_; }
    void Apply(const BrickState& state);

    // Called after every change with the state before it.
    std::function<void(const BrickState& before)> changed;

    // The pattern Create Hatch writes now, laid out for `target`.
    BrickResult Pattern(PatTarget target = PatTarget::Any) const;

private:
    BrickState state_;
};

// The text of one measure field as the user typed it.
BrickCommand EditMeasureCommand(const BrickDocument& document, BrickField field, std::string text);

// A bond chosen from the list, or `typed` text that is no bond (bond -1):
// the name becomes the bond's (the first bond's for typed text), in the same
// step, as the tab has always done.
BrickCommand ChooseBondCommand(const BrickDocument& document, int bond, std::string typed = {});

// The decimal separator of every stone field made the locale's, as Create
// Hatch does before it writes (both read the same); changes nothing when all
// show it already.
BrickCommand NormaliseSeparatorsCommand(const BrickDocument& document, char localeSeparator);

}  // namespace quiltmark
