/*
 * Tests the row plans of a grid: PlanAddRow and PlanDeleteRow take the row count and the current
 * row, 1-based with 0 for none, and return a plan. ApplyInsertion and ApplyRemoval then change a
 * vector of rows by that plan, and plan.current is the row to select afterwards.
 */
#include "core/grid/grid_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quiltmark;

namespace {

using Rows = std::vector<std::string>;

struct AddCase {
    Rows before;
    int current;
    Rows after;
    int currentAfter;
};

// An empty row goes in before the current row, which keeps its number. At the last row, or with no
// row current, it is appended instead: current 3 of 3 stays 3, not the new row 4.
TEST(GridRows, AddOpensAnEmptyRowAtTheCurrentOneOrAppends) {
    const AddCase cases[] = {
        {{"A1", "A2", "A3"}, 1, {"", "A1", "A2", "A3"}, 1},
        {{"A1", "A2", "A3"}, 2, {"A1", "", "A2", "A3"}, 2},
        {{"A1", "A2", "A3"}, 3, {"A1", "A2", "A3", ""}, 3},  // last row: appended, stays current
        {{"A1", "A2", "A3"}, 0, {"A1", "A2", "A3", ""}, 0},  // no current row: appended
        {{""}, 1, {"", ""}, 1},
    };
    for (const AddCase& c : cases) {
        Rows rows = c.before;
        const RowInsertion plan = PlanAddRow(static_cast<int>(rows.size()), c.current);
        ApplyInsertion(rows, plan);
        EXPECT_EQ(rows, c.after) << "current " << c.current;
        EXPECT_EQ(plan.current, c.currentAfter) << "current " << c.current;
    }
}

struct DeleteCase {
    Rows before;
    int current;
    Rows after;
    int currentAfter;  // -1: nothing removed
};

// Removing row 3 of 3 leaves row 2 current. No plan comes back when no row is current or when only
// one row is left.
TEST(GridRows, DeleteRemovesTheCurrentRowButNeverTheLastOne) {
    const DeleteCase cases[] = {
        {{"A1", "A2", "A3"}, 2, {"A1", "A3"}, 2},
        {{"A1", "A2", "A3"}, 3, {"A1", "A2"}, 2},
        {{"A1", "A2", "A3", "A4"}, 2, {"A1", "A3", "A4"}, 2},
        {{"A1", "A2", "A3"}, 0, {"A1", "A2", "A3"}, -1},
        {{"A1"}, 1, {"A1"}, -1},
    };
    for (const DeleteCase& c : cases) {
        Rows rows = c.before;
        const std::optional<RowRemoval> plan = PlanDeleteRow(static_cast<int>(rows.size()), c.current);
        if (plan)
            ApplyRemoval(rows, *plan);
        EXPECT_EQ(rows, c.after) << "current " << c.current;
        EXPECT_EQ(plan ? plan->current : -1, c.currentAfter) << "current " << c.current;
    }
}

}  // namespace
