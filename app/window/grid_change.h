#pragma once

// One change of a grid's data rows, as data: a cell's text, a row inserted
// or removed, or all rows at once. Each change carries what it needs to be
// undone, so that undo and redo are a thin layer over the changes.

#include <QList>
#include <QString>
#include <QStringList>

namespace quiltmark {

struct GridChange {
    enum class Kind {
        Cell,       // the text of (column, row) went from `before` to `after`
        InsertRow,  // an empty row was inserted as `row`
        RemoveRow,  // row `row`, holding `removed`, was removed
        Rows,       // every row went from `rowsBefore` to `rowsAfter`
    };
    Kind kind = Kind::Cell;
    int row = 0;
    int column = 0;
    QString before, after;
    QStringList removed;
    QList<QStringList> rowsBefore, rowsAfter;
};

}  // namespace quiltmark
