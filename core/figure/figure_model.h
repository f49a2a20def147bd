#pragma once

// The free figure as data: the repeat tile, the header texts of the figure
// tab and the segments of the coordinate grid, each as the four texts of its
// cells. The window shows this model; the conversion, the coordinate list and
// the clipping work on it without any window.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quiltmark {

// One grid row: "X start", "Y start", "X end", "Y end", as text. A cell may
// hold anything the user typed; wherever a number is needed it is read with
// ParseNumber, and a cell that is not a number counts as 0.
using FigureRow = std::array<std::string, 4>;

struct FigureModel {
    // The repeat rectangle in drawing units, up to three decimals (tile_size.h),
    // origin at its lower left corner, y upwards; 0 until a figure is created.
    double tileWidth = 0;
    double tileHeight = 0;

    std::string units;  // "MM" or "INCH", written as it stands
    std::string name;   // as typed
    std::string type;   // "MODEL" or "DRAFTING", written as it stands

    // Row 1 of the grid is rows[0]. The grid always keeps at least one row.
    std::vector<FigureRow> rows{FigureRow{}};
};

// The figure tab's header values when the program starts; a coordinate list
// that sets none of them is written with these.
inline constexpr const char* kStartFigureUnits = "INCH";
inline constexpr const char* kStartFigureType = "MODEL";
inline constexpr const char* kStartFigureName = "Name Hatch";

// A figure with the tab's start values: no tile yet, one empty row.
inline FigureModel StartFigure() {
    FigureModel figure;
    figure.units = kStartFigureUnits;
    figure.type = kStartFigureType;
    figure.name = kStartFigureName;
    return figure;
}

// A row is complete when none of its four cells is empty.
inline bool IsCompleteRow(const FigureRow& row) {
    for (const std::string& cell : row)
        if (cell.empty())
            return false;
    return true;
}

// The rows of a new figure: exactly one row with four empty cells.
inline void ResetFigureRows(FigureModel& figure) { figure.rows.assign(1, FigureRow{}); }

// Removes the last row unless it is the only one; true when a row went.
inline bool RemoveLastFigureRow(FigureModel& figure) {
    if (figure.rows.size() < 2)
        return false;
    figure.rows.pop_back();
    return true;
}

}  // namespace quiltmark
