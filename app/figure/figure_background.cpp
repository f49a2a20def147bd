#include "app/figure/figure_background.h"

#include <QAction>
#include <QLabel>
#include <QPixmap>

#include "app/figure/figure_canvas.h"
#include "app/window/file_dialog.h"
#include "app/window/helper_programs.h"
#include "app/window/platform.h"
#include "app/window/tab_context.h"
#include "core/figure/draw_tool.h"
#include "core/figure/figure_document.h"
#include "gui/busy_cursor.h"

namespace quiltmark {

FigureBackground::FigureBackground(QLabel* label, FigureCanvasWidget* canvas, QAction* clearCommand,
                                   const FigureDocument& document, const DrawTool& tool,
                                   const TabContext& context, QObject* parent)
    : QObject(parent), label_(label), canvas_(canvas), clearCommand_(clearCommand), document_(document),
      tool_(tool), context_(context) {
    // The picture decoder: next to the program in the build tree, in
    // libexec/quiltmark once installed.
    limits_.decoderProgram = HelperProgramPath(QStringLiteral("quiltmark-picture-decoder"));
}

bool FigureBackground::Shown() const {
    return !label_->pixmap().isNull();
}

void FigureBackground::Open(FileDialog& dialog) {
    if (dialog.Exec(context_.platform(), context_.window()))
        OpenFile(dialog.FileName());
}

bool FigureBackground::OpenFile(const QString& path) {
    PictureResult picture;
    {
        const BusyCursor busy;
        picture = ReadBackgroundPicture(path, limits_);
    }
    if (picture.image.isNull()) {
        // The picture shown, if any, and the clear command stay as they were.
        context_.platform().ShowStandardError(picture.error, context_.window());
        return false;
    }
    path_ = path;
    // Scaled to fit the panel with its proportions kept, in the middle.
    const QSize canvas = document_.HasTile()
                             ? QSize(tool_.Viewport().canvasWidth(), tool_.Viewport().canvasHeight())
                             : canvas_->size();
    label_->resize(canvas);
    const QImage fitted = picture.image.scaled(canvas, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    label_->setPixmap(QPixmap::fromImage(fitted));
    clearCommand_->setEnabled(true);
    canvas_->SetPicture(label_->pixmap());
    return true;
}

void FigureBackground::Clear() {
    // An empty background shows white over the canvas's size.
    label_->clear();
    canvas_->SetPicture(QPixmap());
    path_.clear();
    clearCommand_->setEnabled(false);
}

void FigureBackground::FollowTile() {
    label_->resize(tool_.Viewport().canvasWidth(), tool_.Viewport().canvasHeight());
    if (!document_.HasTile())
        Clear();
}

}  // namespace quiltmark

