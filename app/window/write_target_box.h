#pragma once

// The "Write for" choice of a tab: whose layout the tab writes its pattern
// in, every reader's, AutoCAD's or FreeCAD's. Each tab remembers its own choice for the
// next run, where the preview window keeps its size.

#include <QString>

#include "core/pat_layout.h"

class QComboBox;
class QLabel;
class QWidget;

namespace quiltmark {

// The label "Write for:" at (x, y + 3) and, 70 pixels to its right, the
// selector with "Any reader", "AutoCAD" and "FreeCAD", set to the choice last made on
// this tab (`settingsKey`, for example "brick/writeFor") and remembering
// every change.
QComboBox* MakeWriteTargetBox(QWidget* parent, const char* objectName, const char* settingsKey, int x,
                              int y, QLabel** label = nullptr);

PatTarget WriteTargetOf(const QComboBox& box);

// The name the save dialog proposes a file after: AutoCAD finds a pattern in
// its own file by a name without blanks that matches the file name.
QString ProposedPatternName(const QString& name, PatTarget target);

}  // namespace quiltmark
