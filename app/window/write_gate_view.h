#pragma once

// What the one gate before writing said, shown the same way by every writer
// of the window (Create Hatch, "Save into library...", the preview's
// Export): the refusals in one error box, and nothing is written; the notes
// in the error list, which only informs: closing it in any way goes on with
// the writing.

#include "core/write/write_gate.h"

namespace quiltmark {

class ErrorListDialog;
class TabContext;

// True when the pattern may be written. `list` is the tab's own error list;
// without one, a list of its own is shown.
bool PassWriteGate(const TabContext& context, const PatternToWrite& pattern, ErrorListDialog* list = nullptr);

}  // namespace quiltmark
