#pragma once

// The free-line tab's document: the rows of seven cell texts, and the name,
// units and type of the pattern, with the name's bytes as the file loaded
// last wrote them. Every change is a command that holds what it replaced, so
// undo gives back exactly what was there; the tab's grid and fields are a
// view of the document.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/freelines/free_line_file.h"

namespace quiltmark {

struct LinesHeader {
    std::string name = kStartLinesName;  // as the name field shows it (UTF-8)
    std::string units = kStartLinesUnits;
    std::string type = kStartLinesType;
    // The name as the file loaded last wrote it: written back as it came (a
    // Latin-1 name stays Latin-1) while the shown name is what it shows.
    std::string loadedName;
    friend bool operator==(const LinesHeader&, const LinesHeader&) = default;
};

struct LinesState {
    std::vector<FreeLineRow> rows = std::vector<FreeLineRow>(1);  // never none
    LinesHeader header;
    friend bool operator==(const LinesState&, const LinesState&) = default;
};

// What one change did, for the view: rows `at` .. `at + removed - 1` were
// replaced by `added` rows; the header changed; the current row to show
// afterwards (0: as it is).
struct LinesChange {
    bool rows = false;
    int at = 1;
    int removed = 0;
    int added = 0;
    bool header = false;
    int select = 0;
};

class LinesDocument {
public:
    const LinesState& State() const { return state_; }
    const std::vector<FreeLineRow>& Rows() const { return state_.rows; }
    const LinesHeader& Header() const { return state_.header; }
    int RowCount() const { return static_cast<int>(state_.rows.size()); }

    // Replaces rows `at` .. `at + count - 1` by `rows` and, when given, the
    // header; one change told.
    void Change(int at, int count, const std::vector<FreeLineRow>& rows, const LinesHeader* header,
                int select);
    // The whole document replaced (a restored session): no command.
    void Replace(const LinesState& state);

    // Called after every change.
    std::function<void(const LinesChange&)> changed;

    // The name's bytes to write: the loaded file's while the name shows them.
    std::string NameToWrite() const;
    // The lines Create Hatch writes, laid out for `target`.
    std::vector<std::string> PatternLines(PatTarget target = PatTarget::Any) const;
    // The same lines, each with the row it writes.
    PatternLayout Layout(PatTarget target = PatTarget::Any) const;

private:
    LinesState state_;
};

// The fields a command changes; typing on in the name is one step.
enum class LinesField { Cell, Name, Units, Type, Rows };

struct LinesSplice {
    int at = 1;                     // first row replaced
    std::vector<FreeLineRow> before;  // the rows that were there
    std::vector<FreeLineRow> after;   // the rows that are there now
};

struct LinesCommand {
    std::string text{};  // what the user did, for the undo list
    LinesField field = LinesField::Rows;
    std::optional<LinesSplice> splice{};
    std::optional<LinesHeader> headerBefore{}, headerAfter{};
    int selectBefore = 0, selectAfter = 0;  // the current row to show (0: as it is)

    bool ChangesNothing() const { return !splice && !headerAfter; }
    // Typing on in the name field is one step: true when `next` was merged.
    bool MergeWith(const LinesCommand& next);

    void Redo(LinesDocument& document) const;
    void Undo(LinesDocument& document) const;
};

// The text the user committed into a cell (row 1.., column 1..7).
LinesCommand EditCellCommand(const LinesDocument& document, int row, int column, std::string text);

// An empty row where the add command puts it for the current row `current`
// (0: none), see PlanAddRow.
LinesCommand AddRowCommand(const LinesDocument& document, int current);

// Removes the current row; nothing when it is the only one or none is current.
LinesCommand RemoveRowCommand(const LinesDocument& document, int current);

// A block copied from a spreadsheet (rows of tab-separated texts) pasted from
// the cell (row, column) on; rows are added as needed.
LinesCommand PasteBlockCommand(const LinesDocument& document, int row, int column, std::string_view block);

// Every row replaced by `rows` (one empty row for none).
LinesCommand ReplaceRowsCommand(const LinesDocument& document, std::vector<FreeLineRow> rows,
                                std::string text);

// A pattern read from a file (opened, chosen from a library, or the tab's
// own transformed or tidied): its rows replace every row, one empty row when
// it has none; the name, units and type it sets replace the header's, shown
// as DisplayText shows the bytes. The last row becomes current.
LinesCommand LoadPatternCommand(const LinesDocument& document, const FreeLineFile& file, std::string text);

// The name, units or type as typed or chosen.
LinesCommand EditHeaderCommand(const LinesDocument& document, LinesField field, std::string text);

}  // namespace quiltmark
