#pragma once

// What the figure editor sees of the coordinate grid, the only store of the
// figure's segments: data rows 1..n, columns 1..4 ("X start", "Y start",
// "X end", "Y end") as text, and the selected row. The window implements it
// over its grid; tests and headless tools over a vector of rows. The editor
// reads the rows when it needs them and keeps no copy.

#include <string>
#include <vector>

#include "core/figure/figure_model.h"

namespace quiltmark {

class FigureGrid {
public:
    virtual ~FigureGrid() = default;

    virtual int RowCount() const = 0;  // data rows, at least 1
    // The text of a cell; empty for a row or column outside the grid.
    virtual std::string Cell(int column, int row) const = 0;
    virtual int SelectedRow() const = 0;     // 0 when no row is selected
    virtual int SelectedColumn() const = 0;  // 1..4; 1 when none

    virtual void SetCell(int column, int row, const std::string& text) = 0;
    // An empty row as row `at` (RowCount() + 1 appends); the rows from `at`
    // on move down one, the numbering stays 1..n.
    virtual void InsertRow(int at) = 0;
    virtual void RemoveRow(int row) = 0;
    // Moves the selection only: the editor runs its own selection handling.
    virtual void SelectRow(int row, int column) = 0;

    FigureRow Row(int row) const {
        return FigureRow{Cell(1, row), Cell(2, row), Cell(3, row), Cell(4, row)};
    }
};

// A grid held as a vector of rows: for tests and for tools without a window.
class VectorFigureGrid : public FigureGrid {
public:
    explicit VectorFigureGrid(std::vector<FigureRow> rows = {FigureRow{}})
        : rows_(rows.empty() ? std::vector<FigureRow>{FigureRow{}} : std::move(rows)) {}

    const std::vector<FigureRow>& rows() const { return rows_; }

    int RowCount() const override { return static_cast<int>(rows_.size()); }
    std::string Cell(int column, int row) const override {
        if (row < 1 || row > RowCount() || column < 1 || column > 4)
            return {};
        return rows_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
    }
    int SelectedRow() const override { return selectedRow_; }
    int SelectedColumn() const override { return selectedColumn_; }
    void SetCell(int column, int row, const std::string& text) override {
        if (row >= 1 && row <= RowCount() && column >= 1 && column <= 4)
            rows_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = text;
    }
    void InsertRow(int at) override {
        rows_.insert(rows_.begin() + (at - 1), FigureRow{});
    }
    void RemoveRow(int row) override {
        rows_.erase(rows_.begin() + (row - 1));
        if (selectedRow_ > RowCount())
            selectedRow_ = RowCount();
    }
    void SelectRow(int row, int column) override {
        selectedRow_ = row;
        selectedColumn_ = column < 1 ? 1 : column;
    }

private:
    std::vector<FigureRow> rows_;
    int selectedRow_ = 1;
    int selectedColumn_ = 1;
};

}  // namespace quiltmark
