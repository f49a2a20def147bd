#include "core/grid/unreadable_cells.h"

#include "core/numbers.h"

namespace quiltmark {

bool ReadsAsNumberOrIsEmpty(const std::string& text) {
    return text.empty() || ParseNumber(text).ok;
}

std::string UnreadableCellsMessage(const std::vector<UnreadableCell>& cells) {
    std::string message = cells.size() == 1 ? "A cell does not hold a number, so nothing was written:"
                                            : "These cells do not hold a number, so nothing was written:";
    for (const UnreadableCell& cell : cells)
        message += "\nRow " + std::to_string(cell.row) + ", " + cell.column + ": \"" + cell.text + "\"";
    return message;
}

}  // namespace quiltmark
