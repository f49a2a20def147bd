#pragma once

// The free figure editor without a window: the canvas's events (mouse moves
// and clicks in pixels, keys, typed lengths, mode and snap changes, grid
// selections) come in; the editor reads and writes the coordinate grid and
// draws on the canvas through the two small interfaces it is given. The grid
// stays the only store of the segments; the editor keeps its state only.
//
// Each public routine is one handler of the figure tab, run from start to
// end before the next.

#include <cstdint>
#include <string>

#include "core/figure/figure_canvas.h"
#include "core/figure/figure_editor_state.h"
#include "core/figure/figure_grid.h"
#include "core/render/viewport.h"

namespace quiltmark {

class FigureEditor {
public:
    FigureEditorState State;
    // The thick pen box: lines 3 pixels wide on screen instead of 1. Read by
    // NewFigure and RedrawFigure, which set the canvas's pen.
    bool ThickPen = true;

    // A figure exists: a tile was set by NewFigure. Before that the canvas
    // cannot be used and rows are neither clipped nor drawn.
    bool HasFigure() const { return State.Tile.width > 0 && State.Tile.height > 0; }
    const TileViewport& Viewport() const { return viewport_; }

    // A new figure of width by height drawing units: scale, snap radius and
    // canvas size from the tile, the grid down to one empty row, a white
    // canvas. A width or height of 0 or less is refused (false) before
    // anything changes.
    bool NewFigure(std::int32_t width, std::int32_t height, FigureGrid& grid, FigureCanvas& canvas);

    // Puts a tile back as it was (undo): scale, snap radius and a white
    // canvas for it, the rows untouched. A tile without area means no figure.
    void RestoreTile(std::int32_t width, std::int32_t height, FigureCanvas& canvas);

    // Ends a segment being drawn as Escape does; false when none was.
    bool CancelDrawing(FigureGrid& grid, FigureCanvas& canvas);

    // The add command: an empty row at the selected row (the rows from there
    // move down) or, with the last row selected, at the end.
    void AddRow(FigureGrid& grid);
    // Removes the selected row unless it is the only one; true when it went.
    bool DeleteSelectedRow(FigureGrid& grid);
    // The delete command: DeleteSelectedRow, then RedrawFigure.
    void DeleteRowCommand(FigureGrid& grid, FigureCanvas& canvas);

    // Draws a row's segment, red when highlighted, after clipping it to the
    // tile (the cells are rewritten). False when the row lies outside the
    // tile: its cells are then emptied. A row with an empty cell is left
    // alone and gives true.
    bool DrawGridRow(int row, bool highlight, FigureGrid& grid, FigureCanvas& canvas);
    // Clears the canvas and draws every row from the last one up; rows that
    // lie outside the tile are removed (the only row stays, emptied).
    void RedrawFigure(FigureGrid& grid, FigureCanvas& canvas);

    // Enter in the grid: draws the selected row; a row outside the tile is
    // emptied and, unless it is row 1, removed.
    void GridEnter(FigureGrid& grid, FigureCanvas& canvas);
    // A cell was selected: the previous row is drawn black again and the new
    // one red.
    void SelectCell(int column, int row, FigureGrid& grid, FigureCanvas& canvas);
    // A click in the grid: after a picture was opened, the figure is redrawn
    // over it first.
    void GridClick(FigureGrid& grid, FigureCanvas& canvas);

    // The mouse moved to pixel (x, y) of the canvas.
    void MouseMove(int x, int y, FigureCanvas& canvas);
    // A click at the last mouse position: a segment's start or end in draw
    // mode, the row under the mouse in selection mode.
    void Click(FigureGrid& grid, FigureCanvas& canvas);

    // Every key down anywhere in the window. Escape while a segment is drawn
    // on the figure tab cancels it; true when the key was used.
    bool KeyDown(bool shift, bool escape, bool figureTabActive, FigureGrid& grid,
                 FigureCanvas& canvas);
    void KeyUp(bool shift);

    void SetSnap(bool on) { State.SnapOn = on; }
    // Selection mode; a segment being drawn is cancelled as Escape does.
    void SelectionModeOn(FigureGrid& grid, FigureCanvas& canvas);
    void DrawModeOn() { State.SelectionMode = false; }

    // A character typed anywhere in the window: true when it is a digit while
    // a segment is drawn and no typed length is open; the quick entry box
    // must then open with that digit (and the key goes nowhere else).
    bool BeginTypedLength(char key);
    enum class TypedLength {
        Finished,    // the segment ended at the typed length along the band
        NotANumber,  // "No valid number entered": the segment stays started
        Cancelled,   // the box was closed otherwise: the segment stays started
    };
    // The quick entry box closed, with OK (`accepted`) or not.
    TypedLength EndTypedLength(bool accepted, const std::string& text, FigureGrid& grid,
                               FigureCanvas& canvas);

    // Message of a typed length that is not a number.
    static constexpr const char* kNoValidNumber = "No valid number entered";

private:
    void Select(int row, int column, FigureGrid& grid, FigureCanvas& canvas);
    void CancelSegment(FigureGrid& grid, FigureCanvas& canvas);
    void SelectAt(PlanePoint click, FigureGrid& grid, FigureCanvas& canvas);
    void DrawAt(PlanePoint click, FigureGrid& grid, FigureCanvas& canvas);

    TileViewport viewport_;
};

}  // namespace quiltmark
