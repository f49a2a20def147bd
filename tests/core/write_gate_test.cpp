/*
 * Checks JudgeWrite, which turns a pattern about to be written into a verdict whose refusals block
 * writing and whose notes survive only when nothing is refused. The tests fix the order of both
 * lists: the writer's notes come before the readers' warnings, and a blank name is refused before
 * anything the writer refused.
 */
#include <gtest/gtest.h>

#include "core/write/write_gate.h"

namespace quiltmark {
namespace {

// A pattern that reads, but whose name line has no description: every
// reader warning names that.
const std::vector<std::string> kNoDescription = {";%UNITS=MM", "*Wall", "0, 0, 0, 0, 10", ";"};

TEST(WriteGate, NotesAreTheWritersThenTheReadersAndOnlyWhenNothingIsRefused) {
    // The fourth field, empty here, holds the writer's refusals and the fifth its notes.
    PatternToWrite pattern{"Wall", kNoDescription, PatTarget::Any, {}, {"No solutions found for line: 2"}};
    WriteVerdict verdict = JudgeWrite(pattern);
    ASSERT_TRUE(verdict.MayWrite());
    ASSERT_EQ(verdict.notes.size(), 2u);
    EXPECT_EQ(verdict.notes[0], "No solutions found for line: 2");
    // rfind at position 0 tests a prefix, so the readers' warning about the name line must follow
    // the writer's note.
    EXPECT_EQ(verdict.notes[1].rfind("Line 2: warning: The name line", 0), 0u) << verdict.notes[1];

    pattern.refusals = {"Wrong value input"};
    verdict = JudgeWrite(pattern);
    EXPECT_FALSE(verdict.MayWrite());
    // Once a refusal is present, the two notes the same pattern gave above are dropped.
    EXPECT_TRUE(verdict.notes.empty());
    EXPECT_EQ(verdict.RefusalText(), "Wrong value input");
}

TEST(WriteGate, EveryFieldNoReaderTakesIsNamedByItsLine) {
    const PatternToWrite pattern{
        "Wall", {"*Wall, w", "0, 0, 0, 0, 10", "0, 0, abc, 0, 10, 5, 1e999", ";"}, PatTarget::AutoCad};
    const WriteVerdict verdict = JudgeWrite(pattern);
    ASSERT_EQ(verdict.refusals.size(), 2u);
    EXPECT_EQ(verdict.refusals[0].kind, RefusalKind::Field);
    EXPECT_EQ(verdict.RefusalText(),
              "Line 3: Line family 2: the origin y (field 3) is no number a reader takes: \"abc\".\n"
              "Line 3: Line family 2: dash length 2 (field 7) is not a finite number: \"1e999\".");
}

TEST(WriteGate, ABlankNameComesFirst) {
    // A name of only a space and a tab counts as blank.
    const PatternToWrite pattern{" \t", kNoDescription, PatTarget::Any, {"Wrong value input"}};
    const WriteVerdict verdict = JudgeWrite(pattern);
    ASSERT_EQ(verdict.refusals.size(), 2u);
    EXPECT_EQ(verdict.refusals[0].kind, RefusalKind::BlankName);
    EXPECT_EQ(verdict.refusals[1].kind, RefusalKind::Writer);
}

}  // namespace
}  // namespace quiltmark
