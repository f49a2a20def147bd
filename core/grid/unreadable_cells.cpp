/*
 * Tests cell texts as numbers and builds the refusal that lists the unreadable ones.
 */
#include "core/grid/unreadable_cells.h"

#include "core/numbers.h"
#include "core/text/message_template.h"

namespace quiltmark {

bool ReadsAsNumberOrIsEmpty(const std::string& text) {
    return text.empty() || ParseNumber(text).ok;
}

std::string UnreadableCellsMessage(const std::vector<UnreadableCell>& cells) {
    // One cell gets the singular heading; each cell then adds its own line below it.
    std::string message = cells.size() == 1 ? kOneUnreadableCellText : kUnreadableCellsText;
    for (const UnreadableCell& cell : cells)
        message += "\n" + FillTemplate(kUnreadableCellLineText, {std::to_string(cell.row), cell.column, cell.text});
    return message;
}

}  // namespace quiltmark
