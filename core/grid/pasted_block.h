#pragma once

// A block of cells copied from a spreadsheet, as the program's grids paste
// it: one row a line, the lines ended as every text file's are (CR, LF or
// CR LF), the cells of a row separated by tabs.

#include <string>
#include <string_view>
#include <vector>

namespace quiltmark {

// The block's rows of cell texts; none for an empty block or a block of one
// empty line (it pastes nothing).
std::vector<std::vector<std::string>> PastedBlockRows(std::string_view block);

}  // namespace quiltmark
