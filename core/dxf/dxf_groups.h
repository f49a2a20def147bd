#pragma once

// The first look at a DXF file: is it a text DXF whose group codes and values
// pair up, whose numbers are numbers, and which ends with its end marker?
// dxflib reads on over anything it does not understand (a number that is no
// number reads as 0, a cut-off file as a shorter drawing), so this check runs
// before it and names the line where a file stops making sense.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quiltmark {

// Lines longer than this are refused: dxflib reads a line through a buffer of
// this size and would split a longer one into two, out of step with the pairs.
inline constexpr std::size_t kMaxDxfLineLength = 1023;

struct DxfGroupCheck {
    bool ok = false;
    std::size_t line = 0;  // 1-based line where reading stopped; 0 when ok
    std::string reason;    // why, for the user; empty when ok
    std::size_t lines = 0; // lines up to the end marker when ok
    std::size_t size = 0;  // bytes up to the end marker's line end when ok
};

// Checks the pairs of a whole file: a group code line (a whole number, blanks
// around it allowed) followed by its value line; the values of the number
// codes must read as numbers; the file must end with the pair 0 / EOF. A
// binary DXF is named as such.
DxfGroupCheck CheckDxfGroups(std::string_view bytes);

// An entity of the ENTITIES section or of a block, as the pairs give it: its
// kind, the block it belongs to (upper case; empty for the ENTITIES section),
// and the box around the points of its group code 10 (the place every entity
// kind gives first: a start, an insertion point, a vertex). Solids stored as
// encoded data (REGION, 3DSOLID, BODY) give none, and have no box.
struct DxfEntityMark {
    std::string kind;
    std::string block;
    bool firstDefinition = true;  // false in a second block of the same name
    bool paperSpace = false;      // group code 67 is 1: drawn on a layout's paper, not in the model
    bool hasBox = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Hands `found` the entities of a file that passed CheckDxfGroups, in file
// order, of the kinds `wanted` takes (it is given the kind and whether the
// entity is in a block).
void ListDxfEntities(std::string_view bytes,
                     const std::function<bool(std::string_view kind, bool inBlock)>& wanted,
                     const std::function<void(const DxfEntityMark&)>& found);

// The message for a file that did not read: "FILE: line N: REASON".
std::string DxfReadFailure(std::string_view fileName, std::size_t line, std::string_view reason);

}  // namespace quiltmark
