#pragma once

// The coordinate grid as a view of the figure document. After every change
// of the document it shows the rows as the document holds them, marks the
// cells that are no number, and follows the selected row. What the user
// types into a cell or pastes becomes a command on the document; a row
// chosen in the grid becomes the document's selection.

#include <QObject>
#include <functional>

#include "core/figure/figure_commands.h"

class QWidget;

namespace quiltmark {

class FigureDocument;
class StringGrid;
class TabContext;
struct DocumentChange;

class CoordinateGridView : public QObject {
    Q_OBJECT
public:
    using Push = std::function<void(FigureCommand)>;
    CoordinateGridView(StringGrid& grid, FigureDocument& document, Push push, const TabContext& context,
                       QObject* parent);

    // The document's rows changed: the grid shows them, and the selection.
    void ShowRows(const DocumentChange& change);
    // The document selected another row.
    void ShowSelection();

    // Pastes a block copied from a spreadsheet from the grid's current cell on.
    void PasteBlock(const QString& text);

    // True when `receiver` is the grid itself.
    bool IsGrid(const QWidget* receiver) const;
    // True when `receiver` is the grid or its cell editor.
    bool HoldsGridFocus(const QWidget* receiver) const;

signals:
    // The user chose a row in the grid: the canvas shows it red.
    void rowChosen();

private:
    void ShowRow(int row);
    void CommitCell(int row, int column, const QString& text);
    void ChooseRow(int row);

    StringGrid& grid_;
    FigureDocument& document_;
    Push push_;
    const TabContext& context_;
    bool showing_ = false;  // the grid is being brought in line with the document
};

}  // namespace quiltmark
