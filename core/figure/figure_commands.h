#pragma once

// Every change of a figure document is a command: made from the document as
// it stands, applied once, and undone exactly. A command is data (the rows it
// replaces with what, the tile and header before and after, the selection
// before and after), so undo is the same edits the other way round.
//
// The rules of each change live in the command's maker: a value typed into a
// cell is shown in the program's three-decimal form; a complete row is cut
// back to the tile, and a row wholly outside it is removed; a drawn segment
// takes the last row when that has no start yet.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/figure/figure_document.h"
#include "core/render/viewport.h"

namespace quiltmark {

struct RowSplice {
    int at = 1;                    // first row replaced
    std::vector<FigureRow> before;  // the rows that were there
    std::vector<FigureRow> after;   // the rows that are there now
};

struct FigureCommand {
    std::string text;  // what the user did, for the undo list
    std::vector<RowSplice> splices;
    struct Tile {
        double width = 0, height = 0;
    };
    std::optional<Tile> tileBefore, tileAfter;
    std::optional<FigureHeader> headerBefore, headerAfter;
    int selectBefore = 1, selectAfter = 1;

    // A command that changes nothing is not worth a step.
    bool ChangesNothing() const { return splices.empty() && !tileAfter && !headerAfter; }

    void Redo(FigureDocument& document) const;
    void Undo(FigureDocument& document) const;
};

// An empty row at the selected row (the rows from there move down), or at the
// end when the last row is selected.
FigureCommand AddRowCommand(const FigureDocument& document);

// Removes the selected row; nothing when it is the only one.
FigureCommand RemoveRowCommand(const FigureDocument& document);

// The text of a cell as the user committed it: a number in the program's
// three-decimal form, anything else as typed.
std::string CommittedCellText(std::string_view typed);

// The user committed `text` into a cell (column 1..4).
FigureCommand EditCellCommand(const FigureDocument& document, int row, int column, std::string_view text);

// A block copied from a spreadsheet (rows of tab-separated texts) pasted from
// the cell (row, column) on; rows are added as needed.
FigureCommand PasteBlockCommand(const FigureDocument& document, int row, int column, std::string_view block);

// A segment drawn from `start` to `end`: written into the last row when its
// start is empty, else into a new row at the end. Two clicks on one point
// (the same texts) make no segment: the command then changes nothing.
FigureCommand DrawSegmentCommand(const FigureDocument& document, PlanePoint start, PlanePoint end);

// A new figure of width by height drawing units with one empty row; nothing
// (no command) for a tile without area.
std::optional<FigureCommand> NewFigureCommand(const FigureDocument& document, double width,
                                              double height);

// The figure becomes `figure` (an opened coordinate list): tile, header and rows.
FigureCommand ReplaceFigureCommand(const FigureDocument& document, const FigureModel& figure,
                                   std::string text);

}  // namespace quiltmark
