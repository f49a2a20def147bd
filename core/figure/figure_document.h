#pragma once

// The free figure as a document: the tile, the header texts and the rows,
// each row with its four texts as typed or drawn and what they read as, and
// the selected row. The grid and the canvas are views of it; they change it
// only through commands (figure_commands.h), and it tells its listeners what
// changed after every change, so that each view shows exactly the document.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/figure/figure_model.h"
#include "core/grid/unreadable_cells.h"

namespace quiltmark {

// What one cell reads as.
enum class CellKind {
    Empty,       // nothing typed yet: the row is incomplete
    Number,      // reads as a number (comma or point)
    NotANumber,  // holds text that is no number: never read as 0
};

struct RowReading {
    std::array<CellKind, 4> kinds{CellKind::Empty, CellKind::Empty, CellKind::Empty, CellKind::Empty};
    std::array<double, 4> values{};  // 0 where a cell is not a number

    // All four cells read as numbers: the row is a segment.
    bool IsSegment() const;
    // A cell holds text that is no number.
    bool HasUnreadable() const;
};

RowReading ReadFigureRow(const FigureRow& row);

// The grid's column texts: "X start", "Y start", "X end", "Y end".
const std::vector<std::string>& FigureColumnNames();

// Every cell of the rows that holds text that is no number.
std::vector<UnreadableCell> UnreadableFigureCells(const std::vector<FigureRow>& rows);

// One change the document went through, for its views.
struct DocumentChange {
    enum class Kind {
        Rows,       // rows [at, at + removed) were replaced by [at, at + inserted)
        Tile,       // the tile changed (and with it the canvas)
        Header,     // name, units or type changed
        Selection,  // another row is selected
    };
    Kind kind = Kind::Rows;
    int at = 1;
    int removed = 0;
    int inserted = 0;
};

struct FigureHeader {
    std::string name, units, type;
    friend bool operator==(const FigureHeader&, const FigureHeader&) = default;
};

class FigureDocument {
public:
    // The figure of a program just started: no tile, one empty row.
    FigureDocument();

    const FigureModel& Model() const { return model_; }
    bool HasTile() const { return model_.tileWidth > 0 && model_.tileHeight > 0; }
    double TileWidth() const { return model_.tileWidth; }
    double TileHeight() const { return model_.tileHeight; }
    FigureHeader Header() const { return {model_.name, model_.units, model_.type}; }

    // Rows are numbered 1..RowCount(); there is always at least one.
    int RowCount() const { return static_cast<int>(model_.rows.size()); }
    const FigureRow& Row(int row) const { return model_.rows[static_cast<std::size_t>(row - 1)]; }
    const RowReading& Reading(int row) const { return readings_[static_cast<std::size_t>(row - 1)]; }

    // The selected row, 1..RowCount().
    int SelectedRow() const { return selected_; }
    // Moving the selection is no edit: it is not undone.
    void Select(int row);

    // The header fields follow their controls as they are typed; a new
    // figure or an opened list changes them as part of its command.
    void SetHeader(const FigureHeader& header);

    using Listener = std::function<void(const DocumentChange&)>;
    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }

    // The edits commands are made of. Rows [at, at + removeCount) become
    // `rows`; at least one row always stays.
    void SpliceRows(int at, int removeCount, const std::vector<FigureRow>& rows);
    void SetTile(double width, double height);

private:
    void Tell(const DocumentChange& change);

    FigureModel model_;
    std::vector<RowReading> readings_;
    int selected_ = 1;
    std::vector<Listener> listeners_;
};

}  // namespace quiltmark
