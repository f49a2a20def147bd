/*
 * Plans where the add and delete row commands act and which row is current afterwards.
 */
#include "core/grid/grid_rows.h"

namespace quiltmark {

RowInsertion PlanAddRow(int rowCount, int current) {
    if (current >= 1 && current < rowCount)
        return RowInsertion{current, current};
    return RowInsertion{rowCount + 1, current};
}

std::optional<RowRemoval> PlanDeleteRow(int rowCount, int current) {
    if (rowCount <= 1 || current < 1 || current > rowCount)
        return std::nullopt;
    // With 3 rows, deleting row 3 removes it and makes row 2 current.
    return RowRemoval{current, current == rowCount ? rowCount - 1 : current};
}

}  // namespace quiltmark
