#pragma once

// "Import drawing…" and "Export drawing…" of the figure tab: a CAD drawing
// (DXF) read as the figure, in the helper program and as one step to undo,
// and the figure written as a DXF drawing. The tab shows the two tool buttons
// and loads what an import gives; everything else is here.

#include <QObject>

#include "app/window/file_dialog.h"

class QAction;

namespace quiltmark {

class DxfImportDialog;
class FreeFigureTab;
class TabContext;

class FigureDrawingCommands : public QObject {
    Q_OBJECT
public:
    // The buttons go onto `tab`; export is enabled while `figureCommand` (a
    // command that needs a figure) is.
    FigureDrawingCommands(FreeFigureTab& tab, const TabContext& context, QAction* figureCommand);

private:
    void ImportDrawing();
    void ExportDrawing();

    FileDialog openDialog_;
    FileDialog saveDialog_;
    QAction* importAction_;
    QAction* exportAction_;
    DxfImportDialog* importDialog_;
    FreeFigureTab& tab_;
    const TabContext& context_;
};

}  // namespace quiltmark
