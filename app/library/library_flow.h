#pragma once

// The window's commands on pattern libraries: choosing a pattern from a
// library in the browser, and saving a tab's pattern into a library.

#include <optional>
#include <string>
#include <vector>

#include "app/window/save_flow.h"

namespace quiltmark {

class TabContext;

// Runs the library open dialog and shows the chosen library in the browser.
// The pattern chosen there, as a file of its own; nothing when the user
// cancels either, or the library cannot be read (then said in an error box).
std::optional<std::string> ChooseFromLibrary(const TabContext& context);

// "Save into library...": the pattern of the finished `lines` (a writer's
// file) into a library chosen in the library save dialog. A pattern of the
// same name is replaced after a question that names it; otherwise the
// pattern goes at the end (into a new library when the file does not exist).
// Every other byte of the library stays as it was. The new library is
// written by the save flow: whole beside the old one, the old one to the
// trash, then renamed into its place.
SaveOutcome SaveIntoLibrary(const TabContext& context, const std::vector<std::string>& lines);

inline constexpr const char* kLibraryCaption = QT_TRANSLATE_NOOP("LibraryFlow", "Library");

}  // namespace quiltmark
