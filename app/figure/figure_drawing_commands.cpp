/*
 * Adds import and export of drawings to the free figure tab: two actions with painted icons, their
 * tool buttons, an open and a save file dialog and the import options dialog. Import runs the open
 * dialog, then the options dialog, reads the file in a helper under the tab's picture limits,
 * loads the result into the tab and shows the reader's notes. Export writes the tab's figure as
 * DXF bytes and hands them to SaveFile with callbacks for the overwrite question and the two
 * warnings. The export action stays enabled exactly while the figure command passed in is.
 */
#include "app/figure/figure_drawing_commands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "gui/core_texts.h"
#include "app/window/control_factory.h"
#include "app/figure/dxf_import_dialog.h"
#include "app/figure/free_figure_tab.h"
#include "app/window/platform.h"
#include "app/window/save_flow.h"
#include "app/window/tab_context.h"
#include "core/bricks/brick_generator.h"
#include "core/dxf/dxf_writer.h"
#include "core/figure/coordinate_list.h"
#include "core/numbers.h"
#include "gui/busy_cursor.h"
#include "gui/drawing_reading.h"

namespace quiltmark {
namespace {

// A sheet with an arrow into it (import) or out of it (export).
QIcon DrawingIcon(bool into) {
    // A 16 by 16 transparent icon: the sheet sits on half-pixel coordinates so its 1-pixel edges
    // fall on whole pixels under antialiasing.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(1.5, 5.5, 9, 9));
    painter.drawLine(QPointF(3, 13), QPointF(9, 7));
    painter.setPen(QPen(QColor(0, 90, 200), 2));
    // Importing puts the tip at (8, 8) on the sheet with head strokes to (11, 8) and (8, 5);
    // exporting swaps tip and tail, the head at (14, 2) pointing out to the upper right.
    const QPointF tip = into ? QPointF(8, 8) : QPointF(14, 2);
    const QPointF tail = into ? QPointF(14, 2) : QPointF(8, 8);
    painter.drawLine(tail, tip);
    const QPointF back = into ? QPointF(3, 0) : QPointF(-3, 0);
    const QPointF up = into ? QPointF(0, -3) : QPointF(0, 3);
    painter.drawLine(tip, tip + back);
    painter.drawLine(tip, tip + up);
    return QIcon(pixmap);
}

QAction* MakeDrawingAction(QObject* owner, const char* name, const QString& text, bool into) {
    // The action is a child of owner, which deletes it.
    auto* action = new QAction(text, owner);
    action->setObjectName(QString::fromLatin1(name));
    action->setIcon(DrawingIcon(into));
    action->setToolTip(text);
    action->setStatusTip(text);
    return action;
}

// Filters are label and pattern pairs joined by '|'; export offers only DXF.
QString DrawingFilter() { return FigureDrawingCommands::tr("DXF drawing|*.dxf"); }
// SVG drawings are read too (a figure is only written as DXF).
QString ImportDrawingFilter() {
    return FigureDrawingCommands::tr("Drawing (DXF, SVG)|*.dxf;*.svg|DXF drawing|*.dxf|SVG drawing|*.svg");
}

}  // namespace

FigureDrawingCommands::FigureDrawingCommands(FreeFigureTab& tab, const TabContext& context,
                                             QAction* figureCommand)
    : QObject(&tab),
      openDialog_(QStringLiteral("OpenDrawingDialog"), FileDialogKind::Open, tr("Import drawing"),
                  ImportDrawingFilter(), QStringLiteral("dxf")),
      saveDialog_(QStringLiteral("SaveDrawingDialog"), FileDialogKind::Save, tr("Export drawing"),
                  DrawingFilter(), QStringLiteral("dxf")),
      tab_(tab),
      context_(context) {
    // The open dialog accepts only an existing file.
    openDialog_.SetFileMustExist(true);
    importAction_ = MakeDrawingAction(this, "ImportDrawingAction", tr("Import drawing…"), true);
    exportAction_ = MakeDrawingAction(this, "ExportDrawingAction", tr("Export drawing…"), false);
    // In the top row, in the free room between the help button and Preview.
    MakeToolButton(&tab, "ImportDrawingButton", 472, 5, importAction_);
    MakeToolButton(&tab, "ExportDrawingButton", 498, 5, exportAction_);
    // One options dialog per window, parented to it and reused for every import.
    importDialog_ = new DxfImportDialog(context.window());

    // The initial state is copied here, since changed fires only on later changes.
    exportAction_->setEnabled(figureCommand->isEnabled());
    connect(figureCommand, &QAction::changed, this,
            [this, figureCommand] { exportAction_->setEnabled(figureCommand->isEnabled()); });
    context_.Connect(importAction_, &QAction::triggered, this,
                     &FigureDrawingCommands::ImportDrawing);
    context_.Connect(exportAction_, &QAction::triggered, this,
                     &FigureDrawingCommands::ExportDrawing);
}

void FigureDrawingCommands::ImportDrawing() {
    Platform& platform = context_.platform();
    QWidget* owner = context_.window();
    if (!openDialog_.Exec(platform, owner))
        return;
    const QString path = openDialog_.FileName();
    importDialog_->SetFileName(path);
    if (platform.ExecModal(*importDialog_) != QDialog::Accepted)
        return;
    std::optional<DrawingImportOptions> options = importDialog_->Options();
    // No options means the dialog's entries gave none; this is reported as a wrong value and
    // nothing is read.
    if (!options) {
        platform.ShowErrorBox(CoreText(kWrongValueInput), tr("Error"), owner);
        return;
    }
    // A drawing without units of its own is in the figure's units.
    options->currentUnits = tab_.Figure().units;
    DrawingImport import;
    {
        const BusyCursor busy;
        import = ReadDrawingInHelper(QDir::toNativeSeparators(path), *options, tab_.PictureReading());
    }
    if (!import.ok) {
        // The figure stays as it was.
        platform.ShowErrorBox(CoreMessage(import.error), tr("Error"), owner);
        return;
    }
    // The pattern is named after the drawing.
    import.figure.name = QFileInfo(path).completeBaseName().toStdString();
    tab_.LoadImportedFigure(import.figure);
    QStringList notes;
    for (const std::string& note : import.notes)
        notes << CoreMessage(note);
    platform.ShowWarningBox(notes.join(QLatin1Char('\n')), tr("Import drawing"), owner);
}

void FigureDrawingCommands::ExportDrawing() {
    Platform& platform = context_.platform();
    QWidget* owner = context_.window();
    // The bytes are made once before the save flow asks for a path.
    const std::string bytes = FigureDxfBytes(tab_.Figure());
    const SaveQuestions questions{
        [&](const QString& path) {
            const FigureMessage question = OverwriteListQuestion(QDir::toNativeSeparators(path).toStdString());
            return platform.AskOkCancel(CoreMessage(question.text), CoreMessage(question.caption), 1, owner);
        },
        [&] {
            const FigureMessage warning = ListNotErasedWarning();
            platform.ShowWarningBox(CoreMessage(warning.text), QString(), owner);
        },
        [&](const QString& reason) {
            const FigureMessage warning = ListSaveFailedWarning(reason.toStdString());
            platform.ShowWarningBox(CoreMessage(warning.text), QString(), owner);
        },
    };
    // SaveFile runs the save dialog and calls the three callbacks: the overwrite question, the
    // warning that the old list was not erased, and the warning with the failure reason.
    SaveFile(platform, saveDialog_, owner, bytes, questions);
}

}  // namespace quiltmark
