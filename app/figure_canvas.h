#pragma once

// The figure canvas (HatchImage): a picture of whole pixels that keeps what
// the editor draws on it until it is cleared, with the rubber band shown over
// it. The band is never drawn into the picture: it is painted over it with
// inverted pixels, so moving it never leaves a trace on the figure. The
// widget only turns mouse events into signals and paints what it is told.
//
// While a background picture is loaded the canvas is see-through where it
// holds the colour of its bottom-left pixel (the white of an empty canvas).

#include <QImage>
#include <QWidget>

#include "core/figure/figure_canvas.h"

namespace quiltmark {

class FigureCanvasWidget : public QWidget, public FigureCanvas {
    Q_OBJECT
public:
    explicit FigureCanvasWidget(QWidget* parent = nullptr);

    // FigureCanvas.
    void Clear(int width, int height, int penWidth) override;
    void DrawLine(IntPixel from, IntPixel to, PenColour colour) override;
    void ShowBand(bool visible, IntPixel from, IntPixel to) override;
    void ShowReadout(const std::string& text) override;

    // The figure as drawn, without the band.
    const QImage& Picture() const { return picture_; }
    int PenWidth() const { return penWidth_; }
    bool BandVisible() const { return bandVisible_; }

    // Removes the picture (a white canvas of the same size).
    void RemovePicture();

    // The transparency switch: with it on, pixels of the picture's
    // bottom-left colour show what lies behind the canvas.
    void SetTransparent(bool on);
    bool Transparent() const { return transparent_; }

signals:
    void mouseMoved(int x, int y);
    void clicked(int x, int y);
    void readoutChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    int penWidth_ = 1;
    bool bandVisible_ = false;
    QPoint bandFrom_, bandTo_;
    bool transparent_ = false;
    bool pressed_ = false;
};

}  // namespace quiltmark
