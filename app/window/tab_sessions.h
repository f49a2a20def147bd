#pragma once

// What each tab holds, read from its document and put back into it: the
// window's side of the journal (core/session/session_journal.h) and of
// the modified mark in the title.

#include "core/session/session_journal.h"

namespace quiltmark {

class BrickTab;
class FreeFigureTab;
class FreeLinesTab;
class MainWindow;

BrickSession CaptureBrick(const BrickTab& tab);
LinesSession CaptureLines(const FreeLinesTab& tab);
FigureSession CaptureFigure(const FreeFigureTab& tab);

// Put a tab's values back as the user left them; the tab's undo history
// starts afresh from them.
void RestoreBrick(BrickTab& tab, const BrickSession& brick);
void RestoreLines(FreeLinesTab& tab, const LinesSession& lines);
// The background picture is opened again from its file; one that no longer
// opens is reported and left out.
void RestoreFigure(FreeFigureTab& tab, const FigureSession& figure);

// The whole window: the three tabs, the tab shown, each tab's document and
// the names its save dialogs propose.
Session CaptureSession(MainWindow& form);
void RestoreSession(MainWindow& form, const Session& session);

}  // namespace quiltmark
