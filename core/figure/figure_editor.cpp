/*
 * Turns canvas and grid events into line segments stored as text in the coordinate grid, keeping
 * only the editor's state and a viewport that maps drawing units to canvas pixels. NewFigure or
 * RestoreTile must come first, because HasFigure gates clicking, redrawing and row drawing. A
 * segment takes two clicks through DrawAt: the first writes the start cells into the last row and
 * sets Drawing, MouseMove then shows the rubber band under the axis lock, and the second writes
 * the end cells and draws the row. A typed length runs BeginTypedLength and then EndTypedLength,
 * which ends the segment through Click along the last band direction.
 */
#include "core/figure/figure_editor.h"

#include <cstdlib>

#include "core/figure/drawing_rules.h"
#include "core/figure/tile_clip.h"
#include "core/grid/grid_rows.h"
#include "core/numbers.h"

namespace quiltmark {
namespace {

// The comparisons are strict, so only a pixel difference of 0 to 5 from the start's row or column
// locks.
constexpr int kAxisBand = 6;   // pixels: the axis lock holds strictly inside this band
// Multiplied by Scale to give SnapRadius in drawing units: at 0.5 units per pixel the radius is
// 3.5 units.
constexpr int kSnapPixels = 7; // the snap radius in pixels

int PenWidth(bool thickPen) { return thickPen ? 3 : 1; }

bool IsDigitKey(char key) { return key >= '0' && key <= '9'; }

}  // namespace

bool FigureEditor::NewFigure(std::int32_t width, std::int32_t height, FigureGrid& grid,
                             FigureCanvas& canvas) {
    if (width <= 0 || height <= 0)
        return false;
    State.SnapRadius = 0;
    State.Drawing = false;
    State.PreviousRow = 0;
    State.CurrentRow = 0;
    State.RubberVisible = false;
    canvas.ShowBand(false, {}, {});

    // Scale is read from the new viewport before SnapRadius is computed, so the radius follows the
    // new tile rather than the old scale.
    viewport_ = TileViewport(width, height);
    State.Scale = viewport_.scale();
    State.Tile = FigureTile{width, height};
    State.SnapRadius = kSnapPixels * State.Scale;

    // Down to one row, emptied; the rows go from the last one up.
    while (grid.RowCount() > 1)
        grid.RemoveRow(grid.RowCount());
    // The one remaining row has its four cells emptied and is selected at column 1.
    for (int column = 1; column <= 4; ++column)
        grid.SetCell(column, 1, std::string());
    grid.SelectRow(1, 1);

    canvas.Clear(viewport_.canvasWidth(), viewport_.canvasHeight(), PenWidth(ThickPen));
    return true;
}

void FigureEditor::RestoreTile(std::int32_t width, std::int32_t height, FigureCanvas& canvas) {
    State.Drawing = false;
    State.RubberVisible = false;
    canvas.ShowBand(false, {}, {});
    // A tile without area drops the figure: the zero tile makes HasFigure false, and the canvas is
    // cleared to a fixed 300 by 300 size.
    if (width <= 0 || height <= 0) {
        State.Tile = FigureTile{};
        State.Scale = 0;
        State.SnapRadius = 0;
        viewport_ = TileViewport();
        canvas.Clear(300, 300, PenWidth(ThickPen));
        return;
    }
    viewport_ = TileViewport(width, height);
    State.Tile = FigureTile{width, height};
    State.Scale = viewport_.scale();
    State.SnapRadius = kSnapPixels * State.Scale;
    canvas.Clear(viewport_.canvasWidth(), viewport_.canvasHeight(), PenWidth(ThickPen));
}

bool FigureEditor::CancelDrawing(FigureGrid& grid, FigureCanvas& canvas) {
    if (!State.Drawing)
        return false;
    CancelSegment(grid, canvas);
    return true;
}

void FigureEditor::AddRow(FigureGrid& grid) {
    // The column is read before the insert so that the re-selected row keeps it; a plan.current
    // below 1 leaves the selection as it is.
    const RowInsertion plan = PlanAddRow(grid.RowCount(), grid.SelectedRow());
    const int column = grid.SelectedColumn();
    grid.InsertRow(plan.at);
    if (plan.current >= 1)
        grid.SelectRow(plan.current, column);
}

bool FigureEditor::DeleteSelectedRow(FigureGrid& grid) {
    const std::optional<RowRemoval> plan = PlanDeleteRow(grid.RowCount(), grid.SelectedRow());
    // No plan means the removal was refused, for instance for the only row.
    if (!plan)
        return false;
    const int column = grid.SelectedColumn();
    grid.RemoveRow(plan->row);
    grid.SelectRow(plan->current, column);
    return true;
}

void FigureEditor::DeleteRowCommand(FigureGrid& grid, FigureCanvas& canvas) {
    DeleteSelectedRow(grid);
    RedrawFigure(grid, canvas);
}

bool FigureEditor::DrawGridRow(int row, bool highlight, FigureGrid& grid, FigureCanvas& canvas) {
    // Before a figure exists there is no tile to clip to and no canvas to
    // draw on: rows typed by hand stay as they are.
    if (row < 1 || row > grid.RowCount() || !HasFigure())
        return true;
    FigureRow cells = grid.Row(row);
    // A row with any empty cell is neither clipped nor drawn and still counts as drawn.
    if (!IsCompleteRow(cells))
        return true;
    // The clipping works on the local copy; the grid cells are rewritten only when the clip
    // changed something, which for Outside leaves them emptied.
    const RowClip clip = ClipFigureRow(cells, State.Tile.width, State.Tile.height);
    if (clip != RowClip::Untouched)
        for (int column = 1; column <= 4; ++column)
            grid.SetCell(column, row, cells[static_cast<std::size_t>(column - 1)]);
    if (clip == RowClip::Outside)
        return false;
    // The end points are parsed from the clipped cells, so the line drawn matches the grid text.
    const IntPixel from =
        viewport_.WorldToPixel(ParseNumber(cells[0]).value, ParseNumber(cells[1]).value);
    const IntPixel to =
        viewport_.WorldToPixel(ParseNumber(cells[2]).value, ParseNumber(cells[3]).value);
    canvas.DrawLine(from, to, highlight ? PenColour::Red : PenColour::Black);
    return true;
}

void FigureEditor::RedrawFigure(FigureGrid& grid, FigureCanvas& canvas) {
    if (!HasFigure())
        return;
    canvas.Clear(viewport_.canvasWidth(), viewport_.canvasHeight(), PenWidth(ThickPen));
    // Rows go from the last one up because a removed row shifts only the rows below it, which were
    // already visited. DeleteSelectedRow refuses the only row, so that row stays, emptied by the
    // clip.
    for (int row = grid.RowCount(); row >= 1; --row) {
        if (DrawGridRow(row, false, grid, canvas))
            continue;
        grid.SelectRow(row, grid.SelectedColumn());
        DeleteSelectedRow(grid);
    }
}

void FigureEditor::GridEnter(FigureGrid& grid, FigureCanvas& canvas) {
    const int row = grid.SelectedRow();
    // Row 1 is kept even when it lies outside; its cells are already emptied.
    if (!DrawGridRow(row, false, grid, canvas) && row > 1)
        DeleteSelectedRow(grid);
}

void FigureEditor::SelectCell(int /*column*/, int row, FigureGrid& grid, FigureCanvas& canvas) {
    // PreviousRow changes only on a real row change, so selecting the same row again keeps the
    // earlier one. When both are equal, the red draw comes second and wins. A row of 0 is skipped
    // by DrawGridRow.
    if (row != State.CurrentRow)
        State.PreviousRow = State.CurrentRow;
    State.CurrentRow = row;
    DrawGridRow(State.PreviousRow, false, grid, canvas);
    DrawGridRow(State.CurrentRow, true, grid, canvas);
}

void FigureEditor::Select(int row, int column, FigureGrid& grid, FigureCanvas& canvas) {
    // Moving the selection runs the selection handler, as a user's selection
    // does; selecting the row that is selected already changes nothing.
    if (row == grid.SelectedRow())
        return;
    grid.SelectRow(row, column);
    SelectCell(column, row, grid, canvas);
}

void FigureEditor::GridClick(FigureGrid& grid, FigureCanvas& canvas) {
    // Only the first grid click after a picture opened redraws, and the flag is then cleared.
    if (!State.PictureJustOpened)
        return;
    RedrawFigure(grid, canvas);
    State.PictureJustOpened = false;
    DrawGridRow(State.CurrentRow, true, grid, canvas);
}

void FigureEditor::MouseMove(int x, int y, FigureCanvas& canvas) {
    // The old band is erased with the old start and cursor pixels before they change.
    if (State.RubberVisible) {
        canvas.ShowBand(false, State.StartPixel, State.CursorPixel);
        State.RubberVisible = false;
    }
    State.MousePixel = IntPixel{x, y};
    State.CursorPixel = IntPixel{x, y};
    // Pixel y grows downwards while plane y grows upwards: with Scale 0.5 and tile height 100,
    // pixel y 40 gives plane y 100 - 20 = 80.
    const double h = State.Tile.height;
    double dx = x * State.Scale - State.StartPoint.x;
    double dy = (h - y * State.Scale) - State.StartPoint.y;

    if (State.Drawing && State.SnapOn) {
        const IntPixel start = State.StartPixel;
        bool horizontal = false, vertical = false;
        // Shift forces a lock on the dominant axis: from start (10,10) to mouse (30,14) the x
        // difference of 20 beats 4, so horizontal. Equal differences give vertical.
        if (State.ShiftDown) {
            horizontal = std::abs(x - start.x) > std::abs(y - start.y);
            vertical = !horizontal;
        } else if (start.y - kAxisBand < y && y < start.y + kAxisBand) {
            horizontal = true;
        } else if (start.x - kAxisBand < x && x < start.x + kAxisBand) {
            vertical = true;
        }
        // The cursor is moved onto the start's row or column, and the other difference is zeroed
        // so the band's angle lies exactly on the axis.
        if (horizontal) {
            State.CursorPixel.y = start.y;
            dy = 0;
        } else if (vertical) {
            State.CursorPixel.x = start.x;
            dx = 0;
        }
    }

    std::string readout = "X:" + FormatNumber(State.CursorPixel.x * State.Scale) +
                          ", Y:" + FormatNumber(h - State.CursorPixel.y * State.Scale);
    if (State.Drawing) {
        canvas.ShowBand(true, State.StartPixel, State.CursorPixel);
        State.RubberVisible = true;
        // The angle and quadrant are kept so a typed length can later end the segment along this
        // band.
        const BandDirection direction = RubberDirection(dx, dy);
        State.RubberAngle = direction.angle;
        State.RubberQuadrant = direction.quadrant;
        readout += " L:" + FormatNumber(DirectionDegrees(direction));
    }
    canvas.ShowReadout(readout);
}

void FigureEditor::Click(FigureGrid& grid, FigureCanvas& canvas) {
    if (!HasFigure())
        return;
    if (State.SelectionMode) {
        SelectAt(viewport_.MouseToPlane(State.MousePixel.x, State.MousePixel.y), grid, canvas);
        return;
    }
    PlanePoint p;
    // With a typed length, the end point comes from the start, the length and the last band
    // direction, not from the mouse.
    if (State.TypedEntryActive)
        p = TypedEndPoint(State.StartPoint, State.TypedLength,
                          BandDirection{State.RubberAngle, State.RubberQuadrant});
    else
        p = viewport_.MouseToPlane(State.MousePixel.x, State.MousePixel.y);
    DrawAt(p, grid, canvas);
}

void FigureEditor::SelectAt(PlanePoint click, FigureGrid& grid, FigureCanvas& canvas) {
    // The first row in grid order that HitTestRow accepts is selected. The whole figure is redrawn
    // in black, and only then is that row drawn red over it.
    for (int row = 1; row <= grid.RowCount(); ++row) {
        if (!HitTestRow(grid.Row(row), click, State.Scale))
            continue;
        Select(row, 1, grid, canvas);
        RedrawFigure(grid, canvas);
        DrawGridRow(row, true, grid, canvas);
        return;
    }
}

void FigureEditor::DrawAt(PlanePoint p, FigureGrid& grid, FigureCanvas& canvas) {
    // Snapping: the first segment end in row order that lies within the snap
    // square wins, the start of the segment being drawn included.
    bool snapped = false;
    // Snapping is skipped for typed lengths. Within a row the start point is tried before the end
    // point, and the search stops at the first point SnapToPoint accepts.
    if (State.SnapOn && !State.TypedEntryActive) {
        for (int row = 1; row <= grid.RowCount() && !snapped; ++row) {
            const FigureRow cells = grid.Row(row);
            if (!cells[0].empty() && !cells[1].empty() &&
                SnapToPoint({ParseNumber(cells[0]).value, ParseNumber(cells[1]).value}, p, true,
                            State.SnapRadius))
                snapped = true;
            else if (!cells[2].empty() && !cells[3].empty() &&
                     SnapToPoint({ParseNumber(cells[2]).value, ParseNumber(cells[3]).value}, p,
                                 true, State.SnapRadius))
                snapped = true;
        }
    }

    // First click: a last row whose X start cell already has text gets a new row after it, since
    // AddRow appends when the last row is selected. StartPixel is computed from p, not from the
    // mouse pixel.
    if (!State.Drawing && !State.TypedEntryActive) {
        State.Drawing = true;
        Select(grid.RowCount(), 1, grid, canvas);
        if (!grid.Cell(1, grid.RowCount()).empty()) {
            AddRow(grid);
            Select(grid.RowCount(), 1, grid, canvas);
        }
        const int row = grid.RowCount();
        grid.SetCell(1, row, FormatNumber(p.x));
        grid.SetCell(2, row, FormatNumber(p.y));
        State.StartPixel = viewport_.WorldToPixel(p.x, p.y);
        State.StartPoint = p;
        return;
    }
    // A typed length with no segment started does nothing.
    if (!State.Drawing)
        return;

    canvas.ShowBand(false, State.StartPixel, State.CursorPixel);
    State.RubberVisible = false;
    const int row = grid.RowCount();
    Select(row, 1, grid, canvas);
    // The axis lock applies only with snapping on and no typed length, and only when shift is held
    // or no point snapped; a snap without shift keeps the snapped point.
    const bool axisRule = State.SnapOn && !State.TypedEntryActive && (State.ShiftDown || !snapped);
    if (axisRule && State.CursorPixel.y == State.StartPixel.y) {
        // A horizontal lock copies the start's Y text into Y end, so both Y cells hold the same
        // text even if p.y differs slightly.
        grid.SetCell(4, row, grid.Cell(2, row));
        grid.SetCell(3, row, FormatNumber(p.x));
    } else if (axisRule && State.CursorPixel.x == State.StartPixel.x) {
        grid.SetCell(3, row, grid.Cell(1, row));
        grid.SetCell(4, row, FormatNumber(p.y));
    } else {
        grid.SetCell(3, row, FormatNumber(p.x));
        grid.SetCell(4, row, FormatNumber(p.y));
    }
    DrawGridRow(row, false, grid, canvas);
    State.Drawing = false;
}

void FigureEditor::CancelSegment(FigureGrid& grid, FigureCanvas& canvas) {
    // Only the start cells of the last row are emptied; the band stays on screen.
    const int row = grid.RowCount();
    Select(row, grid.SelectedColumn(), grid, canvas);
    grid.SetCell(1, row, std::string());
    grid.SetCell(2, row, std::string());
    State.Drawing = false;
}

bool FigureEditor::KeyDown(bool shift, bool escape, bool figureTabActive, FigureGrid& grid,
                           FigureCanvas& canvas) {
    // Shift is recorded on every key down, whether or not the key is used.
    State.ShiftDown = shift;
    if (State.Drawing && figureTabActive && escape) {
        // The band stays until the next mouse move takes it away.
        CancelSegment(grid, canvas);
        return true;
    }
    return false;
}

void FigureEditor::KeyUp(bool shift) { State.ShiftDown = shift; }

void FigureEditor::SelectionModeOn(FigureGrid& grid, FigureCanvas& canvas) {
    if (State.Drawing)
        CancelSegment(grid, canvas);
    State.SelectionMode = true;
}

bool FigureEditor::BeginTypedLength(char key) {
    if (!State.Drawing || State.TypedEntryActive || !IsDigitKey(key))
        return false;
    State.TypedEntryActive = true;
    return true;
}

FigureEditor::TypedLength FigureEditor::EndTypedLength(bool accepted, const std::string& text,
                                                       FigureGrid& grid, FigureCanvas& canvas) {
    if (!accepted) {
        State.TypedEntryActive = false;
        return TypedLength::Cancelled;
    }
    // TypedLength is stored even when the text fails to parse.
    const ParsedNumber length = ParseNumber(text);
    State.TypedLength = length.value;
    if (!length.ok) {
        State.TypedEntryActive = false;
        return TypedLength::NotANumber;
    }
    // Click runs while TypedEntryActive is still true, so it takes the typed end point. Clearing
    // the flag first would end the segment at the mouse position instead.
    Click(grid, canvas);
    State.TypedEntryActive = false;
    return TypedLength::Finished;
}

}  // namespace quiltmark
