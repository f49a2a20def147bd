/*
 * Tests the undo commands of the free-line tab. Each command is built from the document as it
 * stands; Redo applies it and Undo puts the earlier state back. Every apply calls the document's
 * changed callback with a LinesChange, whose select says which row to show. Row and column numbers
 * given to commands are 1-based, and row 0 means no row is current. Also tested: typing in the
 * name merges into one step, and the name bytes written.
 */
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "core/freelines/lines_document.h"

namespace quiltmark {
namespace {

// The tab's undo: a command applied, undone and redone. Every command is
// made from a document that is not the start one (three rows of differing
// cells, a loaded Latin-1 name), so that "before" is seen to be kept rather
// than rebuilt from the start values.
LinesState EditedStart() {
    // Three rows with differing cells. The shown name is UTF-8, while loadedName holds the same
    // name in Latin-1, as a file gives it.
    LinesState state;
    state.rows = {FreeLineRow{"0", "0", "0", "0", "10", "", ""},
                  FreeLineRow{"45", "1.5", "-2", "3", "4", "5", "-6"},
                  FreeLineRow{"90", "x", "", "", "", "", ""}};
    state.header.name = "Tegels \xc3\xa9\xc3\xa9n";
    state.header.loadedName = "Tegels \xe9\xe9n";
    state.header.units = "MM";
    state.header.type = "DRAFTING";
    return state;
}

// make builds the command from the document; expectedChange edits a copy of the start state into
// the state Redo must give.
struct CommandCase {
    const char* what;
    std::function<LinesCommand(const LinesDocument&)> make;
    std::function<void(LinesState&)> expectedChange;
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.what; }

// A file with a Latin-1 byte (0xB0) in a cell and a type that is no known value.
FreeLineFile OpenedFile() {
    FreeLineFile file;
    file.name = "ANSI31, ANSI Iron";
    file.units = "INCH";
    file.type = "cad";
    file.rows = {FreeLineRow{"45", "0", "0", "0", "0.125", "", ""}, FreeLineRow{"\xb0", "", "", "", "", "", ""}};
    return file;
}

class LinesCommands : public ::testing::TestWithParam<CommandCase> {};

// Every Redo and Undo calls changed once, even for a command that changes nothing, so three
// applies give 3. ChangesNothing must be true exactly when the expected state equals the start.
TEST_P(LinesCommands, UndoGivesBackTheDocumentExactlyAndRedoTheChange) {
    LinesDocument document;
    document.Replace(EditedStart());
    int changes = 0;
    document.changed = [&](const LinesChange&) { ++changes; };

    // Built before any Redo, so the command holds the start state it will go back to.
    const LinesCommand command = GetParam().make(document);
    LinesState expected = EditedStart();
    GetParam().expectedChange(expected);
    ASSERT_EQ(command.ChangesNothing(), expected == EditedStart());

    command.Redo(document);
    EXPECT_EQ(document.State(), expected);
    command.Undo(document);
    EXPECT_EQ(document.State(), EditedStart());
    command.Redo(document);
    EXPECT_EQ(document.State(), expected);
    EXPECT_EQ(changes, 3);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCommand, LinesCommands,
    ::testing::Values(
        CommandCase{"cell_edited_in_the_middle_row",
                    [](const LinesDocument& d) { return EditCellCommand(d, 2, 6, "2.5"); },
                    [](LinesState& s) { s.rows[1][5] = "2.5"; }},
        CommandCase{"cell_emptied_in_the_last_column",
                    [](const LinesDocument& d) { return EditCellCommand(d, 2, 7, ""); },
                    [](LinesState& s) { s.rows[1][6].clear(); }},
        CommandCase{"cell_edited_to_its_own_text",
                    [](const LinesDocument& d) { return EditCellCommand(d, 1, 5, "10"); },
                    [](LinesState&) {}},
        CommandCase{"row_added_at_the_current_middle_row",
                    [](const LinesDocument& d) { return AddRowCommand(d, 2); },
                    [](LinesState& s) { s.rows.insert(s.rows.begin() + 1, FreeLineRow{}); }},
        CommandCase{"row_added_after_the_current_last_row",
                    [](const LinesDocument& d) { return AddRowCommand(d, 3); },
                    [](LinesState& s) { s.rows.push_back({}); }},
        CommandCase{"first_row_removed",
                    [](const LinesDocument& d) { return RemoveRowCommand(d, 1); },
                    [](LinesState& s) { s.rows.erase(s.rows.begin()); }},
        CommandCase{"last_row_removed",
                    [](const LinesDocument& d) { return RemoveRowCommand(d, 3); },
                    [](LinesState& s) { s.rows.pop_back(); }},
        CommandCase{"no_row_current_removes_nothing",
                    [](const LinesDocument& d) { return RemoveRowCommand(d, 0); },
                    [](LinesState&) {}},
        // Two rows from the third column of the last row on: the second is
        // added, the cells past the seventh column are dropped.
        CommandCase{"block_pasted_over_the_end",
                    [](const LinesDocument& d) {
                        // Tab separates cells and CR LF separates lines, and the final line end
                        // adds no row. The second line starts a new row at column 3, so "14" falls
                        // past the seventh column and is dropped.
                        return PasteBlockCommand(d, 3, 3, "7\t8\r\n9\t10\t11\t12\t13\t14\r\n");
                    },
                    [](LinesState& s) {
                        s.rows[2][2] = "7";
                        s.rows[2][3] = "8";
                        s.rows.push_back({"", "", "9", "10", "11", "12", "13"});
                    }},
        CommandCase{"block_pasted_inside_with_an_empty_line",
                    [](const LinesDocument& d) { return PasteBlockCommand(d, 1, 1, "30\n\n60"); },
                    [](LinesState& s) {
                        // The empty middle line pastes an empty cell over "45" rather than
                        // skipping the row.
                        s.rows[0][0] = "30";
                        s.rows[1][0] = "";
                        s.rows[2][0] = "60";
                    }},
        CommandCase{"empty_line_pastes_nothing",
                    [](const LinesDocument& d) { return PasteBlockCommand(d, 1, 1, "\r\n"); },
                    [](LinesState&) {}},
        // The Latin-1 byte of the second row is shown as its character; the
        // name keeps the file's bytes to be written back.
        CommandCase{"pattern_opened",
                    [](const LinesDocument& d) { return LoadPatternCommand(d, OpenedFile(), "Open"); },
                    [](LinesState& s) {
                        // Loading shows the Latin-1 0xB0 as UTF-8 C2 B0 in the cell. The header
                        // takes the file's name, units and type, and its loadedName is the file's
                        // name as read.
                        s.rows = {FreeLineRow{"45", "0", "0", "0", "0.125", "", ""},
                                  FreeLineRow{"\xc2\xb0", "", "", "", "", "", ""}};
                        s.header = {"ANSI31, ANSI Iron", "INCH", "cad", "ANSI31, ANSI Iron"};
                    }},
        CommandCase{"pattern_without_families_or_header_leaves_one_empty_row",
                    [](const LinesDocument& d) { return LoadPatternCommand(d, FreeLineFile{}, "Open"); },
                    [](LinesState& s) { s.rows = {FreeLineRow{}}; }},
        // Transform and Tidy load the changed pattern's bytes the same way.
        CommandCase{"transformed_rows_and_units_replace_the_old",
                    [](const LinesDocument& d) {
                        // This file has no name and no type, so only the rows and the units
                        // change; the shown name and the type stay.
                        FreeLineFile file;
                        file.units = "INCH";
                        file.rows = {FreeLineRow{"90", "0", "0", "0", "0.5", "", ""}};
                        return LoadPatternCommand(d, file, "Transform");
                    },
                    [](LinesState& s) {
                        s.rows = {FreeLineRow{"90", "0", "0", "0", "0.5", "", ""}};
                        s.header.units = "INCH";
                    }},
        CommandCase{"rows_replaced_whole",
                    [](const LinesDocument& d) {
                        // The rows are replaced whole and the header is left as it was.
                        return ReplaceRowsCommand(d, {FreeLineRow{"1"}, FreeLineRow{"2"}}, "Tidy");
                    },
                    [](LinesState& s) { s.rows = {FreeLineRow{"1"}, FreeLineRow{"2"}}; }},
        CommandCase{"name_typed",
                    [](const LinesDocument& d) { return EditHeaderCommand(d, LinesField::Name, "Wall"); },
                    [](LinesState& s) { s.header.name = "Wall"; }},
        CommandCase{"units_chosen",
                    [](const LinesDocument& d) { return EditHeaderCommand(d, LinesField::Units, "INCH"); },
                    [](LinesState& s) { s.header.units = "INCH"; }},
        CommandCase{"type_chosen",
                    [](const LinesDocument& d) { return EditHeaderCommand(d, LinesField::Type, "MODEL"); },
                    [](LinesState& s) { s.header.type = "MODEL"; }}),
    [](const ::testing::TestParamInfo<CommandCase>& row) { return std::string(row.param.what); });

// After the merge, one command runs from the start name to "Wa", so a single Undo gives back the
// start state. Edits of the units or of a cell never merge.
TEST(LinesCommandMerge, TypingOnInTheNameIsOneStepAndAChoiceIsNot) {
    LinesDocument document;
    LinesCommand first = EditHeaderCommand(document, LinesField::Name, "W");
    first.Redo(document);
    const LinesCommand second = EditHeaderCommand(document, LinesField::Name, "Wa");
    ASSERT_TRUE(first.MergeWith(second));
    second.Redo(document);
    EXPECT_EQ(first.headerBefore->name, kStartLinesName);
    EXPECT_EQ(first.headerAfter->name, "Wa");
    first.Undo(document);
    EXPECT_EQ(document.State(), LinesState{});

    LinesCommand units = EditHeaderCommand(document, LinesField::Units, "MM");
    EXPECT_FALSE(units.MergeWith(EditHeaderCommand(document, LinesField::Units, "INCH")));
    LinesCommand cell = EditCellCommand(document, 1, 1, "3");
    EXPECT_FALSE(cell.MergeWith(EditCellCommand(document, 1, 1, "30")));
}

// Removing row 3 of 3 shows row 2, its Undo shows row 3 again, and opening the two-row file shows
// row 2.
TEST(LinesCommandSelection, RowCommandsShowTheRowTheUserExpects) {
    LinesDocument document;
    document.Replace(EditedStart());
    int shown = -1;
    document.changed = [&](const LinesChange& change) { shown = change.select; };
    const LinesCommand removal = RemoveRowCommand(document, 3);
    removal.Redo(document);
    EXPECT_EQ(shown, 2);
    removal.Undo(document);
    EXPECT_EQ(shown, 3);
    LoadPatternCommand(document, OpenedFile(), "Open").Redo(document);
    EXPECT_EQ(shown, 2);
}

// While the name is unchanged, PatternLines writes the loaded Latin-1 bytes, not the UTF-8 text
// shown; once the name is edited, NameToWrite gives the new text.
TEST(LinesDocumentPattern, WritesTheLoadedNameBytesWhileTheNameShowsThem) {
    LinesDocument document;
    document.Replace(EditedStart());
    const std::vector<std::string> lines = document.PatternLines();
    EXPECT_EQ(lines, FreeLinePatternLines("MM", "Tegels \xe9\xe9n", "DRAFTING", EditedStart().rows));
    EditHeaderCommand(document, LinesField::Name, "Tegels twee").Redo(document);
    EXPECT_EQ(document.NameToWrite(), "Tegels twee");
}

}  // namespace
}  // namespace quiltmark
