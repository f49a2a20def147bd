#include "app/figure_canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace quiltmark {

FigureCanvasWidget::FigureCanvasWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HatchImage"));
    setMouseTracking(true);
    picture_ = QImage(300, 300, QImage::Format_RGB32);
    picture_.fill(Qt::white);
}

void FigureCanvasWidget::Clear(int width, int height, int penWidth) {
    picture_ = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    picture_.fill(Qt::white);
    penWidth_ = penWidth;
    resize(picture_.size());
    update();
}

void FigureCanvasWidget::RemovePicture() {
    picture_.fill(Qt::white);
    update();
}

void FigureCanvasWidget::DrawLine(IntPixel from, IntPixel to, PenColour colour) {
    QPainter painter(&picture_);
    painter.setPen(QPen(colour == PenColour::Red ? QColor(255, 0, 0) : QColor(0, 0, 0), penWidth_,
                        Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
    update();
}

void FigureCanvasWidget::ShowBand(bool visible, IntPixel from, IntPixel to) {
    bandVisible_ = visible;
    bandFrom_ = QPoint(from.x, from.y);
    bandTo_ = QPoint(to.x, to.y);
    update();
}

void FigureCanvasWidget::ShowReadout(const std::string& text) {
    emit readoutChanged(QString::fromStdString(text));
}

void FigureCanvasWidget::SetTransparent(bool on) {
    transparent_ = on;
    update();
}

void FigureCanvasWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (transparent_ && !picture_.isNull()) {
        // The colour of the bottom-left pixel shows what lies behind.
        const QRgb key = picture_.pixel(0, picture_.height() - 1);
        QImage seeThrough = picture_.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < seeThrough.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(seeThrough.scanLine(y));
            for (int x = 0; x < seeThrough.width(); ++x)
                if ((line[x] & 0x00ffffff) == (key & 0x00ffffff))
                    line[x] = 0;
        }
        painter.drawImage(0, 0, seeThrough);
    } else {
        painter.drawImage(0, 0, picture_);
    }
    if (bandVisible_) {
        // Each pixel under the band becomes the inverse of what lies there.
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        painter.setPen(QPen(Qt::black, penWidth_, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(bandFrom_, bandTo_);
    }
}

void FigureCanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit mouseMoved(at.x(), at.y());
}

void FigureCanvasWidget::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void FigureCanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release of the left button on the canvas.
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    if (!rect().contains(event->position().toPoint()))
        return;
    const QPoint at = event->position().toPoint();
    emit clicked(at.x(), at.y());
}

}  // namespace quiltmark
