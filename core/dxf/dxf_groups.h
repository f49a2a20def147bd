#pragma once

// The first look at a DXF file: is it a text DXF whose group codes and values
// pair up, whose numbers are numbers, and which ends with its end marker?
// dxflib reads on over anything it does not understand (a number that is no
// number reads as 0, a cut-off file as a shorter drawing), so this check runs
// before it and names the line where a file stops making sense.

#include <cstddef>
#include <string>
#include <string_view>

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

// The message for a file that did not read: "FILE: line N: REASON".
std::string DxfReadFailure(std::string_view fileName, std::size_t line, std::string_view reason);

}  // namespace quiltmark
