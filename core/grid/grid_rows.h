#pragma once

// The row commands of the program's two grids, the free lines and the
// figure's coordinates, as plans on the data rows 1..n: where the add command
// puts its new empty row, which row the delete command removes, and which row
// is current afterwards. The number column never moves, so the rows keep
// their numbers 1..n from top to bottom whatever the commands do.

#include <cstddef>
#include <optional>
#include <vector>

namespace quiltmark {

struct RowInsertion {
    int at = 1;       // the new empty row's number; the rows from `at` on move down one
    int current = 0;  // the current row afterwards
};

// With n data rows and the current row k: when 1 <= k < n the empty row opens
// at k and k stays current (now the empty row); otherwise (the last row or no
// row is current) it is appended as row n + 1 and the current row stays.
RowInsertion PlanAddRow(int rowCount, int current);

struct RowRemoval {
    int row = 1;      // the row removed; the rows below it move up one
    int current = 0;  // the current row afterwards
};

// With n data rows and the current row k: nothing when only one data row is
// left or no row is current; otherwise row k goes and k stays current (now
// holding the former row k + 1), or n - 1 becomes current when k was n.
std::optional<RowRemoval> PlanDeleteRow(int rowCount, int current);

// The plans applied to data rows held as a vector (row 1 is rows[0]).
template <typename Row>
void ApplyInsertion(std::vector<Row>& rows, const RowInsertion& insertion) {
    rows.insert(rows.begin() + (insertion.at - 1), Row{});
}

template <typename Row>
void ApplyRemoval(std::vector<Row>& rows, const RowRemoval& removal) {
    rows.erase(rows.begin() + (removal.row - 1));
}

}  // namespace quiltmark
