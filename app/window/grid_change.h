#pragma once

// One change of a grid's data rows, as told to the grid's listener: a cell's
// new text, a row inserted or removed, or all rows at once. The tabs turn
// each into a command on their documents.

#include <QString>

namespace quiltmark {

struct GridChange {
    enum class Kind {
        Cell,       // the text of (column, row) became `after`
        InsertRow,  // an empty row was inserted as `row`
        RemoveRow,  // row `row` was removed
        Rows,       // the rows were replaced at once
    };
    Kind kind = Kind::Cell;
    int row = 0;
    int column = 0;
    QString after;
};

}  // namespace quiltmark
