/*
 * Paints the figure document's segments onto the canvas and turns mouse input into mouseMoved and
 * clicked signals. The document and the draw tool are only read here. The tool supplies the
 * viewport that maps drawing units to pixels, and also the rubber band. The document supplies the
 * rows. Picture() paints the same figure onto a white image, without the band.
 */
#include "app/figure_canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/figure/draw_tool.h"
#include "core/figure/figure_document.h"

namespace quiltmark {

FigureCanvasWidget::FigureCanvasWidget(const FigureDocument& document, const DrawTool& tool, QWidget* parent)
    : QWidget(parent), document_(document), tool_(tool) {
    setObjectName(QStringLiteral("HatchImage"));
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    resize(300, 300);
}

void FigureCanvasWidget::SetPenWidth(int pixels) {
    penWidth_ = pixels;
    update();
}

void FigureCanvasWidget::SetHighlight(bool on) {
    if (highlight_ == on)
        return;
    highlight_ = on;
    update();
}

void FigureCanvasWidget::SetPictureBehind(bool on) {
    pictureBehind_ = on;
    update();
}

void FigureCanvasWidget::FollowTile() {
    const TileViewport& viewport = tool_.Viewport();
    if (document_.HasTile())
        resize(std::max(viewport.canvasWidth(), 1), std::max(viewport.canvasHeight(), 1));
    update();
}

bool FigureCanvasWidget::BandVisible() const {
    return tool_.BandVisible();
}

void FigureCanvasWidget::PaintFigure(QPainter& painter) const {
    if (!document_.HasTile())
        return;
    const TileViewport& viewport = tool_.Viewport();
    const auto line = [&](int row, const QColor& colour) {
        const RowReading& reading = document_.Reading(row);
        // Rows that do not read as a segment are skipped. values 0 to 3 are the two end points, in
        // drawing units.
        if (!reading.IsSegment())
            return;
        const IntPixel from = viewport.WorldToPixel(reading.values[0], reading.values[1]);
        const IntPixel to = viewport.WorldToPixel(reading.values[2], reading.values[3]);
        painter.setPen(QPen(colour, penWidth_, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
    };
    // Rows count from 1, so 0 means no row is highlighted. The selected row is drawn last in red,
    // over the black ones.
    const int selected = highlight_ ? document_.SelectedRow() : 0;
    for (int row = document_.RowCount(); row >= 1; --row)
        if (row != selected)
            line(row, QColor(0, 0, 0));
    if (selected)
        line(selected, QColor(255, 0, 0));
}

QImage FigureCanvasWidget::Picture() const {
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintFigure(painter);
    return image;
}

void FigureCanvasWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // With a picture behind the canvas, the white fill is left out so the picture shows through.
    if (!pictureBehind_)
        painter.fillRect(rect(), Qt::white);
    PaintFigure(painter);
    if (tool_.BandVisible()) {
        // Each pixel under the band becomes the inverse of what lies there.
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        painter.setPen(QPen(Qt::black, penWidth_, Qt::SolidLine, Qt::SquareCap));
        const IntPixel from = tool_.BandFrom(), to = tool_.BandTo();
        painter.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
    }
}

void FigureCanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit mouseMoved(at.x(), at.y());
}

void FigureCanvasWidget::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    // pressed_ records a left press, so a release that had no press before it is not a click.
    pressed_ = event->button() == Qt::LeftButton;
}

void FigureCanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release of the left button on the canvas.
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    // A release outside the widget ends the press but emits no click.
    if (!rect().contains(event->position().toPoint()))
        return;
    const QPoint at = event->position().toPoint();
    emit clicked(at.x(), at.y());
}

}  // namespace quiltmark
