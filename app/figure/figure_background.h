#pragma once

// The picture behind the figure: read by the picture decoder within its
// limits, fitted to the tile's canvas with its proportions kept, and painted
// by the canvas under the figure until it is cleared or another figure comes.
// The command that clears it is enabled exactly while one is shown.

#include <QObject>
#include <QString>

#include "gui/background_picture.h"

class QAction;
class QLabel;

namespace quiltmark {

class DrawTool;
class FigureCanvasWidget;
class FigureDocument;
class FileDialog;
class TabContext;

class FigureBackground : public QObject {
    Q_OBJECT
public:
    // `label` holds the picture; `clearCommand` is the command that clears it.
    FigureBackground(QLabel* label, FigureCanvasWidget* canvas, QAction* clearCommand,
                     const FigureDocument& document, const DrawTool& tool, const TabContext& context,
                     QObject* parent);

    // How pictures are read: the decoder program and its limits.
    const PictureLimits& Reading() const { return limits_; }
    void SetReading(const PictureLimits& limits) { limits_ = limits; }

    bool Shown() const;
    // The shown picture's file; empty when none is shown.
    const QString& Path() const { return path_; }

    // Asks for a picture file in `dialog` and shows it.
    void Open(FileDialog& dialog);
    // Shows the picture of `path`. A picture that does not open is reported
    // and leaves the shown picture and the clear command as they were. True
    // when it is shown.
    bool OpenFile(const QString& path);
    // No picture behind the figure any more.
    void Clear();
    // The tile changed: the picture's place takes the size of the new canvas.
    void FollowTile();

private:
    QLabel* label_;
    FigureCanvasWidget* canvas_;
    QAction* clearCommand_;
    const FigureDocument& document_;
    const DrawTool& tool_;
    const TabContext& context_;
    PictureLimits limits_;
    QString path_;
};

}  // namespace quiltmark
