#pragma once

// Before a tab writes a pattern (Create Hatch, "Save into library..."): what
// the check finds wrong for the reader the pattern is laid out for, shown in
// the error list. The list only informs: closing it in any way goes on with
// the writing.

#include <string>
#include <vector>

#include "core/pat_layout.h"

namespace quiltmark {

class ErrorListDialog;
class TabContext;

// Fills `list` with ReaderWarnings of the lines and shows it when there is
// any; leaves it empty and unshown otherwise.
void ShowReaderWarnings(const TabContext& context, ErrorListDialog& list,
                        const std::vector<std::string>& lines, PatTarget target);

// The same with an error list of its own, for the tabs that have none.
void ShowReaderWarnings(const TabContext& context, const std::vector<std::string>& lines,
                        PatTarget target);

}  // namespace quiltmark
