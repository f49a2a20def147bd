#pragma once

// The coordinate grid (FiguurGrid) as the figure editor sees it. Every change
// the editor makes goes through here with the grid's signals held back, so
// that moving the selection from the program never runs the selection
// handler a second time (the editor runs it itself where it should).

#include "app/string_grid.h"
#include "core/figure/figure_grid.h"

namespace quiltmark {

class StringFigureGrid : public FigureGrid {
public:
    explicit StringFigureGrid(StringGrid& grid) : grid_(grid) {}

    int RowCount() const override { return grid_.RowCount() - 1; }
    std::string Cell(int column, int row) const override;
    int SelectedRow() const override { return grid_.Row(); }
    int SelectedColumn() const override { return grid_.Col() < 1 ? 1 : grid_.Col(); }

    void SetCell(int column, int row, const std::string& text) override;
    void InsertRow(int at) override;
    void RemoveRow(int row) override;
    void SelectRow(int row, int column) override;

    // The rows as the core's figure model holds them.
    std::vector<FigureRow> Rows() const;
    // Replaces every row at once.
    void SetRows(const std::vector<FigureRow>& rows);

private:
    StringGrid& grid_;
};

}  // namespace quiltmark
